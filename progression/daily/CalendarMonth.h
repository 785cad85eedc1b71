// A month laid out on a grid of six weeks, each from Sunday to Saturday.
#pragma once

#include <compare>

#include "engine/time/DateTime.h"

namespace solitaire {

struct CalendarMonth {
  static constexpr int MONTHS_PER_YEAR = 12;
  static constexpr int DAYS_PER_WEEK = 7;
  static constexpr int CELL_COUNT = 6 * DAYS_PER_WEEK;

  static CalendarMonth Of(const DateTime& date) { return {date.year, date.month}; }

  DateTime Day(int day) const { return {year, month, day}; }
  int DayCount() const { return DateTime::DaysInMonth(year, month); }
  int CellOf(int day) const { return Day(1).DayOfWeek() + day - 1; }
  // Below 1 or above DayCount() for a cell that is blank.
  int DayAt(int cell) const { return cell - CellOf(1) + 1; }
  int WeekCount() const { return CellOf(DayCount()) / DAYS_PER_WEEK + 1; }
  bool HasDay(int day) const { return day >= 1 && day <= DayCount(); }

  CalendarMonth Previous() const {
    return month == 1 ? CalendarMonth{year - 1, MONTHS_PER_YEAR} : CalendarMonth{year, month - 1};
  }
  CalendarMonth Next() const {
    return month == MONTHS_PER_YEAR ? CalendarMonth{year + 1, 1} : CalendarMonth{year, month + 1};
  }

  friend auto operator<=>(const CalendarMonth&, const CalendarMonth&) = default;

  int year = 1970;
  int month = 1;
};

}  // namespace solitaire
