// The boards or the card backs: which exist, which are owned, which is in use and which the player has seen.
// The two kinds differ only in their tables and preference keys. ThemeManager holds one shelf of each.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"

namespace solitaire {

class ThemeShelf {
 public:
  static constexpr std::string_view NO_EFFECT = "null";

  struct Row {
    std::string ImgName;
    bool IsDefault = false;  // owned without being listed
    bool IsRaffleReward = false;
    std::string EffName{NO_EFFECT};
  };

  struct Keys {
    Contains::StringProperty current;
    Contains::StringProperty listed;
    Contains::StringListProperty seen;
    GEvent selected;
  };

  ThemeShelf(Keys keys, std::vector<Row> table) : keys_(keys), table_(std::move(table)), rows_(table_) {}

  // In display order.
  const std::vector<Row>& Rows() const { return rows_; }
  // Moves the owned rows to the front; each group keeps its order.
  void Sort();
  int DefaultCount() const;

  std::vector<std::string> Listed() const;
  bool IsListed(std::string_view name) const;
  bool IsOwned(const Row& row) const { return row.IsDefault || IsListed(row.ImgName); }
  // False when it is listed already.
  bool AddToList(const std::string& name) const;
  std::vector<std::string> UnownedRafflePrizes() const;

  std::string Current() const { return keys_.current.Get(); }
  void Select(std::string_view name) const;

  bool IsSeen(std::string_view name) const;
  void MarkSeen(const std::string& name) const;
  std::vector<std::string> Unseen() const;
  void MarkAllSeen() const;

  // Lists the table's first `count` rows that are not default, all seen, and selects the default. Sends no event.
  void ResetTo(int count) const;

 private:
  Keys keys_;
  std::vector<Row> table_;
  std::vector<Row> rows_;
};

}  // namespace solitaire
