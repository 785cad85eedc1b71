// Counts the analytics events of this launch for the QA panel, while the switch IsLog2File is on.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire::LogEventUtil {

struct LogEventData {
  std::string eventName;
  int count = 0;
};

void Log2File(std::string_view name);
const std::map<std::string, int>& LogDict();

// The events of the two design tables that have not been counted.
std::vector<std::string> GetUnUsedEvents();
// The events that the tables flag as vital, in table order.
std::vector<LogEventData> GetMustLogEventDatas();
// The names counted, as a share of the tables' rows.
float GetPercent();

std::filesystem::path LogEventFileName();
void Save2File();

}  // namespace solitaire::LogEventUtil
