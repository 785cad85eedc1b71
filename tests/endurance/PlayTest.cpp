// Long play: by a player who does anything, and by one who makes no mistake.
#include "engine/panels/PanelKit.h"
#include "game/deals/DataUtiles.h"
#include "tests/endurance/Endurance.h"
#include "tests/endurance/Mutator.h"

namespace solitaire {
namespace {

TEST_F(EnduranceTest, RandomInput) {
  LaunchAsAnyone();
  for (int left = EnduranceSize(1500); left > 0 && !HasFailure();) {
    // Batches of 20 to 299 inputs, the last one cut to what is left, so the total is exactly the
    // size asked for. Going back to the table in between keeps one batch from spending the whole
    // run in some corner.
    const int inputs = std::min(left, dice.Range(20, 300));
    Fumble(inputs);
    ReturnToTable();
    left -= inputs;
  }
}

// The same player on a store whose numbers are anything at all, as a damaged or edited store holds them.
TEST_F(EnduranceTest, RandomInputOnAnyStoredNumbers) {
  using namespace Contains;
  // Written here by their bare keys, past their defaults and stored forms.
  const std::array<std::string_view, 19> keys = {CoinCount.key,
                                                 MagicCount.key,
                                                 HintCount.key,
                                                 VegasScore.key,
                                                 PlayerTotalExp.key,
                                                 PlayerCurLevel.key,
                                                 AppLaunchTimes.key,
                                                 LanguageUse.key,
                                                 ScoreMode.key,
                                                 ContinueLoginDay.key,
                                                 CurDailyGiftRewardIndex.key,
                                                 LastDailySignTime.key,
                                                 LastDailyGiftRewardTime.key,
                                                 CurFrontImgId.key,
                                                 GetTrophyNum.key,
                                                 ShowedNotificationDialogFirst.key,
                                                 IsThreeCardMode.key,
                                                 PREF_IAA_LAST_TIME.key,
                                                 PREF_IAA_VALUE.key};
  const std::array<std::string_view, 5> day_keys = {FlipCardCountsByDay.key, WinGameCntToday.key, IsOpeningFlipCard.key,
                                                    IsFirstVictory.key, "PlayerPlayDialTimesByDay"};
  const std::array mode_keys = {StartLevelCount.key, CompleteLevelCount.key, StataticsCompleteLevelCount.key,
                                FEWESTMOVES.key,     SHORTESTTIME.key,       HIGHESTSCORE.key,
                                WITHOUTUNDO.key};
  // Only AwkwardNumber is used here, so the stored numbers include zero, negative ones and both
  // ends of int.
  Mutator numbers(static_cast<std::uint64_t>(EnduranceSeed()));
  options.seed = EnduranceSeed();
  // Runs before the game starts, so that the start-up itself already reads these numbers. Each key
  // gets a draw of its own, and a key kept by mode gets one for Easy and one for Hard.
  options.before_start = [&] {
    for (const std::string_view key : keys) SetPlayerPrefsInt(key, numbers.AwkwardNumber());
    for (const std::string_view key : day_keys) SetPlayerPrefsIntByDay(key, numbers.AwkwardNumber());
    for (const std::string_view key : mode_keys) {
      for (const auto mode : {GEnum::GameMode::Easy, GEnum::GameMode::Hard})
        SetPlayerPrefsIntByMode(key, numbers.AwkwardNumber(), mode);
    }
  };
  Launch();
  // Cleared in the fixture's options and in the pilot's own, or a later launch would overwrite
  // what play has stored since. The function also refers to locals of this test.
  options.before_start = pilot().Options().before_start = nullptr;
  for (int left = EnduranceSize(600); left > 0 && !HasFailure();) {
    const int inputs = std::min(left, dice.Range(20, 300));
    Fumble(inputs);
    ReturnToTable();
    left -= inputs;
  }
}

TEST_F(EnduranceTest, WonDeals) {
  options.seed = EnduranceSeed();
  options.settings.ads = OneIn(2) ? AdMode::All : AdMode::Rewarded;
  Launch();
  UncoverTable();

  for (int game = 0; game < EnduranceSize(2) && !HasFailure(); ++game) {
    // Games alternate, so the default size of two covers one deal that draws a single card and one
    // that draws three.
    const bool draws_three = game % 2 == 1;
    int id = 0;
    // Any deal will do for drawing one card. For three, ids are drawn again until one is marked
    // is3Card. The upper bound is exclusive, hence the + 1.
    do {
      id = dice.Range(GConstDefine::FIRST_DEAL_ID, GConstDefine::LAST_DEAL_ID + 1);
    } while (draws_three && !DataUtiles::Instance().GetSourceCards(1, id).is3Card);
    SCOPED_TRACE(id);
    // Set before the deal starts, as the game mode asserted below is expected to follow from it.
    Contains::IsThreeCardMode.Set(draws_three);
    table().Start(id);
    UncoverTable();
    ASSERT_EQ(Game().GetCurLevelId(), id);
    ASSERT_EQ(Game().GetGameMode(), draws_three ? GEnum::GameMode::Hard : GEnum::GameMode::Easy);

    // Both are read before the win, so the checks at the end measure this game alone.
    const int wins = Contains::GetToalCompleteLevelCount();
    const int experience = Contains::PlayerTotalExp.Get();
    int victories = 0;
    // Declared after victories, which its callback counts in, and therefore destroyed before it.
    const Owner watcher;
    watcher.EveryFrame([&, was_open = false]() mutable {
      const bool is_open = Panels().IsOpen("PanelPopComplete");
      // Counts openings, not frames: exchange() hands back the state of the frame before. Closed,
      // open, open, closed makes one victory, and a second opening would make two and fail the
      // test.
      if (!std::exchange(was_open, is_open) && is_open) ++victories;
    });
    // However the deal is finished, it must show the victory panel once, count one win and bring
    // some experience.
    WinCurrentDeal(OneIn(2) ? TablePilot::Finish::ByHand : TablePilot::Finish::ByAutoCollection);
    ReturnToTable();
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(Contains::GetToalCompleteLevelCount(), wins + 1);
    EXPECT_GT(Contains::PlayerTotalExp.Get(), experience);
  }
}

}  // namespace
}  // namespace solitaire
