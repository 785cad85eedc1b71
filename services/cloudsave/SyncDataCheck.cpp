#include "services/cloudsave/SyncDataCheck.h"

#include <algorithm>
#include <set>

#include "engine/time/DateTime.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/wallet/CardUID.h"
#include "progression/levels/LevelUpManager.h"

namespace solitaire {
namespace {

using Texts = std::vector<std::string>;

const TemplateManager& Tables() { return TemplateManager::Instance(); }

bool IsNumber(std::string_view text) { return ParseNumber<std::int64_t>(text).has_value(); }

bool IsNumberList(const std::string& joined) {
  return std::ranges::all_of(SplitText(joined, "|"), [](const auto& item) { return item.empty() || IsNumber(item); });
}

bool IsSound(const SyncDataGameData::OfMode& mode) {
  return std::min({mode.TotalGamesCnt, mode.GameWonCnt, mode.FewestMoves, mode.ShortestTime, mode.WithoutUndo,
                   mode.HighestScore}) >= 0 &&
         IsNumberList(mode.AllCompleteTime) && IsNumberList(mode.AllCompleteScore);
}

// "score-time of the win"
bool IsRankEntry(const std::string& entry) {
  const Texts parts = SplitText(entry, "-");
  return parts.size() == 2 && std::ranges::all_of(parts, IsNumber);
}

// The lists are stored joined by commas.
bool IsStorable(const Texts& list) {
  return std::ranges::none_of(list, [](const std::string& item) { return item.find(',') != std::string::npos; });
}

bool AreInTable(const auto& table, const std::string& in_use, const std::string& owned) {
  const auto is_known = [&table](const std::string& name) {
    return std::ranges::any_of(table, [&name](const auto& row) { return row.ImgName == name; });
  };
  return is_known(in_use) &&
         std::ranges::all_of(SplitText(owned, "|"), [&](const auto& name) { return name.empty() || is_known(name); });
}

bool IsFront(int id) { return Tables().GetCardfrontskinTemplate().Find(id) != nullptr; }

bool IsFrontHistory(const std::string& history) {
  const auto entries = GetGotCardFontTranslate(history);
  return entries && std::ranges::all_of(*entries, IsFront, &FrontOwnership::id);
}

// A complete collection is stored as an owned skin instead.
bool IsCollection(const Texts& cards) {
  const auto is_card = [](const std::string& card) { return CardUID::Parse(card).has_value(); };
  return std::ssize(cards) < CardUID::COUNT && std::ranges::all_of(cards, is_card) &&
         std::set(cards.begin(), cards.end()).size() == cards.size();
}

bool IsDateNumber(int number) {
  constexpr int FIRST_YEAR = 1000;
  constexpr int LAST_YEAR = 9999;
  const int year = number / 10000;
  const int month = number / 100 % 100;
  const int day = number % 100;
  return year >= FIRST_YEAR && year <= LAST_YEAR && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

std::optional<std::string_view> FindThemeFault(const SyncDataTheme& theme, bool has_version) {
  const auto& [board, front, back] = theme;
  // Without a version the names are replaced as the save is applied.
  if (has_version && !AreInTable(Tables().GetBoardskinTemplate(), board.CurUseBoard, board.GotBoard)) {
    return "an unknown board";
  }
  if (has_version && !AreInTable(Tables().GetCardbackskinTemplate(), back.CurUseCardBack, back.GotCardBack)) {
    return "an unknown card back";
  }
  if (!IsStorable(board.WasClickedBoard) || !IsStorable(back.WasClickedCardBack)) return "a bad list of seen themes";
  if (!IsFront(front.CurUseCardFront) || !IsFrontHistory(front.GotFrontHistory)) return "an unknown card front";
  if (!IsCollection(front.GoldenFrontProgress) || !IsCollection(front.RoseFrontProgress)) return "a bad collection";
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> FindFault(const SyncDataInfo& save) {
  // The game takes the level from the experience at every launch, so a save of another level was never made by it.
  if (save.LevelUp.TotalExp < 0 || save.LevelUp.CurLevel != LevelUpManager::LevelAt(save.LevelUp.TotalExp)) {
    return "an impossible level";
  }
  if (save.Items.CoinCnt < 0 || save.Items.MagicCnt < 0) return "a negative balance";
  if (!IsSound(save.Games.OneCard) || !IsSound(save.Games.ThreeCard)) return "impossible statistics";
  if (!std::ranges::all_of(save.Games.AllCompleteHistory, IsRankEntry)) return "a bad top ten";
  if (!std::ranges::all_of(save.DailyChallenge.CompleteDailyChallenge, IsDateNumber) ||
      !std::ranges::all_of(save.DailyChallenge.CompleteDailyChallengeOnTime, IsDateNumber)) {
    return "an impossible date";
  }
  return FindThemeFault(save.Theme, !save.Version.empty());
}

}  // namespace solitaire
