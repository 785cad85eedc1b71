// The daily challenge: one prepared deal for each date, the dates won, and the month and day that the calendar shows.
//
// A date number is year * 10000 + month * 100 + day. Only the lists of won dates are stored, and they are read afresh
// for every question, so a restored save shows at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "progression/daily/AwardItemData.h"
#include "progression/daily/CalendarMonth.h"

namespace solitaire {

// One cell of the month grid.
struct CalendarItemData {
  std::string DayIndex;
  bool IsComplete = false;
  bool IsVisable = true;
  bool IsClick = true;
  bool IsCompleteOnTime = false;  // won on or before its own day
  Sprite SpriteCrown;
};

struct TrophyInfoData {
  Sprite SpriteTrophy;
  bool IsComplete = false;
  std::string Date;
  std::string Progress;
  int TotalDays = 0;
  int CompleteDays = 0;
};

class DailyChallengeManager final : public Singleton<DailyChallengeManager> {
 public:
  // The days that the calendar can show, and so the only days that can be won.
  static constexpr DateTime FIRST_DATE = {2020, 1, 1};
  static constexpr DateTime LAST_DATE = {2030, 12, 31};

  // The calendar begins with the month of the first launch. TodayDate stays within the calendar.
  static DateTime MinDate();
  static DateTime TodayDate();
  static int GetTodayDateDayIndex() { return TodayDate().day; }

  // The shown month.
  CalendarMonth ShownMonth() const { return {CalendarYearIndex, CalendarMonthIndex}; }
  // `isReset` first turns to the month of the date being played.
  std::vector<CalendarItemData> GetCalendarData(bool isReset = false);
  TrophyInfoData GetTrophyInfo() const;
  std::string GetBigCalendarDate() const;
  bool IsShowBigCalendarLeft() const;
  bool IsShowBigCalendarRight() const;
  bool IsCompleteThisMonth() const { return IsCompletedByMonthIndex(CalendarYearIndex, CalendarMonthIndex); }

  // The selection. Each change sends Select_Calendar_Item and Update_Calendar_Item.
  int curSelectBigCalendarIndex() const { return ShownMonth().CellOf(CurSelectDayOfMonth); }
  // Takes a cell of the grid.
  void SetCurSelectDayOfMonth(int selectIndex);
  // Selects the 1st of the neighbouring month.
  void ChangeBigCalendarPage(bool left);
  // Selects the latest day of the shown month that is neither won nor in the future, if there is one.
  void RefreshCurSelectDayOfMonth();
  // Selects the day of the month on which the game was launched, or the last day of a shorter month. Sends no event.
  void ResetSelectCalendarIndex();
  // Goes back to the date being played: the player may have browsed the calendar during the game.
  void SelectCurLevelDate();

  // Playing. The selected date becomes CurLevelDate.
  int GetCurSelectLevelId();
  bool IsFirstComplete() const { return !IsCompleted(SelectedDate()); }
  // Records CurLevelDate as won.
  void SaveDailyChallengeProgress() const;
  // The cell of CurLevelDate in its own month.
  int GetCompleteItemsIndexByDate() const;

  // What has been won.
  static bool IsCompleted(const DateTime& date);
  static bool IsCompletedToday();
  static bool IsCompletedByMonthIndex(int year, int month);
  static bool GetTrophyByMonthIndex(int year, int month) { return IsCompletedByMonthIndex(year, month); }
  static int GetAllComplateDaysNum();
  // The year of the earliest won date, or the current one.
  static int GetDailyChallengeYear();
  // Twelve cups for each year from that one to the current, oldest first.
  std::vector<AwardItemData> GetChallengeAwardData() const;

  // January is 0.
  static Sprite GetTrophysSprite(int index);
  static Sprite GetTrophyByMonthIndex(int monthIndex) { return GetTrophysSprite(monthIndex); }
  // The normal crown is that of a date won late.
  static Sprite GetCrownSprite(bool isNormal);

  int CalendarYearIndex = 0;
  int CalendarMonthIndex = 0;
  int CurSelectDayOfMonth = 0;
  int CurLevelDate = 0;  // the date number of the daily deal last started; 0 until there is one

 private:
  void OnSingletonInit() override;
  void Select(const DateTime& date);
  DateTime SelectedDate() const { return ShownMonth().Day(CurSelectDayOfMonth); }

  int launch_day_ = 1;
};

}  // namespace solitaire
