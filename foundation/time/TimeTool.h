// Reads the clock, and turns times into keys and texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Clock.h"

namespace solitaire::TimeTool {

inline constexpr int DAY_HOUR = 24;
inline constexpr int HOUR_MINUTE = 60;
inline constexpr int MINUTE_SECOND = 60;
inline constexpr int DAY_MINUTE = DAY_HOUR * HOUR_MINUTE;
inline constexpr int HOUR_SECOND = HOUR_MINUTE * MINUTE_SECOND;
inline constexpr int DAY_SECOND = DAY_HOUR * HOUR_SECOND;

// 64 bits, so that a stamp neither wraps in 2038 or 2106 nor turns a clock set before 1970 into a far future.
inline std::int64_t GetUtcSecond() { return Clock().UnixSeconds(); }
inline std::int64_t GetUtcSecond(const DateTime& dateTime) { return dateTime.UnixSeconds(); }
inline DateTime GetDatetimeFromUtcsecond(std::int64_t utcSeconds) { return DateTime::FromUnixSeconds(utcSeconds); }
inline bool IsSameDay(const DateTime& a, const DateTime& b) { return a.Date() == b.Date(); }

// Today as "yyyyMMdd".
std::string GetCurDate();
// Those of the date numbers that fall in the month, in their order.
std::vector<int> GetDateByMonth(std::vector<int> dates, int year, int month);
// Minutes go past 59: 3725 seconds are "62:05".
std::string FormatSecondToMMSS(int second, std::string_view timeText = "{0}:{1}");

}  // namespace solitaire::TimeTool
