// A reading of the local calendar and wall clock, to the second.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace solitaire {

struct DateTime {
  static DateTime FromUnixSeconds(std::int64_t seconds);
  // From seconds since 1970 on the local clock, which ignores zones and summer time.
  static DateTime FromLocalSeconds(std::int64_t seconds);
  // Reads "2026-03-10T09:00:00".
  static std::optional<DateTime> Parse(std::string_view text);
  static int DaysInMonth(int year, int month);

  std::int64_t UnixSeconds() const;
  std::int64_t LocalSeconds() const;
  DateTime Date() const { return {year, month, day}; }
  // year * 10000 + month * 100 + day.
  int DateNumber() const { return year * 10000 + month * 100 + day; }
  int DayOfWeek() const;  // 0 is Sunday
  int DayOfYear() const;  // from 1
  DateTime AddDays(int days) const;

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace solitaire
