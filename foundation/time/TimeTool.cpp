/*
 * Derives date keys and minute texts by plain integer arithmetic.
 */
#include "foundation/time/TimeTool.h"

#include "engine/core/Text.h"

namespace solitaire::TimeTool {

std::string GetCurDate() { return std::to_string(Clock().Now().DateNumber()); }

std::vector<int> GetDateByMonth(std::vector<int> dates, int year, int month) {
  // Dropping the two day digits leaves year and month: 20240315 / 100 = 202403 = 2024 * 100 + 3.
  std::erase_if(dates, [&](int date) { return date / 100 != year * 100 + month; });
  return dates;
}

std::string FormatSecondToMMSS(int second, std::string_view timeText) {
  return Format(timeText, Format("{0:02}", second / MINUTE_SECOND), Format("{0:02}", second % MINUTE_SECOND));
}

}  // namespace solitaire::TimeTool
