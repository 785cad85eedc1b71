/*
 * Reads and writes typed preferences on top of a store of ints and strings. Day and mode variants
 * first build a longer key and then use the plain accessors, while lists, histories and time
 * stamps are packed into strings. Each getter must be paired with the setter of the same form,
 * since the store does not record which form a key uses. LetGoOfPastDays clears out the dated keys
 * that would otherwise pile up.
 */
#include "foundation/prefs/Contains.h"

#include <optional>
#include <span>
#include <variant>

#include "engine/core/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"

namespace solitaire::Contains {
namespace {

using GEnum::GameMode;

constexpr int HISTORY_LENGTH = 10;

// The date is taken anew on each call, so after midnight the same name leads to a fresh key and
// reads its fallback again.
std::string DayKey(std::string_view key) { return std::string(key) + TimeTool::GetCurDate(); }

// The day that ends a by-day key, as its date number, or none when the end is not a day's eight digits.
std::optional<int> DayOfKey(std::string_view end) {
  // Checking for digits first means stoi cannot throw, and eight digits always fit an int.
  // 20240229 splits into 2024, 2 and 29 and passes; 20230229 fails on the month's length.
  if (end.size() != 8 || !std::ranges::all_of(end, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  const int number = std::stoi(std::string(end));
  const int year = number / 10000;
  const int month = number / 100 % 100;
  const int day = number % 100;
  if (month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
  return number;
}

}  // namespace

int GetPlayerPrefsInt(std::string_view key, int fallback) { return Prefs().GetInt(key, fallback); }
void SetPlayerPrefsInt(std::string_view key, int value) { Prefs().SetInt(key, value); }

std::string GetPlayerPrefsString(std::string_view key, std::string_view fallback) {
  return Prefs().GetString(key, fallback);
}
void SetPlayerPrefsString(std::string_view key, std::string_view value) { Prefs().SetString(key, value); }

// The fallback is put into the stored form first, so an unset key compares like a written one. Any
// stored value but 0 reads as false.
bool GetPlayerPrefsBool(std::string_view key, bool fallback) { return Prefs().GetInt(key, fallback ? 0 : 1) == 0; }
void SetPlayerPrefsBool(std::string_view key, bool value) { Prefs().SetInt(key, value ? 0 : 1); }

// The opposite encoding to GetPlayerPrefsBool: reading a key through the wrong pair flips its
// meaning.
bool GetPlayerPrefsFlag(std::string_view key, bool fallback) { return Prefs().GetInt(key, fallback ? 1 : 0) == 1; }
void SetPlayerPrefsFlag(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

int GetPlayerPrefsIntByDay(std::string_view key, int fallback) { return GetPlayerPrefsInt(DayKey(key), fallback); }
void SetPlayerPrefsIntByDay(std::string_view key, int value) { SetPlayerPrefsInt(DayKey(key), value); }

bool GetPlayerPrefsBoolByDay(std::string_view key, bool fallback) { return GetPlayerPrefsBool(DayKey(key), fallback); }
void SetPlayerPrefsBoolByDay(std::string_view key, bool value) { SetPlayerPrefsBool(DayKey(key), value); }

// Only Hard adds an ending, so "FEWESTMOVES" becomes "FEWESTMOVESHARD" while Easy uses the bare
// key. None is resolved at the time of the call, so the result follows the running game.
std::string ModeKeyHandle(std::string_view key, GameMode mode) {
  if (mode == GameMode::None) mode = CurrentGame::Instance().GameMode;
  return std::string(key) + (mode == GameMode::Hard ? "HARD" : "");
}

int GetPlayerPrefsIntByMode(std::string_view key, GameMode mode) {
  return GetPlayerPrefsInt(ModeKeyHandle(key, mode), 0);
}

void SetPlayerPrefsIntByMode(std::string_view key, int value, GameMode mode) {
  SetPlayerPrefsInt(ModeKeyHandle(key, mode), value);
}

// A sum past an int's range stops at its end instead of overflowing.
void AddPlayerPrefsIntByMode(std::string_view key, int value, GameMode mode) {
  SetPlayerPrefsIntByMode(key, Util::SaturatingAdd(GetPlayerPrefsIntByMode(key, mode), value), mode);
}

std::string GetPlayerPrefsStringByMode(std::string_view key, GameMode mode) {
  return GetPlayerPrefsString(ModeKeyHandle(key, mode));
}

void SetPlayerPrefsStringByMode(std::string_view key, std::string_view value, GameMode mode) {
  SetPlayerPrefsString(ModeKeyHandle(key, mode), value);
}

void AppendPlayerPrefsStringByMode(std::string_view key, std::string_view value, GameMode mode) {
  const std::string history = GetPlayerPrefsStringByMode(key, mode).append(value);
  SetPlayerPrefsStringByMode(key, RemoveOlderData(history, HISTORY_LENGTH, "|"), mode);
}

// Newer entries stand at the end, so the last ones are kept. Text within the limit comes back
// untouched, and a negative limit counts as zero, since last() needs a valid count.
std::string RemoveOlderData(std::string_view data, int maxlength, std::string_view splitChar) {
  const std::vector<std::string> fields = SplitText(data, splitChar);
  if (std::ssize(fields) <= maxlength) return std::string(data);
  return JoinText(std::span(fields).last(std::max(0, maxlength)), "|");
}

// The fallback applies only when there are no fields at all. "4,x,7" gives 4 and 7, and a list
// with no readable number gives an empty result, not the fallback.
std::vector<int> GetPlayerPrefsArrayInt(std::string_view key, std::vector<int> fallback) {
  const std::vector<std::string> fields = GetPlayerPrefsArrayString(key);
  if (fields.empty()) return fallback;
  std::vector<int> list;
  for (const std::string& field : fields) {
    if (const auto number = ParseNumber(field)) list.push_back(*number);
  }
  return list;
}

void SetPlayerPrefsArrayInt(std::string_view key, const std::vector<int>& list) {
  SetPlayerPrefsString(key, JoinText(list, ","));
}

std::vector<std::string> GetPlayerPrefsArrayString(std::string_view key) {
  return SplitText(GetPlayerPrefsString(key), ",");
}

// An element must not contain a comma, or it reads back as two.
void SetPlayerPrefsArrayString(std::string_view key, const std::vector<std::string>& list) {
  SetPlayerPrefsString(key, JoinText(list, ","));
}

// Kept as text because a 64-bit stamp does not fit the store's int. Text that is no number gives
// the fallback.
std::int64_t GetPlayerPrefsTimeStamp(std::string_view key, std::int64_t fallback) {
  return ParseNumber<std::int64_t>(GetPlayerPrefsString(key)).value_or(fallback);
}

void SetPlayerPrefsTimeStamp(std::string_view key, std::int64_t value) {
  SetPlayerPrefsString(key, std::to_string(value));
}

std::int64_t GetPlayerPrefsUtcSeconds(std::string_view key, std::int64_t fallback) {
  const auto stored = Prefs().All().find(key);
  // The stored type tells the two forms apart, so it is checked before any read. Setting the
  // property writes text, which moves the key to the newer form.
  if (stored == Prefs().All().end() || !std::holds_alternative<int>(stored->second)) {
    return GetPlayerPrefsTimeStamp(key, fallback);
  }
  // The older int form held unsigned seconds, and -1 for none.
  const int old = std::get<int>(stored->second);
  // 2208988800, in the year 2040, was stored as -2085978496, and the unsigned cast restores it.
  // The test for -1 must come first, or "none" would become 4294967295.
  return old == -1 ? fallback : static_cast<std::uint32_t>(old);
}

int LetGoOfPastDays(const DateTime& today) {
  // The day is subtracted on the calendar, not on the number: the day before 20240301 is 20240229,
  // not 20240300.
  const int yesterday = today.AddDays(-1).DateNumber();
  const auto& stored = Prefs().All();
  std::vector<std::string> gone;
  for (const std::string_view name : DAY_KEYS) {
    // The keys are sorted, so those sharing a beginning lie together and the scan can stop at the
    // first that differs. A longer name with the same beginning is met too, but DayOfKey rejects
    // its end.
    for (auto it = stored.lower_bound(name); it != stored.end() && it->first.starts_with(name); ++it) {
      const std::optional<int> day = DayOfKey(std::string_view(it->first).substr(name.size()));
      if (day && *day < yesterday) gone.push_back(it->first);
    }
  }
  // Deleting waits until the scan is over, because removing entries during it could invalidate the
  // iterator.
  for (const std::string& key : gone) Prefs().DeleteKey(key);
  return static_cast<int>(gone.size());
}

int GetToalCompleteLevelCount() {
  return Util::SaturatingAdd(CompleteLevelCount.Get(GameMode::Easy), CompleteLevelCount.Get(GameMode::Hard));
}

int InstallVersionToCode() {
  // A version that cannot be read must not look like an old one, whose owned themes would be rewritten.
  return Utilities::ExtractFigure(InstallVersion.Get()).value_or(CheckedLocalSkinVersion);
}

// In other kinds of deal the flag keeps its earlier value; it is not cleared.
void TrySetTotalRandomReply(bool isReplay) {
  if (CurrentGame::Instance().PokerType != GEnum::PokerType::Random) return;
  Transient::Instance().IsTotalRandomReplay = isReplay;
}

}  // namespace solitaire::Contains
