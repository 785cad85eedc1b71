/*
 * Lists where cards lie once per search, then tries target piles against those lists in order of
 * preference and returns the first pairing that the board's own move check accepts. The board is
 * only read, so carrying out the returned move is left to the caller. The order of the lists and
 * of the targets is the whole ranking; no candidate is scored.
 */
#include "rules/MagicSearch.h"

#include <algorithm>
#include <functional>

namespace solitaire {
namespace {

using namespace GameUtils;
using GConstDefine::MAX_TABLE_NUM;

// Where a card lies.
struct Place {
  GamePos pile;
  size_t index;
};
using Places = std::vector<Place>;

// The scan order settles ties: the lowest column number wins, and within a column the card with
// the lowest index.
Places ColumnCards(const Board& board, bool faceUp) {
  Places places;
  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    for (size_t index = 0; index < board.Tables()[column].size(); ++index) {
      if (IsVisible(board.Tables()[column][index]) == faceUp) places.push_back({TablePos(column), index});
    }
  }
  return places;
}

Places WasteAndStockCards(const Board& board) {
  Places places;
  for (const GamePos pile : {GamePos::WasteA, GamePos::StockA}) {
    for (size_t index = 0; index < board.Pile(pile).size(); ++index) places.push_back({pile, index});
  }
  return places;
}

// The columns that could take a card, highest top card first.
std::vector<GamePos> TargetColumns(const Board& board) {
  std::vector<GamePos> targets;
  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    // Nothing goes on an ace. An empty column must not pass this test either, because the sort
    // below calls back() on each pile kept.
    if (GetCardPoint(TopCard(board.Tables()[column])) > ACE) targets.push_back(TablePos(column));
  }
  std::ranges::sort(targets, std::greater(), [&](GamePos pos) { return board.Pile(pos).back(); });
  return targets;
}

// A waste or stock card is logged by its pile alone, and a column card moved to a column not at
// all. Positions count from 1, so index 0 reads as card 1.
std::vector<std::string> LogLines(Place place, int card, int parent, bool toTable) {
  if (IsWastePos(place.pile)) return {"来自于waste"};
  if (IsStockPos(place.pile)) return {"来自于stock"};
  if (toTable) return {};
  return {GetCardName(parent, true) + "第" + std::to_string(TableIndex(place.pile) + 1) + "列，第" +
              std::to_string(place.index + 1) + "张：" + GetCardName(card, true),
          "来自于play"};
}

std::optional<MagicMove> FirstThatFits(const Board& board, const Places& places, GamePos target) {
  const bool toTable = IsTablePos(target);
  const int parent = TopCard(board.Pile(target));
  for (const Place place : places) {
    const int card = board.Pile(place.pile)[place.index];
    // Only the card and the target are passed, so cards lying on top of it do not count against
    // it.
    if (board.CheckMove(CardSpan(&card, 1), target) != BrokenRule::None) continue;
    return MagicMove{.path = {.From = {.Source = place.pile, .MoveCards = {card}}, .Target = target},
                     .toTable = toTable,
                     .logLines = LogLines(place, card, parent, toTable)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<MagicMove> FindMagicMove(const Board& board) {
  const Places faceDown = ColumnCards(board, false);
  const Places undealt = WasteAndStockCards(board);
  const Places faceUp = ColumnCards(board, true);

  const std::vector<GamePos> columns = TargetColumns(board);
  // The source group is the outer loop: a face-down card that fits the last column in the list
  // still beats a waste card that fits the first.
  for (const Places* places : {&faceDown, &undealt}) {
    for (const GamePos column : columns) {
      if (auto move = FirstThatFits(board, *places, column)) return move;
    }
  }

  const auto founds = board.Founds();
  // The first of equals is taken: with sizes 3, 1, 1, 4 the second foundation is chosen. The
  // others are not tried, even if no card fits this one.
  const auto shortest = std::ranges::min_element(founds, {}, &CardList::size);
  const GamePos foundation = FoundationPos(static_cast<int>(shortest - founds.begin()));
  for (const Places* places : {&faceDown, &undealt, &faceUp}) {
    if (auto move = FirstThatFits(board, *places, foundation)) return move;
  }
  return std::nullopt;
}

}  // namespace solitaire
