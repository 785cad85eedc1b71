/*
 * Derives a festival from a calendar month alone: its id, its first and last second, title, season
 * and deals. A festival is reached either from a time or from an id, and both ways end in the same
 * year and month, so equal months give equal answers after a restart or on another server. The
 * deals come from one fixed walk through a range of ids, of which each month takes the next
 * stretch.
 */
#include "platform/server/Festival.h"

#include <numeric>

namespace solitaire::platform {
namespace {

namespace chrono = std::chrono;

constexpr int MONTHS_IN_YEAR = 12;
constexpr int MONTHS_IN_SEASON = 3;
constexpr int IDS_PER_YEAR = 100;
constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 9999;

constexpr int FIRST_DEAL = 500001;
constexpr int DEAL_COUNT = 79940;
// 6 + 15 + 15 = 36.
constexpr int DEALS_PER_FESTIVAL = std::accumulate(Festival::SECTION_SIZES.begin(), Festival::SECTION_SIZES.end(), 0);
// Stepping through the deals by this much visits every one before any comes again.
constexpr std::int64_t DEAL_STRIDE = 7919;
static_assert(std::gcd(DEAL_STRIDE, DEAL_COUNT) == 1);

constexpr std::array<std::string_view, MONTHS_IN_YEAR> TITLES = {
    "Frost Festival", "Starlight Nights", "Spring Awakening", "Blossom Festival", "Tulip Parade", "Summer Voyage",
    "Seaside Days",   "Balloon Fiesta",   "Harvest Fair",     "Pumpkin Festival", "Golden Woods", "Winter Lights"};

std::int64_t StartOf(chrono::year_month month) {
  return chrono::sys_seconds(chrono::sys_days(month / 1)).time_since_epoch().count();
}

}  // namespace

const std::array<Festival::Season, 4> Festival::SEASONS = {{
    {"winter", {"The Snowman", "Lantern Village", "Northern Lights"}},
    {"spring", {"The Songbird", "Tulip Fields", "Blossom Bridge"}},
    {"summer", {"Evening Sail", "Lighthouse Bay", "Balloon Meadow"}},
    {"autumn", {"Woodland Fox", "Pumpkin Farm", "Golden Lake"}},
}};

Festival Festival::RunningAt(std::int64_t unix_seconds) {
  // Rounds down to the day, so a time before 1970 also falls on the right date: -1 is 31 December
  // 1969.
  const chrono::year_month_day date(chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(unix_seconds))));
  return Festival(date.year() / date.month());
}

std::optional<Festival> Festival::WithId(int id) {
  // 202603 splits into 2026 and 3; 202613 is refused for its month.
  const int year = id / IDS_PER_YEAR;
  const int month = id % IDS_PER_YEAR;
  if (year < FIRST_YEAR || year > LAST_YEAR || month < 1 || month > MONTHS_IN_YEAR) return std::nullopt;
  return Festival(chrono::year(year) / month);
}

int Festival::Id() const { return Year() * IDS_PER_YEAR + Month(); }

std::int64_t Festival::FirstSecond() const { return StartOf(month_); }

// The last second still belongs to the festival. Adding a month carries December over into January
// of the next year.
std::int64_t Festival::LastSecond() const { return StartOf(month_ + chrono::months(1)) - 1; }

std::string_view Festival::Title() const { return TITLES[Month() - 1]; }

// The remainder moves December to 0, next to January and February: 12, 1 and 2 give season 0, 3 to
// 5 give 1, and 11 gives 3.
const Festival::Season& Festival::GetSeason() const { return SEASONS[Month() % MONTHS_IN_YEAR / MONTHS_IN_SEASON]; }

// `section` must be below 3, as nothing checks it. March 2026 is month 2026 * 12 + 3 = 24315, so
// its section 0 starts at step 24315 * 36 = 875340 and section 1 six steps later. Step 875340
// gives 875340 * 7919 % 79940 = 60180, which is deal 560181, and the next is 568100. The steps run
// on from section to section and month to month, so no deal returns within 2220 festivals in a
// row. The product passes 32 bits, hence the 64-bit stride.
std::vector<int> Festival::Deals(std::size_t section) const {
  const int earlier_festivals = Year() * MONTHS_IN_YEAR + Month();
  int step =
      std::accumulate(SECTION_SIZES.begin(), SECTION_SIZES.begin() + section, earlier_festivals * DEALS_PER_FESTIVAL);
  std::vector<int> deals(SECTION_SIZES[section]);
  for (int& deal : deals) deal = FIRST_DEAL + static_cast<int>(step++ * DEAL_STRIDE % DEAL_COUNT);
  return deals;
}

}  // namespace solitaire::platform
