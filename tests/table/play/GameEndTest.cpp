/*
 * Plays games to their end, and past it, by pointer input and checks what a win leaves behind: the
 * counted win, the records, the coins and the experience. A test usually sets a position close to
 * the win through the fixture, makes the last move and then reads the preferences or the reported
 * state. Where something must still be under way, it taps without settling and waits a chosen time
 * instead. The last tests cover the pause that follows a spell in the background.
 */
#include "engine/panels/PanelKit.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/TimeSystem.h"
#include "table/piles/ResultCardsController.h"
#include "tests/table/play/TableTest.h"

namespace solitaire {
namespace {

using Finish = TablePilot::Finish;

class GameEndTest : public TableTest {
 protected:
  // The foundations are filled down to their aces, which makes 13 + 13 + 13 + 12 = 51 cards, so
  // the stock is empty and one tap on the king wins.
  void ArrangeLastKing() { Arrange({.tables = {"KS"}, .founds = {"KH", "KC", "KD", "QS"}}); }
};

struct SolvedDeal {
  int id;
  bool draws_three;
  Finish finish;
};

class SolvedDealTest : public TableTest, public testing::WithParamInterface<SolvedDeal> {};

TEST_P(SolvedDealTest, IsWonThroughThePointerAndCountedOnce) {
  Contains::IsThreeCardMode.Set(GetParam().draws_three);
  Contains::IsSkipCollectAni.Set(true);
  table().Start(GetParam().id);
  WinCurrentDeal(GetParam().finish);
  pilot().Wait(2);
  EXPECT_TRUE(Record().IsAllCollected());
  ExpectSoundTable();
  EXPECT_EQ(Contains::GetToalCompleteLevelCount(), 1);
  EXPECT_EQ(Do(GetParam().draws_three ? "pref FEWESTMOVESHARD" : "pref FEWESTMOVES")["value"], State("moves"));
  // 480 coins to begin with and 2 for each of the 52 cards that went up: 584.
  EXPECT_EQ(State("coins"), 480 + 2 * 52);
  EXPECT_FALSE(IsShown("BtnAutoCollect"));
}

INSTANTIATE_TEST_SUITE_P(
    Deals, SolvedDealTest,
    testing::Values(SolvedDeal{0, false, Finish::ByHand}, SolvedDeal{0, true, Finish::ByAutoCollection},
                    SolvedDeal{533902, false, Finish::ByAutoCollection}, SolvedDeal{500001, true, Finish::ByHand}),
    [](const auto& info) { return fmt::format("{}Draw{}", info.param.id, info.param.draws_three ? 3 : 1); });

// In the second case JH is named nowhere, so it is the one stock card; once TH lies on JC, it has
// to go back up before JH can follow.
TEST_F(GameEndTest, AutoCollectionFinishesWhereTheHintsLeadNowhere) {
  Contains::IsSkipCollectAni.Set(true);
  const struct {
    const char* what;
    test::BoardText board;
    Action last_move;
  } cases[] = {
      {"a draw was just undone", {.tables = {"KS QH"}}, [&] { table().TapStock(), Press("BtnUndo"); }},
      {"the card that is needed was just taken down, so only the stock is ever hinted",
       {.tables = {"KH QC JC", "QH KC"}, .founds = {"TH", "TC", "KD", "KS"}},
       [&] { Drag("TH", TableA); }},
  };
  for (const auto& [what, board, last_move] : cases) {
    SCOPED_TRACE(what);
    Panels().Close(Panels().Get("PanelPopComboWin"));
    table().Start(500001);
    Arrange(board);
    last_move();
    pilot().Tap("PanelGame/BtnAutoCollect");
    pilot().WaitUntil([] { return Game().IsGameEnd(); }, 60);
    EXPECT_TRUE(Record().IsAllCollected());
  }
}

TEST_F(GameEndTest, AutoCollectionOfADrawThreeGameWaitsForTheLastWasteCard) {
  Contains::IsThreeCardMode.Set(true);
  table().Start(500001);
  // 47 cards are on the foundations and five are named elsewhere, so the stock is empty and JS in
  // the waste is what keeps the button away.
  Arrange({.tables = {"KS", "QH", "KH QS"}, .founds = {"JH", "KC", "KD", "TS"}, .waste = "JS"});
  Drag("QH", TableA);
  EXPECT_FALSE(IsShown("BtnAutoCollect"));
  Drag("JS", TableA);
  EXPECT_TRUE(IsShown("BtnAutoCollect"));
}

TEST_F(GameEndTest, TheAutoCollectButtonStaysAwayWhileTheFoundationsCollectByThemselves) {
  // TH lets TS, JH, JS, QH, QS and KH follow, which brings 44 collected cards to 51; KS stays in
  // the stock for the button to collect.
  Arrange({.tables = {"KH QS JH TS", "QH JS TH"}, .founds = {"9H", "9S", "KC", "KD"}, .stock = "KS"});
  table().Drag(Code("TH"), FoundA);
  for (int frame = 0; ResultCardsController::Instance().CardCount() < 51 && frame < 600; ++frame) {
    pilot().Wait(1.0 / 60);
    ASSERT_FALSE(IsShown("BtnAutoCollect")) << ResultCardsController::Instance().CardCount() << " cards collected";
  }
  Settle();
  EXPECT_TRUE(IsShown("BtnAutoCollect"));
}

TEST_F(GameEndTest, TheIdleCountdownStaysOutOfAnAutoCollection) {
  Arrange({.tables = {"KS", "QH"}});
  Drag("QH", TableA);
  pilot().Wait(47);
  pilot().Tap("PanelGame/BtnAutoCollect");
  pilot().Wait(4);
  // Fifty cards in the stock keep the collection going; unless it still runs here, the absent
  // countdown would prove nothing.
  ASSERT_TRUE(Game().IsAutoCollecting());
  EXPECT_FALSE(Panels().IsOpen("PanelPopCountDown"));
}

TEST_F(GameEndTest, AnUndoThatIsStillRunningLeavesAWonGameAlone) {
  ArrangeLastKing();
  // A plain tap, not Press, which would settle and let the undo end before the king is tapped.
  pilot().Tap("PanelGame/BtnUndo");
  table().TapCard(Code("KS"));
  pilot().Wait(3);
  EXPECT_TRUE(Game().IsGameEnd());
  EXPECT_EQ(Contains::GetToalCompleteLevelCount(), 1);
}

TEST_F(GameEndTest, ANewDealInTheCelebrationKeepsTheWinWithItsOwnTimeAndScore) {
  ArrangeLastKing();
  TimeSystem::Instance().GameTime = 60;
  table().TapCard(Code("KS"));
  pilot().Wait(3);
  table().Start(500001);
  pilot().Wait(15);

  ExpectSoundTable();
  EXPECT_EQ(Do("state")["panels"], Json::array({"PanelGame"}));
  EXPECT_EQ(Contains::GetToalCompleteLevelCount(), 1);
  // The records must hold the 60 seconds set before the king went up, not the time of the deal
  // that followed.
  EXPECT_EQ(Do("pref SHORTESTTIME")["value"], 60);
  EXPECT_EQ(Do("pref HIGHESTSCORE")["value"], 11666 + 10);
  EXPECT_EQ(Do("pref PlayerTotalExp")["value"], 400);
  EXPECT_EQ(Do("pref BEST_RECORD_TIME_VALUE_Today")["value"], 60);
}

TEST_F(GameEndTest, QuittingInTheCelebrationKeepsTheExperience) {
  ArrangeLastKing();
  table().TapCard(Code("KS"));
  pilot().Wait(1);
  Do("restart");
  EXPECT_EQ(Do("pref PlayerTotalExp")["value"], 200);
}

TEST_F(GameEndTest, NothingOfTheOldGameTouchesTheNewOne) {
  const std::pair<const char*, Action> under_way[] = {
      {"a flight and its chain", [&] { table().TapCard(Code("AH")); }},
      {"a drag", [&] { pilot().Press(Grip("AH")), pilot().Move({}); }},
      {"an undo", [&] { Tap("AH"), pilot().Tap("PanelGame/BtnUndo"); }},
      {"magic", [&] { Game().DoMagic(), pilot().Wait(1); }},
      {"auto-collection", [&] { Game().StartAutoCollect(), pilot().Wait(0.5); }},
      {"a hint", [&] { pilot().Tap("PanelGame/BtnHint"); }},
      {"the deal", [&] { Game().StartGame(500002), pilot().Wait(1.3); }},
  };
  table().Start(500001);
  // The same id deals the same board, so a trace of the interrupted game shows as a difference.
  const Board fresh = Record();
  for (const auto& [what, start] : under_way) {
    SCOPED_TRACE(what);
    Arrange({.tables = {"AH", "2H", "KS"}});
    start();
    table().Start(500001);
    // Ends the press that the drag case leaves open, over a foundation that would have taken the
    // ace.
    pilot().Release(Table::Pile(FoundA).NextPosition());
    pilot().Wait(3);
    EXPECT_EQ(Record(), fresh);
    EXPECT_EQ(State("moves"), 0);
    EXPECT_EQ(State("score"), 0);
    ExpectSoundTable();
  }
}

TEST_F(GameEndTest, ComingBackAfterTwoSecondsPauses) {
  pilot().Background(1);
  EXPECT_FALSE(Panels().IsOpen("PanelPopPause"));
  pilot().Background(2);
  EXPECT_TRUE(Panels().IsOpen("PanelPopPause"));
}

TEST_F(GameEndTest, ComingBackOpensNoPauseOverAPanelThatStandsInForIt) {
  const auto pauses_over = [this](const std::string& panel) {
    Do("open " + panel);
    pilot().Background(2);
    const bool paused = Panels().IsOpen("PanelPopPause");
    Panels().Close(Panels().Get("PanelPopPause"));
    Panels().Close(Panels().Get(panel));
    Do("wait 1");
    return paused;
  };
  for (const char* panel : {"PanelPopShop", "PanelPopRewardCenter", "PanelPopSignedIn", "PanelPopNotification"}) {
    EXPECT_FALSE(pauses_over(panel)) << panel;
  }
  // The counterexample, without which a pause that never came would pass too.
  EXPECT_TRUE(pauses_over("PanelPopMenu"));
}

}  // namespace
}  // namespace solitaire
