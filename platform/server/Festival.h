// The festival of one calendar month (UTC). Everything about it follows from the month, so nothing is stored.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace solitaire::platform {

class Festival {
 public:
  static constexpr std::array SECTION_SIZES = {6, 15, 15};

  // Three months in a row share a season's pictures.
  struct Season {
    std::string_view name;
    std::array<std::string_view, SECTION_SIZES.size()> section_titles;
  };
  static const std::array<Season, 4> SEASONS;

  static Festival RunningAt(std::int64_t unix_seconds);
  static std::optional<Festival> WithId(int id);

  // Year and month, as in 202603.
  int Id() const;
  std::int64_t FirstSecond() const;
  std::int64_t LastSecond() const;
  std::string_view Title() const;
  const Season& GetSeason() const;
  // The deal ids of a section, counted from 0.
  std::vector<int> Deals(std::size_t section) const;

 private:
  explicit Festival(std::chrono::year_month month) : month_(month) {}
  int Year() const { return static_cast<int>(month_.year()); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(month_.month())); }

  std::chrono::year_month month_;
};

}  // namespace solitaire::platform
