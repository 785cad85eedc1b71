/*
 * Rebuilds three lists of event names at each opening and sums up the must-log list in one
 * verdict. The rows come from one text prefab, placed under the container of the list they belong
 * to.
 */
#include "table/screens/PanelPopLogEventRst.h"

#include "engine/scene/ResourceKit.h"
#include "services/analytics/LogEventUtil.h"

namespace solitaire {
namespace {

constexpr Color GREEN = {0, 1, 0};
constexpr Color RED = {0.7, 0.1, 0.1};

}  // namespace

void PanelPopLogEventRst::OnOpen() {
  for (const Node& container : {ContentLoged, ContentMustLog, ContentUnlog}) {
    // Clears what an earlier opening left, or the new rows would be added below the old ones.
    for (const Node& row : container.Children()) row.Destroy();
  }
  for (const std::string& name : LogEventUtil::GetUnUsedEvents()) GetTextPrefab(ContentUnlog).SetText(name);
  for (const auto& [name, count] : LogEventUtil::LogDict())
    GetTextPrefab(ContentLoged).SetText(Format("{0}==={1}", name, count));

  bool has_passed = true;
  for (const auto& event : LogEventUtil::GetMustLogEventDatas()) {
    const Text row = GetTextPrefab(ContentMustLog);
    row.SetText(event.eventName);
    row.SetColor(event.count != 0 ? GREEN : RED);
    // One count of 0 settles the verdict: counts of 3, 0 and 5 give true, false, false. An empty
    // list passes.
    has_passed &= event.count != 0;
  }
  TxtRst.SetText(has_passed ? "已通过" : "未通过");
  TxtRst.SetColor(has_passed ? GREEN : RED);
}

Text PanelPopLogEventRst::GetTextPrefab(const Node& container) {
  return Text(Resources().Instantiate("TxtPrefab", container));
}

}  // namespace solitaire
