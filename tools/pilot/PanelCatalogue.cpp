/*
 * Lists the panels and opens them by name with sample data, through a map built from the types in
 * AllPanels, so both functions follow that one list.
 */
#include <map>

#include "tools/pilot/SampleRecords.h"

namespace solitaire {
namespace {

// The parameter carries no data; it lets the compiler deduce the panel types, and each becomes one
// entry.
template <typename... T>
std::map<std::string, void (*)()> Openers(PanelList<T...> /*panels*/) {
  return {{std::string(T::NAME), OpenSample<T>}...};
}

}  // namespace

std::vector<std::string> PanelNames() {
  std::vector<std::string> names;
  for (const auto& [name, open] : Openers(AllPanels())) names.push_back(name);
  return names;
}

void OpenPanelByName(const std::string& name) {
  const auto openers = Openers(AllPanels());
  if (!openers.contains(name)) throw PilotError("there is no panel " + name);
  openers.at(name)();
}

}  // namespace solitaire
