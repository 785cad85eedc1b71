/*
 * Holds the piles of a solitaire game and carries out moves on them. The back of a pile is its
 * top, and each card's code also carries whether it lies face up. Queries such as CheckMove and
 * IsStuck leave the board as it is; PlayMove, PlayMagicMove and TapStock change it and return a
 * MovePath, from which TakeBack can restore cards. The playing methods do not test the rules, so a
 * move has to be checked beforehand.
 */
#include "rules/Board.h"

#include <algorithm>
#include <cassert>

namespace solitaire {

using namespace GameUtils;
using GConstDefine::MAX_FOUND_NUM;
using GConstDefine::MAX_TABLE_NUM;

void Board::DealCards(CardSpan deal) {
  ClearGameCards();
  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    const size_t height = column + 1;
    // A short deal fills the columns as far as it goes; `first` must not be asked for more cards
    // than are left.
    const CardSpan cards = deal.first(std::min(height, deal.size()));
    deal = deal.subspan(cards.size());
    CardList& table = PileToChange(TablePos(column));
    table.assign(cards.begin(), cards.end());
    // Only a column of full height gets its top card turned up. Column 2, for example, needs three
    // cards.
    if (table.size() == height) table.back() = AddVisible(table.back(), true);
  }
  // Reversed, because the stock is drawn from its back: the next card of the deal has to end up on
  // top.
  PileToChange(GamePos::StockA).assign(deal.rbegin(), deal.rend());
}

const CardList& Board::Pile(GamePos pos) const {
  assert(PosOK(pos));
  return piles_[PosId(pos)];
}

BrokenRule Board::CheckMove(CardSpan run, GamePos target) const {
  if (!PosOK(target)) return BrokenRule::NoPile;
  const int top = TopCard(Pile(target));
  if (top != NO_CARD && !IsVisible(top)) return BrokenRule::FaceDownTop;
  // Only the head and length of the run are judged. The run must hold at least one card, and its
  // inner order is up to the caller.
  return Judge(target, top, run.front(), run.size());
}

std::vector<MovePath> Board::CheckMovePaths(GamePos srcPos, const CardList& moveCards) const {
  std::vector<MovePath> paths;
  if (moveCards.empty() || moveCards.front() == NO_CARD) return paths;
  if (!IsFoundationPos(srcPos) && !IsTablePos(srcPos) && !IsWastePos(srcPos)) return paths;

  const auto offer = [&](GamePos target) {
    if (CheckMove(moveCards, target) == BrokenRule::None) {
      paths.push_back({.source = srcPos, .target = target, .cards = moveCards});
    }
  };
  // Foundations are offered before columns, so they come first in the result. A card that already
  // lies on a foundation is offered to columns only.
  if (!IsFoundationPos(srcPos)) {
    for (int index = 0; index < MAX_FOUND_NUM; ++index) offer(FoundationPos(index));
  }
  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    if (TablePos(column) != srcPos) offer(TablePos(column));
  }
  return paths;
}

// Looks for a move that gets the game further, and reports a stuck board when none is left. Legal
// moves that merely shift cards about do not count, so CheckMovePaths may still find some on a
// stuck board.
bool Board::IsStuck(int drawCount) const {
  const auto takes = [this](GamePos pile, int card) { return CheckMove(CardSpan(&card, 1), pile) == BrokenRule::None; };
  const auto anyFoundationTakes = [&](int card) {
    for (int index = 0; index < MAX_FOUND_NUM; ++index) {
      if (takes(FoundationPos(index), card)) return true;
    }
    return false;
  };
  // Into an empty column only where `intoEmpty`: the last question below asks about those apart.
  const auto anyColumnTakes = [&](int card, GamePos except, int under, bool intoEmpty) {
    for (int column = 0; column < MAX_TABLE_NUM; ++column) {
      const CardList& pile = Tables()[column];
      if (TablePos(column) == except || (pile.empty() && !intoEmpty) || !takes(TablePos(column), card)) continue;
      // Leaving a face-up card of the new parent's rank behind gains nothing.
      if (under == NO_CARD || !IsVisible(under) || pile.empty() || GetCardPoint(under) != GetCardPoint(pile.back())) {
        return true;
      }
    }
    return false;
  };

  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    const CardList& pile = Tables()[column];
    if (pile.empty() || !IsVisible(pile.back())) continue;
    if (anyFoundationTakes(pile.back())) return false;
    // The face-up run on top of the column, and each card of it that could lead a move.
    size_t index = pile.size() - 1;
    // Walks down from the top while each card beneath is face up and would accept the one above
    // it. `index` ends at the deepest card that can lead the run.
    while (index > 0 && IsVisible(pile[index - 1]) &&
           Judge(TablePos(column), pile[index - 1], pile[index], 1) == BrokenRule::None) {
      --index;
    }
    for (; index < pile.size(); ++index) {
      if (anyColumnTakes(pile[index], TablePos(column), index > 0 ? pile[index - 1] : NO_CARD, false)) return false;
    }
  }

  // The top card of the waste, then each that comes out on top when the waste is drawn again.
  for (auto count = std::ssize(Waste()); count > 0; count = (count - 1) / drawCount * drawCount) {
    const int card = Waste()[count - 1];
    if (anyFoundationTakes(card) || anyColumnTakes(card, GamePos::GamePosError, NO_CARD, true)) return false;
  }
  // Cards left in the stock can still be drawn, so the board is not given up yet.
  if (!Stock().empty()) return false;

  // A card that an empty column takes, above the first of its column, at the head of a descending run to its top.
  const auto canFillEmptyColumn = [](const CardList& pile) {
    // The search below starts at the second card, so the pile must not be empty. A card at the
    // bottom is left out because moving it would fill one empty column by emptying another.
    if (pile.empty()) return false;
    const auto head =
        std::find_if(pile.begin() + 1, pile.end(), [](int card) { return IsVisible(card) && EmptyColumnTakes(card); });
    // Ranks 13, 12, 11 pass as a run, while 13, 12, 10 break at the last pair.
    const auto isBreak = [](int a, int b) { return GetCardPoint(a) != GetCardPoint(b) + 1; };
    return head != pile.end() && std::adjacent_find(head, pile.end(), isBreak) == pile.end();
  };
  return !std::ranges::any_of(Tables(), &CardList::empty) || !std::ranges::any_of(Tables(), canFillEmptyColumn);
}

MovePath Board::PlayMove(GamePos source, GamePos target, CardList cards) {
  MovePath move{.source = source, .target = target, .cards = std::move(cards)};
  CardList& from = PileToChange(source);
  RemoveCards(from, move.cards);
  AddCards(PileToChange(target), move.cards);
  // The turned card is noted in flipCard, which tells TakeBack to lay it face down again.
  if (!from.empty() && !IsVisible(from.back())) {
    from.back() = AddVisible(from.back(), true);
    move.flipCard = FLIP;
  }
  return move;
}

MovePath Board::PlayMagicMove(GamePos source, GamePos target, int card) {
  CardList& from = PileToChange(source);
  // The card may lie anywhere in the pile, face up or down, so codes are compared without their
  // visibility.
  std::erase_if(from, [card](int code) { return RemoveVisible(code) == RemoveVisible(card); });
  AddCards(PileToChange(target), CardList{AddVisible(card, true)});
  if (IsTablePos(source) && !from.empty()) from.back() = AddVisible(from.back(), true);
  return {.source = source, .target = target, .cards = {AddVisible(card, true)}};
}

void Board::TakeBack(const MovePath& move) {
  if (!PosOK(move.source) || !PosOK(move.target)) return;
  CardList& from = PileToChange(move.target);
  CardList& home = PileToChange(move.source);
  for (const int card : move.cards) {
    std::erase_if(from, [card](int code) { return RemoveVisible(code) == RemoveVisible(card); });
  }
  if (IsStockPos(move.source)) {
    // A draw is answered from the top of the stock down, so its last card goes back first.
    for (auto card = move.cards.rbegin(); card != move.cards.rend(); ++card) home.push_back(AddVisible(*card, false));
    return;
  }
  if (IsWastePos(move.source)) {
    // Serves both a card played from the waste and a turned waste. The latter's cards are stored
    // in waste order, so appending them rebuilds the pile.
    for (const int card : move.cards) home.push_back(AddVisible(card, true));
    return;
  }
  // Has to happen before the cards return, while the card that was turned up is still the top of
  // its pile.
  if (move.flipCard == FLIP && !home.empty()) home.back() = AddVisible(home.back(), false);
  home.insert(home.end(), move.cards.begin(), move.cards.end());
}

MovePath Board::TapStock(int drawCount) {
  CardList& stock = PileToChange(GamePos::StockA);
  CardList& waste = PileToChange(GamePos::WasteA);
  if (stock.empty()) {
    if (waste.empty()) return {};
    MovePath turn{.source = GamePos::WasteA, .target = GamePos::StockA};
    for (const int card : waste) turn.cards.push_back(AddVisible(card, false));
    // Reversed, so that the card drawn first in the last pass is on top again and each pass
    // repeats the same order.
    stock.assign(turn.cards.rbegin(), turn.cards.rend());
    waste.clear();
    return turn;
  }
  MovePath draw{.source = GamePos::StockA, .target = GamePos::WasteA};
  // The last draw may be short: with 2 cards left and a draw of 3, both are taken.
  while (!stock.empty() && std::ssize(draw.cards) < drawCount) {
    draw.cards.push_back(AddVisible(stock.back(), true));
    stock.pop_back();
  }
  waste.insert(waste.end(), draw.cards.begin(), draw.cards.end());
  return draw;
}

std::optional<MovePath> Board::NextChainMove() const {
  const auto from = [this](GamePos source) -> std::optional<MovePath> {
    const int card = TopCard(Pile(source));
    if (card == NO_CARD || !IsVisible(card)) return std::nullopt;
    for (int index = 0; index < MAX_FOUND_NUM; ++index) {
      // Empty foundations are skipped, so a chain only continues foundations already begun.
      // Columns are tried from the first on, and the waste last.
      if (!Founds()[index].empty() && CheckMove(CardSpan(&card, 1), FoundationPos(index)) == BrokenRule::None) {
        return MovePath{.source = source, .target = FoundationPos(index), .cards = {card}};
      }
    }
    return std::nullopt;
  };
  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    if (auto move = from(TablePos(column))) return move;
  }
  return from(GamePos::WasteA);
}

CardList Board::GetTotalStockCard() const {
  CardList stack = Stock();
  const auto tables = Tables();
  // Rows are added from the lowest up and each from right to left. Columns {a} and {b, c} add c,
  // b, a, so taking cards off the back gives a, b, c: row by row, as a deal is laid out, with the
  // stock after them.
  for (size_t row = std::ranges::max(tables, {}, &CardList::size).size(); row-- > 0;) {
    for (auto table = tables.rbegin(); table != tables.rend(); ++table) {
      if (row < table->size()) stack.push_back((*table)[row]);
    }
  }
  return stack;
}

bool Board::IsAllCollected() const {
  return Stock().empty() && Waste().empty() && std::ranges::all_of(Tables(), &CardList::empty);
}

}  // namespace solitaire
