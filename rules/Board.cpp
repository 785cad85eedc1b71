#include "rules/Board.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace solitaire {

using namespace GameUtils;
using GConstDefine::MAX_FOUND_NUM;
using GConstDefine::MAX_TABLE_NUM;

void Board::DealCards(CardSpan deal) {
  ClearGameCards();
  for (size_t column = 0; column < Tables.size(); ++column) {
    const size_t height = column + 1;
    const CardSpan cards = deal.first(std::min(height, deal.size()));
    deal = deal.subspan(cards.size());
    CardList& table = Tables[column];
    table.assign(cards.begin(), cards.end());
    if (table.size() == height) table.back() = AddVisible(table.back(), true);
  }
  Stock.assign(deal.rbegin(), deal.rend());
}

const CardList& Board::Pile(GamePos pos) const {
  assert(PosOK(pos));
  if (IsFoundationPos(pos)) return Founds[FoundationIndex(pos)];
  if (IsTablePos(pos)) return Tables[TableIndex(pos)];
  return IsStockPos(pos) ? Stock : Waste;
}

CardList& Board::Pile(GamePos pos) { return const_cast<CardList&>(std::as_const(*this).Pile(pos)); }

void Board::UpdateList(GamePos pos, CardSpan codes) {
  if (PosOK(pos)) Pile(pos) = CardList(codes.begin(), codes.end());
}

std::vector<MovePath> Board::CheckMovePaths(GamePos srcPos, const CardList& moveCards) const {
  std::vector<MovePath> paths;
  if (moveCards.empty() || moveCards.front() == NO_CARD) return paths;
  if (!IsFoundationPos(srcPos) && !IsTablePos(srcPos) && !IsWastePos(srcPos)) return paths;

  const auto offer = [&](GamePos target) { paths.push_back({.source = srcPos, .target = target, .cards = moveCards}); };
  if (moveCards.size() == 1 && !IsFoundationPos(srcPos)) {
    for (int index = 0; index < MAX_FOUND_NUM; ++index) {
      if (IsFoundationAdd(Founds[index], moveCards.front())) offer(FoundationPos(index));
    }
  }
  for (int column = 0; column < MAX_TABLE_NUM; ++column) {
    if (TablePos(column) != srcPos && IsTableAdd(Tables[column], moveCards)) offer(TablePos(column));
  }
  return paths;
}

MovePath Board::PlayMove(GamePos source, GamePos target, CardList cards) {
  MovePath move{.source = source, .target = target, .cards = std::move(cards)};
  CardList& from = Pile(source);
  RemoveCards(from, move.cards);
  AddCards(Pile(target), move.cards);
  if (!from.empty() && !IsVisible(from.back())) {
    from.back() = AddVisible(from.back(), true);
    move.flipCard = FLIP;
  }
  return move;
}

MovePath Board::PlayMagicMove(GamePos source, GamePos target, int card) {
  CardList& from = Pile(source);
  std::erase_if(from, [card](int code) { return RemoveVisible(code) == RemoveVisible(card); });
  AddCards(Pile(target), CardList{AddVisible(card, true)});
  if (IsTablePos(source) && !from.empty()) from.back() = AddVisible(from.back(), true);
  return {.source = source, .target = target, .cards = {AddVisible(card, true)}};
}

void Board::TakeBack(const MovePath& move) {
  if (!PosOK(move.source) || !PosOK(move.target)) return;
  CardList& from = Pile(move.target);
  CardList& home = Pile(move.source);
  for (const int card : move.cards) {
    std::erase_if(from, [card](int code) { return RemoveVisible(code) == RemoveVisible(card); });
  }
  if (IsStockPos(move.source)) {
    // A draw is answered from the top of the stock down, so its last card goes back first.
    for (auto card = move.cards.rbegin(); card != move.cards.rend(); ++card) home.push_back(AddVisible(*card, false));
    return;
  }
  if (IsWastePos(move.source)) {
    for (const int card : move.cards) home.push_back(AddVisible(card, true));
    return;
  }
  if (move.flipCard == FLIP && !home.empty()) home.back() = AddVisible(home.back(), false);
  home.insert(home.end(), move.cards.begin(), move.cards.end());
}

MovePath Board::TapStock(int drawCount) {
  if (Stock.empty()) {
    if (Waste.empty()) return {};
    MovePath turn{.source = GamePos::WasteA, .target = GamePos::StockA};
    for (const int card : Waste) turn.cards.push_back(AddVisible(card, false));
    Stock.assign(turn.cards.rbegin(), turn.cards.rend());
    Waste.clear();
    return turn;
  }
  MovePath draw{.source = GamePos::StockA, .target = GamePos::WasteA};
  while (!Stock.empty() && std::ssize(draw.cards) < drawCount) {
    draw.cards.push_back(AddVisible(Stock.back(), true));
    Stock.pop_back();
  }
  Waste.insert(Waste.end(), draw.cards.begin(), draw.cards.end());
  return draw;
}

std::optional<MovePath> Board::NextChainMove() const {
  const auto from = [this](GamePos source) -> std::optional<MovePath> {
    const int card = TopCard(Pile(source));
    if (card == NO_CARD || !IsVisible(card)) return std::nullopt;
    for (int index = 0; index < MAX_FOUND_NUM; ++index) {
      if (!Founds[index].empty() && IsFoundationAdd(Founds[index], card)) {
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
  CardList stack = Stock;
  for (size_t row = std::ranges::max(Tables, {}, &CardList::size).size(); row-- > 0;) {
    for (auto table = Tables.rbegin(); table != Tables.rend(); ++table) {
      if (row < table->size()) stack.push_back((*table)[row]);
    }
  }
  return stack;
}

bool Board::IsAllCollected() const {
  return Stock.empty() && Waste.empty() && std::ranges::all_of(Tables, &CardList::empty);
}

}  // namespace solitaire
