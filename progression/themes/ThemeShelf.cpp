/*
 * Keeps ownership, selection and seen marks of one kind of theme in preferences, and reads them
 * afresh on each query. The rows themselves stay in memory: sorting touches the display copy,
 * while the table keeps its first order for ResetTo. A row counts as owned when it is default or
 * when its name is in the stored list.
 */
#include "progression/themes/ThemeShelf.h"

#include <algorithm>

#include "foundation/util/Util.h"

namespace solitaire {
namespace {

constexpr std::string_view LIST_SEPARATOR = "|";

}  // namespace

void ThemeShelf::Sort() {
  // The order reflects ownership at the time of the call; a theme listed later stays where it is
  // until the next Sort.
  std::ranges::stable_partition(rows_, [this](const Row& row) { return IsOwned(row); });
}

int ThemeShelf::DefaultCount() const { return static_cast<int>(std::ranges::count_if(rows_, &Row::IsDefault)); }

std::vector<std::string> ThemeShelf::Listed() const { return SplitText(keys_.listed.Get(), LIST_SEPARATOR); }

bool ThemeShelf::IsListed(std::string_view name) const { return Util::Has(Listed(), name); }

bool ThemeShelf::AddToList(const std::string& name) const {
  std::vector<std::string> listed = Listed();
  if (Util::Has(listed, name)) return false;
  listed.push_back(name);
  keys_.listed.Set(JoinText(listed, LIST_SEPARATOR));
  return true;
}

std::vector<std::string> ThemeShelf::UnownedRafflePrizes() const {
  std::vector<std::string> names;
  for (const Row& row : rows_) {
    if (row.IsRaffleReward && !IsOwned(row)) names.push_back(row.ImgName);
  }
  return names;
}

void ThemeShelf::Select(std::string_view name) const {
  // Stored before the events go out, so a listener that asks for Current() gets the new name.
  keys_.current.Set(name);
  for (const GEvent event : {keys_.selected, GEvent::Theme_Page_Update_Info, GEvent::Update_Theme_Using}) {
    Events().Send(event);
  }
}

bool ThemeShelf::IsSeen(std::string_view name) const { return Util::Has(keys_.seen.Get(), name); }

void ThemeShelf::MarkSeen(const std::string& name) const {
  std::vector<std::string> seen = keys_.seen.Get();
  if (Util::Has(seen, name)) return;
  seen.push_back(name);
  keys_.seen.Set(seen);
  Events().Send(GEvent::Theme_Update_Info);
}

std::vector<std::string> ThemeShelf::Unseen() const {
  std::vector<std::string> names;
  for (const Row& row : rows_) {
    if (IsListed(row.ImgName) && !IsSeen(row.ImgName)) names.push_back(row.ImgName);
  }
  return names;
}

void ThemeShelf::MarkAllSeen() const {
  // Unseen() returns its own list, so MarkSeen can rewrite the preference during the loop. Each
  // name sends its own event.
  for (const std::string& name : Unseen()) MarkSeen(name);
}

void ThemeShelf::ResetTo(int count) const {
  std::vector<std::string> names;
  // With the default row D and then A, B, C in the table, a count of 2 lists A and B.
  for (const Row& row : table_) {
    if (!row.IsDefault && std::ssize(names) < count) names.push_back(row.ImgName);
  }
  keys_.listed.Set(JoinText(names, LIST_SEPARATOR));
  keys_.seen.Set(names);
  keys_.current.Set(keys_.current.fallback);
}

}  // namespace solitaire
