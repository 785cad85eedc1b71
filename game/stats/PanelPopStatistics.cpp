/*
 * Shows the statistics on three tabs: the best records by period, and the figures of each draw
 * mode. Tables pair each row's node with its text keys and, for a mode, with the function that
 * formats its figure; OnInit attaches the rows in table order, and the other methods find them
 * again by index. ChangeTag switches the tab and calls RefreshData, which reads the stored values
 * anew. A reset goes through the confirmation dialog and then refreshes the open tab.
 */
#include "game/stats/PanelPopStatistics.h"

#include <array>
#include <numeric>

#include "engine/core/Text.h"
#include "foundation/prefs/Contains.h"
#include "game/screens/PanelPopConfirmation.h"
#include "game/stats/Statistics.h"

namespace solitaire {
namespace {

using GEnum::GameMode;

constexpr std::ptrdiff_t AVERAGED_GAMES = 10;
constexpr int TAB_SLIDE_MILLISECONDS = 150;

// Of the last ten entries of a history. One that is no number is left out.
int CalculateAverage(std::string_view history) {
  std::vector<int> values;
  for (const std::string& entry : SplitText(history, "|")) {
    // Dropped before the ten are counted, so a bad entry does not use up a place: "100|x|51"
    // averages 100 and 51 to 75.
    if (const std::optional<int> value = ParseNumber(entry)) values.push_back(*value);
  }
  const std::ptrdiff_t count = std::min(std::ssize(values), AVERAGED_GAMES);
  // The sum is 64 bits wide, since ten large ints could overflow an int; their average fits again,
  // with its fraction dropped.
  return count == 0 ? 0
                    : static_cast<int>(std::accumulate(values.end() - count, values.end(), std::int64_t{0}) / count);
}

using Count = const Contains::ModeIntProperty&;
using History = const Contains::ModeHistoryProperty&;

// The property is a template argument, so that each one yields a plain function that fits the show
// pointer of ModeRow.
template <History history>
std::string AsAverage(GameMode mode) {
  return std::to_string(CalculateAverage(history.Get(mode)));
}
template <History history>
std::string AsAverageTime(GameMode mode) {
  return TimeTool::FormatSecondToMMSS(CalculateAverage(history.Get(mode)));
}
template <Count count>
std::string AsNumber(GameMode mode) {
  return std::to_string(count.Get(mode));
}
template <Count count>
std::string AsTime(GameMode mode) {
  return TimeTool::FormatSecondToMMSS(count.Get(mode));
}

// With at most two decimals, written as the language writes a percentage: "33.33%", "50 %".
template <Count count>
std::string AsShareOfGames(GameMode mode) {
  const int total = Contains::StartLevelCount.Get(mode);
  // No game yet gives 0 instead of a division by zero, and 100.0 keeps the division from cutting
  // off fractions: 1 win in 3 games is 33.333.
  const double percent = total == 0 ? 0 : 100.0 * count.Get(mode) / total;
  // Rounds by way of hundredths, 33.333 to 3333 to 33.33; "{}" then writes no needless zeros.
  return Localize(GLanguageKey::COMMON_PERCENT, Format("{}", std::round(percent * 100) / 100));
}

// One line of a mode's tab: show formats the figure for the mode that it is given, and
// second_line_key stays empty for a row without a second line.
struct ModeRow {
  std::string_view name;
  std::string (*show)(GameMode mode);
  std::string_view title_key;
  std::string_view second_line_key{};
};

// A row's position here is its index in mode_rows_, so rows can be moved or added without touching
// the methods.
constexpr auto MODE_ROWS = std::to_array<ModeRow>({
    {"StatistiicsItemTotalGame", AsNumber<Contains::StartLevelCount>, GLanguageKey::STATISTICS_TOTAL_GAMES},
    {"StatistiicsItemGameWon", AsNumber<Contains::StataticsCompleteLevelCount>, GLanguageKey::STATISTICS_GAME_WON},
    {"StatistiicsItemWinRate", AsShareOfGames<Contains::StataticsCompleteLevelCount>,
     GLanguageKey::STATISTICS_WIN_RATE},
    {"StatistiicsItemFewestMove", AsNumber<Contains::FEWESTMOVES>, GLanguageKey::STATISTICS_FEWEST_MOVES},
    {"StatistiicsItemShortestTime", AsTime<Contains::SHORTESTTIME>, GLanguageKey::STATISTICS_SHORTEST_TIME},
    {"StatistiicsItemAverageTime", AsAverageTime<Contains::AVERAGETIME>, GLanguageKey::STATISTICS_AVERAGE_TIME,
     GLanguageKey::STATISTICS_LAST_TEN_GAMES},
    {"StatistiicsItemWonWithOutUndo", AsNumber<Contains::WITHOUTUNDO>, GLanguageKey::STATISTICS_WON_WITHOUT_UNDO},
    {"StatistiicsItemHighestScore", AsNumber<Contains::HIGHESTSCORE>, GLanguageKey::STATISTICS_HIGHTEST_SCORE},
    {"StatistiicsItemAverageScore", AsAverage<Contains::AVERAGESCORE>, GLanguageKey::STATISTICS_AVERAGE_SCORE,
     GLanguageKey::STATISTICS_LAST_TEN_GAMES},
});

struct Caption {
  std::string_view name;
  std::string_view key;
};

// In the order of GEnum::BestRecordType.
constexpr auto BEST_ROWS = std::to_array<Caption>({
    {"StatistiicsBestItemToday", GLanguageKey::STATISTICS_BEST_PAGE_TODAY_DES},
    {"StatistiicsBestItemWeek", GLanguageKey::STATISTICS_BEST_PAGE_WEEK_DES},
    {"StatistiicsBestItemMonth", GLanguageKey::STATISTICS_BEST_PAGE_MONTH_DES},
    {"StatistiicsBestItemYear", GLanguageKey::STATISTICS_BEST_PAGE_YEAR_DES},
    {"StatistiicsBestItemAllTime", GLanguageKey::STATISTICS_BEST_PAGE_ALLTIME_DES},
});

constexpr auto CAPTIONS = std::to_array<Caption>({
    {"TextTitle", GLanguageKey::STATISTICS_TITLE},
    {"TextFirstCard", GLanguageKey::STATISTICS_TAG_BEST},
    {"TextSecondCards", GLanguageKey::STATISTICS_ONE_CARD},
    {"TextThirdCards", GLanguageKey::STATISTICS_THREE_CARDS},
    {"BestItemScoreTxt", GLanguageKey::STATISTICS_BEST_PAGE_SCORE_DES},
    {"BestItemMovesTxt", GLanguageKey::STATISTICS_BEST_PAGE_MOVES_DES},
    {"BestItemTimeTxt", GLanguageKey::STATISTICS_BEST_PAGE_TIME_DES},
});

}  // namespace

void PanelPopStatistics::OnInit() {
  BindCloseButton();
  OnButton(Find<Button>("BtnFirstCard"), [this] { ChangeTag(Tag::Best); });
  OnButton(Find<Button>("BtnSecondCards"), [this] { ChangeTag(Tag::SingleCard); });
  OnButton(Find<Button>("BtnThirdCards"), [this] { ChangeTag(Tag::MultiCard); });
  OnButton(BtnReset.btn, [this] { OnBtnResetClick(); });
  for (const ModeRow& row : MODE_ROWS) mode_rows_.push_back(&Attach<StatistiicsItem>(row.name));
  for (const Caption& row : BEST_ROWS) best_rows_.push_back(&Attach<StatisticsBestItem>(row.name));

  // Starts on the tab of the current draw mode. The rows must be attached by now, because
  // ChangeTag fills them through RefreshData.
  ChangeTag(Contains::IsThreeCardMode.Get() ? Tag::MultiCard : Tag::SingleCard);
  tabs_.Set("slideMilliseconds", TAB_SLIDE_MILLISECONDS);  // only now, so that the marker starts in its place
}

void PanelPopStatistics::OnLanguageChange() {
  for (const Caption& caption : CAPTIONS) UIExtension::LocalizationText(Find<Text>(caption.name), caption.key);
  for (std::size_t i = 0; i < MODE_ROWS.size(); ++i)
    mode_rows_[i]->SetContentByKey(MODE_ROWS.at(i).title_key, MODE_ROWS.at(i).second_line_key);
  for (std::size_t i = 0; i < BEST_ROWS.size(); ++i) best_rows_[i]->SetContentByKey(BEST_ROWS.at(i).key);
  BtnReset.LocalizationText(GLanguageKey::STATISTICS_RESET);
  Find<Text>("TextDays").SetMarkup(Statistics::DaysPlayedText());
}

void PanelPopStatistics::ChangeTag(Tag tag) {
  // A press on the open tab changes nothing, so whoever changes the data has to call RefreshData
  // itself.
  if (std::exchange(_curTag, tag) == tag) return;
  // Counted from Best, which makes the first tab 0.
  tabs_.Set("current", static_cast<int>(tag) - static_cast<int>(Tag::Best));
  RefreshData();
}

void PanelPopStatistics::RefreshData() const {
  if (_curTag == Tag::Best) {
    for (std::size_t i = 0; i < best_rows_.size(); ++i) {
      using enum GEnum::BestRecordContent;
      // The row's index is taken as the period, so a row out of place would show another period's
      // records.
      const auto period = static_cast<GEnum::BestRecordType>(i);
      best_rows_[i]->SetValue({.Score = BestRecordManager::GetValue(period, Score),
                               .Time = BestRecordManager::GetValue(period, Time),
                               .Moves = BestRecordManager::GetValue(period, Moves)});
    }
    return;
  }
  const GameMode mode = _curTag == Tag::MultiCard ? GameMode::Hard : GameMode::Easy;
  for (std::size_t i = 0; i < MODE_ROWS.size(); ++i) {
    mode_rows_[i]->TextItemFiled.SetText(MODE_ROWS.at(i).show(mode));
  }
}

// Nothing is erased until the dialog's Yes runs the callback; No and close are given none and
// leave the figures alone.
void PanelPopStatistics::OnBtnResetClick() {
  const Action reset = Guard([this] {
    Statistics::Reset();
    RefreshData();
  });
  Panels().Open<PanelPopConfirmation>(
      {.confirmationType = ConfirmationType::ResetStaisticsData, .OnYesComplete = reset});
}

}  // namespace solitaire
