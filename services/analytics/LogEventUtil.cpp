/*
 * Keeps a count for each event name in memory and holds it against the rows of the two design
 * tables. Log2File feeds the map; the queries read it and gather the rows again at each call, and
 * Save2File writes it out as JSON. The switch IsLog2File gates the counting and the saving, but
 * not the queries.
 */
#include "services/analytics/LogEventUtil.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Files.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/net/Json.h"
#include "foundation/prefs/Contains.h"
#include "foundation/util/Util.h"

namespace solitaire::LogEventUtil {
namespace {

constexpr std::string_view TAG = "LogEventUtil";

struct Counters final : Singleton<Counters> {
  std::map<std::string, int> logDict;
};

// A fresh copy, one table after the other. An id that stands in both tables comes twice.
std::vector<AnalyticTemplate> RowsOfBothTables() {
  const TemplateManager& tables = TemplateManager::Instance();
  std::vector<AnalyticTemplate> rows = tables.GetAnalyticTemplate().Rows();
  rows.insert(rows.end(), tables.GetAdanalyticTemplate().begin(), tables.GetAdanalyticTemplate().end());
  return rows;
}

}  // namespace

void Log2File(std::string_view name) {
  if (Contains::IsLog2File.Get()) ++Counters::Instance().logDict[std::string(name)];
}

const std::map<std::string, int>& LogDict() { return Counters::Instance().logDict; }

std::vector<std::string> GetUnUsedEvents() {
  std::vector<std::string> unused;
  for (const AnalyticTemplate& row : RowsOfBothTables()) {
    // The second test drops an id that an earlier row has already added.
    if (!LogDict().contains(row.id) && !Util::Has(unused, row.id)) unused.push_back(row.id);
  }
  return unused;
}

std::vector<LogEventData> GetMustLogEventDatas() {
  std::vector<LogEventData> events;
  for (const AnalyticTemplate& row : RowsOfBothTables()) {
    // A vital event that was never counted is still listed, with 0.
    if (row.vital) events.push_back({row.id, LogDict().contains(row.id) ? LogDict().at(row.id) : 0});
  }
  return events;
}

// A fraction and not a number out of 100: 30 names over 120 rows give 0.25. Empty tables give 0
// instead of a division by zero.
float GetPercent() {
  const std::size_t rows = RowsOfBothTables().size();
  return rows == 0 ? 0 : static_cast<float>(LogDict().size()) / static_cast<float>(rows);
}

std::filesystem::path LogEventFileName() { return PersistentDataPath() / "LogEvent.dat"; }

// With the switch off, a file from an earlier save stays as it is.
void Save2File() {
  if (!Contains::IsLog2File.Get()) return;
  const std::filesystem::path file = LogEventFileName();
  RuvoLog::StaticLog(TAG, "{0}", file.string());
  if (!Files::WriteAtomically(file, WriteJson(LogDict()))) RuvoLog::StaticLogError(TAG, "The file cannot be written");
}

}  // namespace solitaire::LogEventUtil
