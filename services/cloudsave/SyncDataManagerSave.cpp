// SyncDataManager's work on the save itself: the snapshot of the preferences, the way back, and the summary.
#include <algorithm>

#include "engine/core/Text.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "rules/GameUtils.h"
#include "services/cloudsave/CloudSaveLinks.h"
#include "services/cloudsave/SyncDataManager.h"

namespace solitaire {
namespace {

using GEnum::GameMode;
using Statistics = SyncDataGameData::OfMode;

constexpr int FIRST_LEVEL = 1;

CloudSaveLinks& Game() { return Instances().Get<CloudSaveLinks>(); }

// One table serves both ReadStatistics and WriteStatistics, so a counter cannot be saved without
// being restored. The two histories are texts and do not fit the int pointers, so both functions
// handle them separately.
constexpr std::pair<int Statistics::*, Contains::ModeIntProperty> STATISTICS_NUMBERS[] = {
    {&Statistics::TotalGamesCnt, Contains::StartLevelCount},
    {&Statistics::GameWonCnt, Contains::StataticsCompleteLevelCount},
    {&Statistics::FewestMoves, Contains::FEWESTMOVES},
    {&Statistics::ShortestTime, Contains::SHORTESTTIME},
    {&Statistics::WithoutUndo, Contains::WITHOUTUNDO},
    {&Statistics::HighestScore, Contains::HIGHESTSCORE},
};

Statistics ReadStatistics(GameMode mode) {
  Statistics statistics;
  for (const auto& [field, count] : STATISTICS_NUMBERS) statistics.*field = count.Get(mode);
  statistics.AllCompleteTime = Contains::AVERAGETIME.Get(mode);
  statistics.AllCompleteScore = Contains::AVERAGESCORE.Get(mode);
  return statistics;
}

// Must name the same preferences as ReadStatistics, or a save would not survive the trip to
// another device.
void WriteStatistics(const Statistics& statistics, GameMode mode) {
  for (const auto& [field, count] : STATISTICS_NUMBERS) count.Set(statistics.*field, mode);
  Contains::AVERAGETIME.Set(statistics.AllCompleteTime, mode);
  Contains::AVERAGESCORE.Set(statistics.AllCompleteScore, mode);
}

// One entry for each skin of the catalogue.
std::string FrontHistory(const std::function<const char*(int id)>& flagOf) {
  // Three skins give a text like "0:True|1:False|2:True|". The ids are counted up from zero rather
  // than read from the rows, so the catalogue must number its skins without gaps: an id that it
  // lacks would make FindFault refuse the save.
  std::string history;
  const auto count = std::ssize(TemplateManager::Instance().GetCardfrontskinTemplate().Rows());
  for (int id = 0; id < count; ++id) history += Format("{}:{}|", id, flagOf(id));
  return history;
}

// The inner values are given by position and must follow the order of the struct members.
// Neighbours often share a type, such as the board in use and the boards owned, so a swap would
// still compile.
SyncDataTheme ReadTheme() {
  const CloudSaveLinks& themes = Game();
  return {
      .Board = {Contains::CurBoardImgName.Get(), Contains::PaidBoardImgName.Get(), Contains::ClickedBoardItems.Get()},
      .CardFront = {Contains::CurFrontImgId.Get(), themes.GetInCollectFrontProgress(SyncDataCardFront::GOLDEN_ID),
                    themes.GetInCollectFrontProgress(SyncDataCardFront::ROSE_ID),
                    FrontHistory([&themes](int id) { return themes.IsGotFrontImg(id) ? "True" : "False"; }),
                    Contains::ClickedCardFrontItems.Get()},
      .CardBack = {Contains::CurCardImgName.Get(), Contains::PaidCardImgName.Get(),
                   Contains::ClickedCardBackItems.Get()},
  };
}

// Expects a save that has passed IsUsable, as SetLocalData makes sure. The board and card back
// names are stored first, then replaced if they are old, and the card fronts follow.
void WriteTheme(const SyncDataTheme& theme, bool has_version) {
  const auto& [board, front, back] = theme;
  const CloudSaveLinks& themes = Game();

  Contains::CurBoardImgName.Set(board.CurUseBoard);
  Contains::PaidBoardImgName.Set(board.GotBoard);
  Contains::ClickedBoardItems.Set(board.WasClickedBoard);

  Contains::CurCardImgName.Set(back.CurUseCardBack);
  Contains::PaidCardImgName.Set(back.GotCardBack);
  Contains::ClickedCardBackItems.Set(back.WasClickedCardBack);

  // Before the first theme event, so that no listener meets a name from an old catalogue.
  if (!has_version) {
    // Only the numbers of boards and backs are handed on, since the old names mean nothing to the
    // present tables: "a|b|c" counts as 3.
    const auto count = [](const std::string& names) { return static_cast<int>(SplitText(names, "|").size()); };
    themes.CheckLocalSkinData(count(board.GotBoard), count(back.GotCardBack));
  }

  themes.SaveInCollectFrontProgress(SyncDataCardFront::GOLDEN_ID, front.GoldenFrontProgress);
  themes.SaveInCollectFrontProgress(SyncDataCardFront::ROSE_ID, front.RoseFrontProgress);
  // value() throws on an unreadable history, but FindFault has already refused such a save.
  const std::vector<FrontOwnership> fronts = GetGotCardFontTranslate(front.GotFrontHistory).value();
  // The False entries are written too, so a skin owned on this device but not in the save loses
  // its mark. This makes the download a replacement and not a merge.
  for (const auto& [id, isGot] : fronts) Contains::SetPlayerPrefsBool(themes.GetFrontDataKeyById(id), isGot);
  Contains::ClickedCardFrontItems.Set(front.WasClickedCardFront);
  // Set last, when the ownership flags from the save are already in place.
  themes.SetCurFrontImg(front.CurUseCardFront);
}

// The names before the first empty one.
int ReturnNotNullItemCount(const std::vector<std::string>& names) {
  // "a|b|" splits into "a", "b" and an empty piece, so it counts as 2. Without an empty piece the
  // search reaches the end and every name counts.
  return static_cast<int>(std::ranges::find(names, "") - names.begin());
}

int GetGotBoardCnt(const std::string& gotBoard) {
  // Default boards are owned without being listed, so they are added here: "a|b|" and one default
  // board make 3.
  return ReturnNotNullItemCount(SplitText(gotBoard, "|")) + Game().GetDefaultBoardCnt();
}

int GetGotCardBackCnt(const std::string& gotCardBack) {
  return ReturnNotNullItemCount(SplitText(gotCardBack, "|")) + Game().GetDefaultCardBackCnt();
}

int GetGotCardFrontCount(const SyncDataCardFront& front) {
  // Counts cards, not skins, so that a half-finished collection shows up. One default front, one
  // owned skin and 10 golden cards make twice MAX_CARDS_NUM plus 10.
  int cards = GConstDefine::MAX_CARDS_NUM * Game().GetDefaultCardFrontCnt();
  // Falls back to an empty list instead of throwing, because GetLocalMigratItemData sums up local
  // preferences that no check has passed.
  const auto fronts = GetGotCardFontTranslate(front.GotFrontHistory).value_or(std::vector<FrontOwnership>());
  for (const auto& [id, isGot] : fronts) {
    // An owned skin counts as a full set and its progress is left out, so a finished collection is
    // not counted twice.
    if (isGot) {
      cards += GConstDefine::MAX_CARDS_NUM;
    } else if (id == SyncDataCardFront::GOLDEN_ID) {
      cards += static_cast<int>(front.GoldenFrontProgress.size());
    } else if (id == SyncDataCardFront::ROSE_ID) {
      cards += static_cast<int>(front.RoseFrontProgress.size());
    }
  }
  return cards;
}

}  // namespace

// A plain snapshot that checks nothing; SendLocalDataToRemote tests it before use. OneCard is
// paired with Easy and ThreeCard with Hard, and SetLocalData must keep the same pairs.
SyncDataInfo SyncDataManager::GetLocalSyncData() const {
  return {
      .LevelUp = {.TotalExp = Contains::PlayerTotalExp.Get(), .CurLevel = Contains::PlayerCurLevel.Get()},
      .Items = {Contains::CoinCount.Get(), Contains::MagicCount.Get()},
      .Games = {ReadStatistics(GameMode::Easy), ReadStatistics(GameMode::Hard),
                Contains::PlayerCompleteLevelHistory.Get()},
      .Theme = ReadTheme(),
      .DailyChallenge = {Contains::DailyChanllengeCompleteDataOnTime.Get(),
                         Contains::DailyChanllengeCompleteDate.Get()},
      .Version = Contains::CurrentVersion.Get(),
  };
}

bool SyncDataManager::SetLocalData(const SyncDataInfo& save) const {
  // Comes before the first write, so a refused save leaves the local progress whole. Nothing below
  // can answer false halfway.
  if (!IsUsable(save)) return false;

  Game().RestoreLevel(save.LevelUp.CurLevel, save.LevelUp.TotalExp);

  Contains::CoinCount.Set(save.Items.CoinCnt);
  Contains::MagicCount.Set(save.Items.MagicCnt);
  // Sent once both balances are stored, so a listener does not read a new one beside an old one.
  Events().Send(GEvent::Item_Info_Update);

  WriteStatistics(save.Games.OneCard, GameMode::Easy);
  WriteStatistics(save.Games.ThreeCard, GameMode::Hard);
  Contains::PlayerCompleteLevelHistory.Set(save.Games.AllCompleteHistory);

  // The names bind by position, with the days won on time first. Both lists have the same type, so
  // a swap would go unnoticed.
  const auto& [on_time, all_won] = save.DailyChallenge;
  Contains::DailyChanllengeCompleteDataOnTime.Set(on_time);
  Contains::DailyChanllengeCompleteDate.Set(all_won);

  WriteTheme(save.Theme, !save.Version.empty());
  // These three wait until the whole theme is written, so a listener to the first already finds
  // the new fronts and backs.
  Events().Send(GEvent::Update_Theme_Boards);
  Events().Send(GEvent::Update_Theme_CardFront);
  Events().Send(GEvent::Update_Theme_CardBack);
  return true;
}

// Whatever is not set here keeps the zero or empty value of its struct. Version stays empty too,
// so SetLocalData treats this save like one from before the present themes: it skips the checks of
// board and back names and runs CheckLocalSkinData.
SyncDataInfo SyncDataManager::GetSyncDataInfoDefault() const {
  SyncDataInfo save;
  save.LevelUp.CurLevel = FIRST_LEVEL;
  save.Items = {Contains::CoinCount.fallback, Contains::MagicCount.fallback};
  save.Theme.Board.CurUseBoard = Contains::CurBoardImgName.fallback;
  // No front is marked as owned, and the one in use stays at id 0. IsOwnedFront accepts that only
  // because the table's row for it is a default, so that row must remain one.
  save.Theme.CardFront.GotFrontHistory = FrontHistory([](int) { return "false"; });
  save.Theme.CardBack.CurUseCardBack = Contains::CurCardImgName.fallback;
  return save;
}

// GotThemeCnt mixes units: a board or a card back adds 1, while fronts add their cards. It serves
// to compare two saves, not to tell how many themes there are.
MigrateItemData SyncDataManager::SyncDataInfoToMigratItemData(const SyncDataInfo& save) const {
  const auto& [board, front, back] = save.Theme;
  return {.CoinCnt = save.Items.CoinCnt,
          .MagicCnt = save.Items.MagicCnt,
          .CurLevelUp = save.LevelUp.CurLevel,
          .GotThemeCnt =
              GetGotBoardCnt(board.GotBoard) + GetGotCardBackCnt(back.GotCardBack) + GetGotCardFrontCount(front)};
}

}  // namespace solitaire
