/*
 * Turns a SyncDataInfo into JSON text and back through one description of its members. Describe
 * walks the members once and hands each to a root that offers Group and Member: a Writer stores
 * the value under its path, a Reader looks it up and copies it out. ToJson and FromJson only
 * choose the root, so both directions share names and nesting. GetGotCardFontTranslate stands
 * apart and decodes the ownership of card fronts, which the save carries as one plain string.
 */
#include "services/cloudsave/SyncDataInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Text.h"
#include "foundation/net/Json.h"

namespace solitaire {
namespace {

// The one list of the members, in their order and spelling, for both reading and writing.
void Describe(auto root, auto& save) {
  // FindMissingMember asks for this same spelling, so a save written under another name would be
  // refused on download.
  const auto level = root.Group("SyncDataLevelUpDatade");
  level.Member("TotalExp", save.LevelUp.TotalExp);
  level.Member("CurLevel", save.LevelUp.CurLevel);

  const auto items = root.Group("SyncDataItemData");
  items.Member("CoinCnt", save.Items.CoinCnt);
  items.Member("MagicCnt", save.Items.MagicCnt);

  const auto games = root.Group("SyncDataGameData");
  // Both modes lie flat in one group and differ by prefix: GameWonCnt for one, ThreeCardGameWonCnt
  // for the other.
  const auto describe_mode = [&games](auto& mode, const std::string& prefix, const char* highest_score) {
    games.Member(prefix + "TotalGamesCnt", mode.TotalGamesCnt);
    games.Member(prefix + "GameWonCnt", mode.GameWonCnt);
    games.Member(prefix + "FewestMoves", mode.FewestMoves);
    games.Member(prefix + "ShortestTime", mode.ShortestTime);
    games.Member(prefix + "AllCompleteTime", mode.AllCompleteTime);
    games.Member(prefix + "WithoutUndo", mode.WithoutUndo);
    games.Member(prefix + highest_score, mode.HighestScore);
    games.Member(prefix + "AllCompleteScore", mode.AllCompleteScore);
  };
  describe_mode(save.Games.OneCard, "", "HighestScore");
  // The last word is spelled differently from the line above, which is why it is a parameter.
  // Under another spelling, the score in a stored save would not be found and would read as 0.
  describe_mode(save.Games.ThreeCard, "ThreeCard", "HightestScore");
  games.Member("AllCompleteHistory", save.Games.AllCompleteHistory);

  const auto theme = root.Group("SyncDataTheme");
  const auto board = theme.Group("SyncDataBoard");
  board.Member("CurUseBoard", save.Theme.Board.CurUseBoard);
  board.Member("GotBoard", save.Theme.Board.GotBoard);
  board.Member("WasClickedBoard", save.Theme.Board.WasClickedBoard);

  const auto front = theme.Group("SyncDataCardFront");
  front.Member("CurUseCardFront", save.Theme.CardFront.CurUseCardFront);
  front.Member("GoldenFrontProgress", save.Theme.CardFront.GoldenFrontProgress);
  front.Member("RoseFrontProgress", save.Theme.CardFront.RoseFrontProgress);
  front.Member("GotFrontHistory", save.Theme.CardFront.GotFrontHistory);
  front.Member("WasClickedCardFront", save.Theme.CardFront.WasClickedCardFront);

  const auto back = theme.Group("SyncDataCardBack");
  back.Member("CurUseCardBack", save.Theme.CardBack.CurUseCardBack);
  back.Member("GotCardBack", save.Theme.CardBack.GotCardBack);
  back.Member("WasClickedCardBack", save.Theme.CardBack.WasClickedCardBack);

  const auto daily = root.Group("SyncDataDailyChallenge");
  daily.Member("CompleteDailyChallengeOnTime", save.DailyChallenge.CompleteDailyChallengeOnTime);
  daily.Member("CompleteDailyChallenge", save.DailyChallenge.CompleteDailyChallenge);

  root.Member("Version", save.Version);
}

// It holds a path, not a pointer: adding a member moves its siblings.
struct Writer {
  Writer Group(const std::string& name) const { return {root, path / name}; }
  // Indexing by a path creates the objects on the way, so groups need no setup and one without
  // members leaves no trace.
  void Member(const std::string& name, const auto& value) const { root[path / name] = value; }

  Json& root;
  Json::json_pointer path;
};

// Points into the parsed tree, which must therefore outlive it. A null object makes Find answer
// null at every depth below, so a whole missing group leaves its members at their defaults.
class Reader {
 public:
  // `object` is null for a group that the text leaves out.
  Reader(const Json* object, const std::string& name) : object_(object) {
    Require(!object || object->is_object(), name);
  }

  Reader Group(const std::string& name) const { return {Find(name), name}; }

  void Member(const std::string& name, auto& value) const {
    // A member that is absent or null leaves `value` untouched; one that is present with the wrong
    // type throws.
    if (const Json* json = Find(name)) Require(Read(*json, value), name);
  }

 private:
  static void Require(bool is_readable, const std::string& name) {
    if (!is_readable) throw std::runtime_error(name + " has the wrong type");
  }

  static bool Read(const Json& json, int& number) {
    // Going through the decimal text lets ParseNumber refuse what is no int, such as 3000000000,
    // where get<int>() would silently narrow it. A fraction such as 1.5 is refused before that.
    const std::optional<int> read = json.is_number_integer() ? ParseNumber(json.dump()) : std::nullopt;
    number = read.value_or(0);
    return read.has_value();
  }

  static bool Read(const Json& json, std::string& text) {
    if (json.is_string()) text = json.get<std::string>();
    return json.is_string();
  }

  template <typename Item>
  static bool Read(const Json& json, std::vector<Item>& list) {
    // Each item is read into a slot appended for it, and the first bad one stops the loop. The
    // half-filled list is never used, because Require then throws.
    return json.is_array() &&
           std::ranges::all_of(json, [&](const Json& item) { return Read(item, list.emplace_back()); });
  }

  const Json* Find(const std::string& name) const {
    return object_ && object_->contains(name) && !object_->at(name).is_null() ? &object_->at(name) : nullptr;
  }

  const Json* object_;
};

}  // namespace

SyncDataInfo SyncDataInfo::FromJson(std::string_view text) {
  const Json json = ParseJson(text);
  // Starts with the defaults in place, so Describe only has to overwrite what the text holds.
  SyncDataInfo save;
  Describe(Reader(&json, "the save"), save);
  return save;
}

std::string SyncDataInfo::ToJson() const {
  Json json;
  Describe(Writer{json, Json::json_pointer()}, *this);
  return WriteJson(json);
}

std::optional<std::vector<FrontOwnership>> GetGotCardFontTranslate(std::string_view history) {
  std::vector<FrontOwnership> entries;
  std::set<int> seen;
  for (const std::string& piece : SplitText(history, "|")) {
    const std::size_t colon = piece.find(':');
    // Skips the empty piece after the last separator: "0:True|1:False|" gives two entries.
    if (colon == std::string::npos) continue;
    const std::optional<int> id = ParseNumber(piece.substr(0, colon));
    // Case is ignored because both forms are written: "True" and "False" for a local save, "false"
    // for a new player's.
    const std::string flag = ToLowerAscii(TrimText(piece.substr(colon + 1)));
    // The id joins `seen` only after it and its flag have proved readable. In "2:True|2:False|"
    // the second insert fails, and the whole history is refused rather than one flag chosen.
    if (!id || (flag != "true" && flag != "false") || !seen.insert(*id).second) return std::nullopt;
    entries.push_back({*id, flag == "true"});
  }
  return entries;
}

}  // namespace solitaire
