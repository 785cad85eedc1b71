// A debt kept in the preferences from the frame in which it is run up to the frame in which it is paid, so that a
// run that is killed meanwhile leaves it to the next launch: the owed rewards, the winnings of a won game and a
// festival piece not yet turned. All three are stored alike, as JSON, and written only when they change.
//
//   Debts::UnsettledWin.Write(nlohmann::json::array({experience, score, seconds, moves}));
//   if (const auto numbers = Debts::UnsettledWin.ReadNumbers()) ...
//   Debts::UnsettledWin.Strike();
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/prefs/Contains.h"

namespace solitaire {

struct DebtRecord {
  // Null, or an empty list, strikes it.
  void Write(const nlohmann::json& debt) const;
  void Strike() const;
  // Null when nothing is owed. A record that cannot be read is logged and struck, and answers null.
  nlohmann::json Read() const;
  // The same for a list of whole numbers, such as an older version wrote between bars ("5|3|7"), which still reads.
  std::optional<std::vector<int>> ReadNumbers() const;

  Contains::StringProperty key;
  std::string_view what;  // for the log
};

namespace Debts {

inline constexpr DebtRecord OwedRewards{Contains::OwedRewards, "the owed rewards"};
inline constexpr DebtRecord UnsettledWin{Contains::UnsettledWin, "the winnings of the last game"};
inline constexpr DebtRecord UnshownFestivalWin{Contains::UnshownFestivalWin, "the last festival win"};

}  // namespace Debts
}  // namespace solitaire
