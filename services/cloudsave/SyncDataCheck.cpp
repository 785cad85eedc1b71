/*
 * Judges a downloaded or local save by testing its values against each other, the design tables,
 * the calendar and the clock. FindMissingMember works on the raw text, where an absent group can
 * still be seen, while FindFault works on the parsed struct and returns the first fault it meets.
 * The helpers before them are yes-or-no tests that keep no state of their own, but they read the
 * tables, the links and the present time, so the same save may fail today and pass tomorrow. The
 * views returned point at string literals and outlive the save.
 */
#include "services/cloudsave/SyncDataCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/net/Json.h"
#include "foundation/time/TimeTool.h"
#include "foundation/wallet/CardUID.h"
#include "services/cloudsave/CloudSaveLinks.h"

namespace solitaire {
namespace {

using Texts = std::vector<std::string>;

const TemplateManager& Tables() { return TemplateManager::Instance(); }
const CloudSaveLinks& Game() { return Instances().Get<CloudSaveLinks>(); }

bool IsNumber(std::string_view text) { return ParseNumber<std::int64_t>(text).has_value(); }

// An empty piece is accepted, so "12|15|" passes with its closing separator, and so does an empty
// text.
bool IsNumberList(const std::string& joined) {
  return std::ranges::all_of(SplitText(joined, "|"), [](const auto& item) { return item.empty() || IsNumber(item); });
}

// A clock may run a little ahead on another device.
std::int64_t LatestSecond() { return Clock().UnixSeconds() + TimeTool::DAY_SECOND; }

// Each win adds one entry to the times and the scores.
bool IsHistory(const std::string& joined, int wins) {
  // The empty text is let through first, so that a player with no wins passes however many pieces
  // its split gives. Fewer entries than wins are allowed, more are not.
  return IsNumberList(joined) && (joined.empty() || std::ssize(SplitText(joined, "|")) <= wins);
}

bool IsSound(const SyncDataGameData::OfMode& mode) {
  // One minimum stands for six tests against zero. The counts must then nest: 9 games, 5 wins and
  // 3 wins without undo pass, but 6 wins in 5 games fail. The wins also bound the length of both
  // histories.
  return std::min({mode.TotalGamesCnt, mode.GameWonCnt, mode.FewestMoves, mode.ShortestTime, mode.WithoutUndo,
                   mode.HighestScore}) >= 0 &&
         mode.GameWonCnt <= mode.TotalGamesCnt && mode.WithoutUndo <= mode.GameWonCnt &&
         IsHistory(mode.AllCompleteTime, mode.GameWonCnt) && IsHistory(mode.AllCompleteScore, mode.GameWonCnt);
}

// "score-time of the win"
bool IsRankEntry(const std::string& entry) {
  // The size is tested before either part is read. For "500-1700000000" the score is 500, and the
  // time must lie between zero and one day from now.
  const Texts parts = SplitText(entry, "-");
  if (parts.size() != 2 || !IsNumber(parts[0])) return false;
  const auto time = ParseNumber<std::int64_t>(parts[1]);
  return time && *time >= 0 && *time <= LatestSecond();
}

bool IsTopTen(const Texts& entries) {
  return entries.size() <= Game().TopTenPlaces() && std::ranges::all_of(entries, IsRankEntry);
}

template <typename Item>
bool IsUnique(const std::vector<Item>& items) {
  // A set keeps one of each value, so {3, 5, 3} gives 2 against 3 items and fails.
  return std::set(items.begin(), items.end()).size() == items.size();
}

// The lists are stored joined by commas. Each theme is seen once.
bool IsSeenList(const Texts& list, std::size_t catalogue_size) {
  // A name with a comma would come back as two names once the joined list is split again.
  return list.size() <= catalogue_size && IsUnique(list) &&
         std::ranges::none_of(list, [](const std::string& item) { return item.find(',') != std::string::npos; });
}

// The theme in use is one of the table's, and owned: listed, or owned by every player.
bool AreInTable(const auto& table, const std::string& in_use, const std::string& owned) {
  const auto is_known = [&table](const std::string& name) {
    return std::ranges::any_of(table, [&name](const auto& row) { return row.ImgName == name; });
  };
  const Texts listed = SplitText(owned, "|");
  // A default theme needs no entry in `owned`, so a new player with an empty list passes.
  const bool is_default =
      std::ranges::any_of(table, [&](const auto& row) { return row.ImgName == in_use && row.IsDefault; });
  // Each listed name must be in the table, not just the one in use. Empty pieces are skipped, as a
  // closing separator can leave one.
  return is_known(in_use) && (is_default || std::ranges::find(listed, in_use) != listed.end()) &&
         std::ranges::all_of(listed, [&](const auto& name) { return name.empty() || is_known(name); });
}

bool IsFront(int id) { return Tables().GetCardfrontskinTemplate().Find(id) != nullptr; }

bool IsFrontHistory(const std::string& history) {
  // An unreadable or doubled entry gives no list at all and fails here; an empty history gives an
  // empty list and passes. Skins marked False must be known too.
  const auto entries = GetGotCardFontTranslate(history);
  return entries && std::ranges::all_of(*entries, IsFront, &FrontOwnership::id);
}

bool IsOwnedFront(const SyncDataCardFront& front) {
  // FindThemeFault has refused unknown fronts and unreadable histories before it calls this, so
  // the null test and the empty fallback only let the function stand by itself.
  const CardfrontskinTemplate* row = Tables().GetCardfrontskinTemplate().Find(front.CurUseCardFront);
  if (row && row->IsDefault) return true;
  const auto entries = GetGotCardFontTranslate(front.GotFrontHistory).value_or(std::vector<FrontOwnership>());
  return std::ranges::any_of(
      entries, [&](const FrontOwnership& entry) { return entry.id == front.CurUseCardFront && entry.isGot; });
}

// A complete collection is stored as an owned skin instead.
bool IsCollection(const Texts& cards) {
  const auto is_card = [](const std::string& card) { return CardUID::Parse(card).has_value(); };
  return std::ssize(cards) < CardUID::COUNT && std::ranges::all_of(cards, is_card) &&
         std::set(cards.begin(), cards.end()).size() == cards.size();
}

// 20240229 splits into 2024, 2 and 29. The month is tested before the day, so DaysInMonth is asked
// only about months 1 to 12.
bool IsDateNumber(int number) {
  constexpr int FIRST_YEAR = 1000;
  constexpr int LAST_YEAR = 9999;
  const int year = number / 10000;
  const int month = number / 100 % 100;
  const int day = number % 100;
  return year >= FIRST_YEAR && year <= LAST_YEAR && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

// Days of the calendar up to tomorrow, each won once.
bool AreWonDays(const std::vector<int>& dates) {
  // Date numbers sort like the dates they stand for, so plain comparison works. The range alone is
  // not enough: 20240230 lies between 20240201 and 20240301, and only IsDateNumber refuses it.
  const int first = Game().FirstDailyDate().DateNumber();
  const int last =
      std::min(Game().LastDailyDate().DateNumber(), DateTime::FromUnixSeconds(LatestSecond()).DateNumber());
  return IsUnique(dates) &&
         std::ranges::all_of(dates, [&](int date) { return IsDateNumber(date) && date >= first && date <= last; });
}

std::optional<std::string_view> FindThemeFault(const SyncDataTheme& theme, bool has_version) {
  const auto& [board, front, back] = theme;
  // Without a version the names are replaced as the save is applied.
  if (has_version && !AreInTable(Tables().GetBoardskinTemplate(), board.CurUseBoard, board.GotBoard)) {
    return "an unknown or unowned board";
  }
  if (has_version && !AreInTable(Tables().GetCardbackskinTemplate(), back.CurUseCardBack, back.GotCardBack)) {
    return "an unknown or unowned card back";
  }
  // The seen fronts are ids rather than names, so they need the size and uniqueness tests but no
  // search for commas.
  if (!IsSeenList(board.WasClickedBoard, Tables().GetBoardskinTemplate().Rows().size()) ||
      !IsSeenList(back.WasClickedCardBack, Tables().GetCardbackskinTemplate().Rows().size()) ||
      front.WasClickedCardFront.size() > Tables().GetCardfrontskinTemplate().Rows().size() ||
      !IsUnique(front.WasClickedCardFront)) {
    return "a bad list of seen themes";
  }
  if (!IsFront(front.CurUseCardFront) || !IsFrontHistory(front.GotFrontHistory)) return "an unknown card front";
  if (!IsOwnedFront(front)) return "a card front in use that is not owned";
  if (!IsCollection(front.GoldenFrontProgress) || !IsCollection(front.RoseFrontProgress)) return "a bad collection";
  return std::nullopt;
}

}  // namespace

// The tests run in a fixed order and stop at the first fault, so the log names one reason even
// when several hold. Negative experience is refused before LevelAt is asked about it.
std::optional<std::string_view> FindFault(const SyncDataInfo& save) {
  // The game takes the level from the experience at every launch, so a save of another level was never made by it.
  if (save.LevelUp.TotalExp < 0 || save.LevelUp.CurLevel != Game().LevelAt(save.LevelUp.TotalExp)) {
    return "an impossible level";
  }
  if (save.Items.CoinCnt < 0 || save.Items.MagicCnt < 0) return "a negative balance";
  if (!IsSound(save.Games.OneCard) || !IsSound(save.Games.ThreeCard)) return "impossible statistics";
  if (!IsTopTen(save.Games.AllCompleteHistory)) return "a bad top ten";
  if (!AreWonDays(save.DailyChallenge.CompleteDailyChallenge) ||
      !AreWonDays(save.DailyChallenge.CompleteDailyChallengeOnTime)) {
    return "an impossible date";
  }
  return FindThemeFault(save.Theme, !save.Version.empty());
}

// This needs the text itself: SyncDataInfo::FromJson fills an absent group with defaults, after
// which lost statistics look just like those of a new player.
std::optional<std::string_view> FindMissingMember(std::string_view text) {
  const Json save = Json::parse(text);
  if (!save.is_object()) return "no record";
  for (const char* name :
       {"SyncDataLevelUpDatade", "SyncDataItemData", "SyncDataGameData", "SyncDataTheme", "SyncDataDailyChallenge"}) {
    if (!save.contains(name)) return name;
  }
  // Indexing a const object needs a key that exists, which the loop above has made sure of.
  const Json& theme = save["SyncDataTheme"];
  for (const char* name : {"SyncDataBoard", "SyncDataCardFront", "SyncDataCardBack"}) {
    // A theme that is not an object is reported as lacking its first group, SyncDataBoard.
    if (!theme.is_object() || !theme.contains(name)) return name;
  }
  return std::nullopt;
}

}  // namespace solitaire
