/*
 * Holds the month shown, the day selected and the date being played, and derives from them and the
 * saved lists of won dates what the calendar, the trophy and the award cabinet show.
 * GetCurSelectLevelId turns the selection into a deal and notes its date in CurLevelDate;
 * SaveDailyChallengeProgress later records that date, so it depends on the earlier call. Select
 * moves the selection and tells listeners through events, whereas the reset functions change it
 * silently. Dates are saved as plain numbers of the form year, month, day.
 */
#include "progression/daily/DailyChallengeManager.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"

namespace solitaire {
namespace {

// How many years past the current one the calendar can be paged.
constexpr int YEARS_AHEAD = 4;
// Dealt when the table has no row for the selected date.
constexpr int FALLBACK_DEAL = 500001;
constexpr std::string_view BUNDLE = "calendarchallenge";

// 20240229 gives 20240229 / 10000 = 2024, 202402 % 100 = 2 and 20240229 % 100 = 29.
DateTime FromDateNumber(int number) { return {number / 10000, number / 100 % 100, number % 100}; }

std::vector<int> WonDates() { return Contains::DailyChanllengeCompleteDate.Get(); }

// Goes by the month's days, so a stray or repeated entry in a restored list earns no cup.
int CountWonDays(const std::vector<int>& won, CalendarMonth month) {
  const std::vector<int> dates = TimeTool::GetDateByMonth(won, month.year, month.month);
  int count = 0;
  for (int day = 1; day <= month.DayCount(); ++day) count += Util::Has(dates, month.Day(day).DateNumber());
  return count;
}

// Works on a copy of the list, so nothing is saved until Set.
void AddOnce(const Contains::IntListProperty& list, int date) {
  std::vector<int> dates = list.Get();
  if (Util::Has(dates, date)) return;
  dates.push_back(date);
  list.Set(dates);
}

}  // namespace

void DailyChallengeManager::OnSingletonInit() {
  const DateTime today = TodayDate();
  CalendarYearIndex = today.year;
  CalendarMonthIndex = today.month;
  launch_day_ = today.day;
  // Comes last, since it reads the launch day and the month set above.
  ResetSelectCalendarIndex();
}

void DailyChallengeManager::ResetSelectCalendarIndex() {
  // After a launch on the 31st, a month of 30 days selects the 30th.
  CurSelectDayOfMonth = std::min(launch_day_, ShownMonth().DayCount());
}

DateTime DailyChallengeManager::MinDate() {
  const DateTime first_launch = TimeTool::GetDatetimeFromUtcsecond(Contains::FirstLaunchTime.Get());
  // Goes back to the first of the month of the first launch, so the days before it in that month
  // can be played too.
  return std::max(FIRST_DATE, CalendarMonth::Of(first_launch).Day(1));
}

DateTime DailyChallengeManager::TodayDate() {
  const DateTime today = Clock().Now().Date();
  // The upper bound is tested first and so wins even if MinDate lies beyond it. A clock set to
  // before the first launch yields MinDate.
  return today >= LAST_DATE ? LAST_DATE : std::max(today, MinDate());
}

std::vector<CalendarItemData> DailyChallengeManager::GetCalendarData(bool isReset) {
  // Returns to the month of the game last dealt, though the day selected there is the launch day,
  // not the day played. With no game dealt yet, the shown month stays.
  if (isReset && CurLevelDate != 0) {
    const DateTime played = FromDateNumber(CurLevelDate);
    CalendarYearIndex = played.year;
    CalendarMonthIndex = played.month;
    ResetSelectCalendarIndex();
  }
  const CalendarMonth month = ShownMonth();
  const std::vector<int> won = WonDates();
  const std::vector<int> on_time = Contains::DailyChanllengeCompleteDataOnTime.Get();

  std::vector<CalendarItemData> cells(CalendarMonth::CELL_COUNT);
  for (int index = 0; index < CalendarMonth::CELL_COUNT; ++index) {
    CalendarItemData& cell = cells[index];
    // If the 1st is a Wednesday, it sits in cell 3: cell 0 gives day -2 and stays blank, and cell
    // 3 gives day 1.
    const int day = month.DayAt(index);
    cell.IsVisable = cell.IsClick = month.HasDay(day);
    if (cell.IsVisable) {
      const int date = month.Day(day).DateNumber();
      cell.DayIndex = std::to_string(day);
      cell.IsComplete = Util::Has(won, date);
      // Asks for both lists, so a date found only in the on-time list earns no special crown.
      cell.IsCompleteOnTime = cell.IsComplete && Util::Has(on_time, date);
    }
    cell.SpriteCrown = GetCrownSprite(!cell.IsCompleteOnTime);
  }
  return cells;
}

TrophyInfoData DailyChallengeManager::GetTrophyInfo() const {
  const int won = CountWonDays(WonDates(), ShownMonth());
  const int total = ShownMonth().DayCount();
  // GetTrophysSprite counts months from 0, hence the subtraction.
  return {.SpriteTrophy = GetTrophysSprite(CalendarMonthIndex - 1),
          .IsComplete = won == total,
          .Date = GetBigCalendarDate(),
          .Progress = Format("{0}/{1}", won, total),
          .TotalDays = total,
          .CompleteDays = won};
}

std::string DailyChallengeManager::GetBigCalendarDate() const {
  return Format("{0}-{1:02}", CalendarYearIndex, CalendarMonthIndex);
}

bool DailyChallengeManager::IsShowBigCalendarLeft() const { return ShownMonth().Day(1) > MinDate(); }

bool DailyChallengeManager::IsShowBigCalendarRight() const {
  // Paging ends at LAST_DATE's month, either YEARS_AHEAD years from now or in LAST_DATE's own
  // year, whichever is earlier.
  const CalendarMonth last = {std::min(Clock().Now().year + YEARS_AHEAD, LAST_DATE.year), LAST_DATE.month};
  return ShownMonth() < last;
}

void DailyChallengeManager::Select(const DateTime& date) {
  CalendarYearIndex = date.year;
  CalendarMonthIndex = date.month;
  CurSelectDayOfMonth = date.day;
  // Sent once all three fields are set, so a listener that reads the selection finds the new one.
  Events().Send(GEvent::Select_Calendar_Item);
  Events().Send(GEvent::Update_Calendar_Item);
}

void DailyChallengeManager::SetCurSelectDayOfMonth(int selectIndex) {
  const CalendarMonth month = ShownMonth();
  // The argument is a cell of the grid; a blank cell leaves the selection alone and sends no
  // event.
  if (const int day = month.DayAt(selectIndex); month.HasDay(day)) Select(month.Day(day));
}

void DailyChallengeManager::ChangeBigCalendarPage(bool left) {
  // Does not check the range itself: IsShowBigCalendarLeft and IsShowBigCalendarRight tell whether
  // there is a page to turn to.
  Select((left ? ShownMonth().Previous() : ShownMonth().Next()).Day(1));
}

void DailyChallengeManager::RefreshCurSelectDayOfMonth() {
  const DateTime today = Clock().Now().Date();
  // Runs backwards to find the latest day that is neither won nor in the future. In a future
  // month, or one with no such day left, the selection stays and no event is sent.
  for (int day = ShownMonth().DayCount(); day >= 1; --day) {
    const DateTime date = ShownMonth().Day(day);
    if (date <= today && !IsCompleted(date)) return Select(date);
  }
}

void DailyChallengeManager::SelectCurLevelDate() {
  // Zero means that no deal has been asked for yet.
  if (CurLevelDate != 0) Select(FromDateNumber(CurLevelDate));
}

int DailyChallengeManager::GetCurSelectLevelId() {
  const DateTime date = SelectedDate();
  // This makes the getter more than a query: from here on, a win counts for this date even if the
  // selection moves.
  CurLevelDate = date.DateNumber();
  const int day_of_year = date.DayOfYear();
  for (const DailychallengeTemplate& row : TemplateManager::Instance().GetDailychallengeTemplate()) {
    if (row.year == date.year && row.dayIndex == day_of_year) return row.LevelId;
  }
  return FALLBACK_DEAL;
}

void DailyChallengeManager::SaveDailyChallengeProgress() const {
  if (CurLevelDate == 0) return;
  AddOnce(Contains::DailyChanllengeCompleteDate, CurLevelDate);
  // Date numbers sort like dates. A deal of 20240531 won on 20240601 enters only the first list,
  // since the clock is read at the win and not at the deal.
  if (CurLevelDate >= Clock().Now().DateNumber()) AddOnce(Contains::DailyChanllengeCompleteDataOnTime, CurLevelDate);
}

int DailyChallengeManager::GetCompleteItemsIndexByDate() const {
  // Prefers the day played over the selection, and counts the cell in that day's own month,
  // whichever month is shown.
  const DateTime date = CurLevelDate != 0 ? FromDateNumber(CurLevelDate) : SelectedDate();
  return CalendarMonth::Of(date).CellOf(date.day);
}

bool DailyChallengeManager::IsCompleted(const DateTime& date) { return Util::Has(WonDates(), date.DateNumber()); }

bool DailyChallengeManager::IsCompletedToday() { return IsCompleted(Clock().Now()); }

bool DailyChallengeManager::IsCompletedByMonthIndex(int year, int month) {
  return CountWonDays(WonDates(), {year, month}) == DateTime::DaysInMonth(year, month);
}

int DailyChallengeManager::GetAllComplateDaysNum() { return static_cast<int>(WonDates().size()); }

int DailyChallengeManager::GetDailyChallengeYear() {
  std::vector<int> won = WonDates();
  // A damaged entry must not stretch the cabinet over thousands of years.
  std::erase_if(won, [](int date) { return date < FIRST_DATE.DateNumber() || date > LAST_DATE.DateNumber(); });
  return won.empty() ? Clock().Now().year : FromDateNumber(std::ranges::min(won)).year;
}

std::vector<AwardItemData> DailyChallengeManager::GetChallengeAwardData() const {
  const int first = GetDailyChallengeYear();
  const int last = Clock().Now().year;
  // The first year can be the later one, when a won date lies ahead of the clock. For 2026 and
  // 2024 the origin is 2024 and the count 3, so both ends are covered.
  const int origin = std::min(first, last);
  const int count = std::abs(last - first) + 1;
  RuvoLog::Log(*this, "TestCase", "inter code test,firstyear:{0},lastyear:{1}，yearcount:{2}，originyear:{3}", first,
               last, count, origin);

  const std::vector<int> won = WonDates();
  std::vector<AwardItemData> cups;
  // Next turns December into January of the following year, so each year gives twelve cups, in
  // order; three years make 36.
  for (CalendarMonth month = {origin, 1}; month.year < origin + count; month = month.Next()) {
    cups.push_back({.iconSprite = GetTrophysSprite(month.month - 1),
                    .title = Localize(Format("{0}{1}", GLanguageKey::COMMON_MONTH_, month.month)),
                    .isGrey = CountWonDays(won, month) != month.DayCount()});
  }
  return cups;
}

Sprite DailyChallengeManager::GetTrophysSprite(int index) {
  return Resources().LoadSprite(BUNDLE, Format("icon_cup_{0}_on", index + 1));
}

Sprite DailyChallengeManager::GetCrownSprite(bool isNormal) {
  // The plain crown is for every day not won on time, blank cells included.
  return Resources().LoadSprite(BUNDLE, isNormal ? "img_crown_normal" : "img_crown");
}

}  // namespace solitaire
