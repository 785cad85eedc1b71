// The pilot's commands, by name. Each gets the rest of its line and may add members to the answer.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Text.h"
#include "tools/pilot/Pilot.h"

namespace solitaire {

// The words of a command line after the command itself.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(TrimText(line)) {}

  bool IsEmpty() const { return rest_.empty(); }
  std::string Next();
  std::string Rest() { return std::string(std::exchange(rest_, {})); }

  template <typename Number = int>
  Number NextNumber() {
    const std::string word = Next();
    const std::optional<Number> number = ParseNumber<Number>(word);
    if (!number) throw PilotError(word + " is not a number");
    return *number;
  }

 private:
  std::string_view rest_;
};

using Commands = std::map<std::string, std::function<void(Pilot&, Words&, Json& answer)>>;

Commands TableCommands();

}  // namespace solitaire
