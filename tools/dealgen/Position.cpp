/*
 * Lists, plays and describes the moves of the solver's board. AppendMoves collects candidates from
 * the columns, the talon and the foundations, sorts them, and may cut them down to a single
 * harmless one. Play carries a move out and then sends up what follows by itself, while Key
 * condenses a position into a number for comparison. MovedCard and Describe read the board as it
 * is before the move, so they must come before Play.
 */
#include "tools/dealgen/Position.h"

#include <algorithm>
#include <bitset>

#include "tools/dealgen/SplitMix.h"

namespace solitaire::dealgen {
namespace {

using From = Position::Move::From;
constexpr uint8_t TO_FOUNDATION = Position::Move::TO_FOUNDATION;

// The kinds of move, most promising first. The gaps leave room to order the moves of one kind.
enum Order {
  // UNCOVER is lowered by the face-down cards and FROM_TALON raised by the taps, at most 24, so
  // the kinds never overlap.
  UNCOVER = 100,
  COLUMN_UP = 200,
  EMPTY_A_COLUMN = 300,
  FROM_TALON = 400,
  SPLIT_A_RUN = 500,
  FOUNDATION_DOWN = 600,
};

uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

}  // namespace

// The game's suits count from 1, the ones here from 0.
Position::Card Position::FromCode(int code) {
  return Card{Byte(GameUtils::GetCardPoint(code)), Byte(GameUtils::GetCardColor(code) - 1)};
}

bool Position::ColumnTakes(int card, int top) {
  Column column{};
  if (top != NO_CARD) column.cards[column.size++] = FromCode(top);
  return Fits(FromCode(card), column);
}

bool Position::FoundationTakes(int card, int top) {
  if (top == NO_CARD) return Follows(FromCode(card), 0);
  return FromCode(top).suit == FromCode(card).suit && Follows(FromCode(card), FromCode(top).rank);
}

Position::Position(CardSpan deal, int drawCount) : drawCount_(Byte(drawCount)) {
  size_t dealt = 0;
  // Captures by reference, so the copies that the algorithms make go on counting in the same
  // `dealt`. The columns take 28 cards, one column after the other, and the talon the other 24.
  const auto next = [&] { return FromCode(deal[dealt++]); };
  for (int index = 0; index < COLUMNS; ++index) {
    Column& column = columns_[index];
    column.hidden = Byte(index);
    column.size = Byte(index + 1);
    std::generate_n(column.cards.begin(), column.size, next);
  }
  std::ranges::generate(talon_, next);
}

bool Position::IsWon() const {
  return std::ranges::all_of(foundation_, [](int rank) { return rank == KING; });
}

uint64_t Position::Key() const {
  // The talon's cards are the ones that lie nowhere else, so only its split into waste and stock counts.
  const bool inStepWithDraws = wasteSize_ % drawCount_ == 0 || wasteSize_ == talonSize_;
  // With three drawn from a talon of 10, wastes of 0, 3, 6, 9 and 10 lead to one another by taps
  // and share the 0. A waste of 5 also brings up 5 and 8, so it counts as itself.
  uint64_t rest = inStepWithDraws ? 0 : wasteSize_;
  for (const int rank : foundation_) rest = rest * (KING + 1) + rank;

  // Inverting sets the high bits, which the number of a column never reaches.
  uint64_t key = SplitMix::Mix(~rest);
  for (int index = 0; index < COLUMNS; ++index) {
    const Column& column = columns_[index];
    if (column.size == 0) continue;
    // Face-down cards tie a column to its place: column 3 with 2 of them gives 3 * 7 + 2 = 23. An
    // open column gets 0 and may stand anywhere.
    uint64_t bits = column.hidden == 0 ? 0 : index * COLUMNS + column.hidden;
    bits = bits * (KING + 1) + column.Top().rank;
    // Ranks fall by one along a run, so the top rank and the suits name every face-up card.
    for (int place = column.hidden; place < column.size; ++place) bits = bits * SUITS + column.cards[place].suit;
    // A sum does not depend on the order of the columns.
    key += SplitMix::Mix(bits * column.cards.size() + column.size - 1);
  }
  return key;
}

Position::Card Position::MovedCard(const Move& move) const {
  if (move.from == From::Talon) return talon_[move.source];
  if (move.from == From::Foundation) return FoundationTop(move.source);
  const Column& column = columns_[move.source];
  // The deepest card of the run, the one that has to fit the target.
  return column.cards[column.size - move.count];
}

Position::Card Position::FoundationTop(int suit) const { return {foundation_[suit], Byte(suit)}; }

// Whether a card that could be built on this one is still in play. Aces never need building on anything.
bool Position::IsNeededOnTable(Card card) const {
  // Suits alternate in colour, so one and three steps on are the two of the other colour. A red 6
  // is needed until both black foundations have reached 5.
  const int otherColor = std::min(foundation_[(card.suit + 1) % SUITS], foundation_[(card.suit + 3) % SUITS]);
  return card.rank > ACE + 1 && otherColor < card.rank - 1;
}

int Position::FirstEmptyColumn() const {
  // Gives COLUMNS when no column is empty.
  return static_cast<int>(std::ranges::find(columns_, 0, &Column::size) - columns_.begin());
}

// Whether a move to a foundation gives nothing up: neither it nor the chain that it starts takes a card that is still
// needed, or shifts the groups of three in the talon.
bool Position::IsHarmless(const Move& move) const {
  if (IsNeededOnTable(MovedCard(move))) return false;
  Position after = *this;
  after.Play(move);
  if (drawCount_ != DRAW_ONE && after.talonSize_ != talonSize_) return false;
  for (int suit = 0; suit < SUITS; ++suit) {
    // The top card of each suit is enough to look at: if it is not needed, the lower ones are not
    // either.
    if (after.foundation_[suit] != foundation_[suit] && after.IsNeededOnTable(after.FoundationTop(suit))) return false;
  }
  return true;
}

void Position::AppendMoves(std::vector<Move>& moves) const {
  // The caller's earlier moves stay untouched; sorting and cutting begin here.
  const auto first = std::ssize(moves);
  for (int source = 0; source < COLUMNS; ++source) AppendColumnMoves(source, moves);
  AppendTalonMoves(moves);
  for (int suit = 0; suit < SUITS; ++suit) {
    if (IsNeededOnTable(FoundationTop(suit))) {
      AppendOntoColumns({.from = From::Foundation, .source = Byte(suit), .order = FOUNDATION_DOWN}, moves);
    }
  }

  // The sort is stable so that the same deal gets the same solution everywhere.
  std::ranges::stable_sort(moves.begin() + first, moves.end(), {}, &Move::order);

  // A harmless move needs no alternative, unless it is many taps away.
  const auto harmless = std::find_if(moves.begin() + first, moves.end(), [this](const Move& move) {
    return move.target == TO_FOUNDATION && move.taps == 0 && IsHarmless(move);
  });
  if (harmless != moves.end()) {
    moves[first] = *harmless;
    moves.resize(first + 1);
  }
}

void Position::AppendColumnMoves(int source, std::vector<Move>& moves) const {
  const Column& column = columns_[source];
  if (column.size == 0) return;
  const int faceUp = column.size - column.hidden;
  // More face-down cards give a lower number: 94 for six of them, 99 for one.
  const int uncover = UNCOVER - column.hidden;
  const auto run = [&](int count, int order) {
    return Move{
        .from = From::Column, .source = Byte(source), .target = TO_FOUNDATION, .count = Byte(count), .order = order};
  };

  if (FitsFoundation(column.Top())) moves.push_back(run(1, faceUp == 1 && column.hidden > 0 ? uncover : COLUMN_UP));

  if (column.hidden > 0) {
    AppendOntoColumns(run(faceUp, uncover), moves);
  } else if (FirstEmptyColumn() == COLUMNS) {
    // Moving an open column whole gains just the empty place, so it is tried only while there is
    // none.
    AppendOntoColumns(run(faceUp, EMPTY_A_COLUMN), moves);
  }

  // Part of a run only trades one parent for its twin, which helps when the one left behind can then go up.
  for (int count = 1; count < faceUp; ++count) {
    if (FitsFoundation(column.cards[column.size - count - 1])) AppendOntoColumns(run(count, SPLIT_A_RUN), moves);
  }
}

void Position::AppendTalonMoves(std::vector<Move>& moves) const {
  std::bitset<TALON_SIZE + 1> seen;
  int taps = 0;
  // Taps through the talon until a waste size comes round again. From 6 of 7 cards, drawing three,
  // it visits 6, 7, 0 and 3 with 0 to 3 taps; the empty waste offers no card, but its tap counts.
  for (int waste = wasteSize_; !seen[waste]; waste = WasteAfterTap(waste), ++taps) {
    seen[waste] = true;
    if (waste == 0) continue;
    const Move move{.from = From::Talon,
                    .source = Byte(waste - 1),
                    .target = TO_FOUNDATION,
                    .taps = Byte(taps),
                    .order = FROM_TALON + taps};
    if (FitsFoundation(MovedCard(move))) moves.push_back(move);
    AppendOntoColumns(move, moves);
  }
}

void Position::AppendOntoColumns(Move move, std::vector<Move>& moves) const {
  const Card card = MovedCard(move);
  const int firstEmpty = FirstEmptyColumn();
  // A run never fits its own column, whose top card ranks no higher than the run's first.
  for (move.target = 0; move.target < COLUMNS; ++move.target) {
    // Empty columns are all alike, so the first stands for them all.
    const Column& column = columns_[move.target];
    if ((column.size > 0 || move.target == firstEmpty) && Fits(card, column)) moves.push_back(move);
  }
}

int Position::WasteAfterTap(int waste) const {
  // The last draw may bring fewer cards, and the tap after it turns the waste over.
  return waste == talonSize_ ? 0 : std::min<int>(waste + drawCount_, talonSize_);
}

void Position::TakeFromColumn(int source, int count) {
  Column& column = columns_[source];
  column.size = Byte(column.size - count);
  // With no face-up card left, the next one turns over: taking 1 of 4 cards with 3 hidden leaves 3
  // with 2 hidden.
  if (column.hidden > 0 && column.hidden == column.size) --column.hidden;
}

void Position::TakeFromTalon(int place) {
  std::copy(talon_.begin() + place + 1, talon_.begin() + talonSize_, talon_.begin() + place);
  --talonSize_;
  // This also carries out the move's taps: what lay before the card is now the waste, the rest the
  // stock.
  wasteSize_ = Byte(place);
}

void Position::Play(const Move& move) {
  // Copied first, because taking the card away changes the place it is read from.
  const Card card = MovedCard(move);
  if (move.target != TO_FOUNDATION) {
    // Only runs from a column are longer than one card, and they are copied before the source
    // shrinks.
    const Card* run = move.count == 1 ? &card : &columns_[move.source].cards[columns_[move.source].size - move.count];
    Column& target = columns_[move.target];
    std::copy_n(run, move.count, target.cards.begin() + target.size);
    target.size = Byte(target.size + move.count);
  }

  if (move.from == From::Column) TakeFromColumn(move.source, move.count);
  if (move.from == From::Talon) TakeFromTalon(move.source);
  if (move.from == From::Foundation) --foundation_[move.source];

  if (move.target == TO_FOUNDATION) {
    if (card.rank == ACE) pileOfSuit_[card.suit] = pilesStarted_++;
    ++foundation_[card.suit];
    while (PlayChainCard()) {
    }
  }
}

// Sends up at most one card, columns from the left before the waste, and tells whether it did, so
// Play repeats it. Aces stay, since Play is what gives their suit a pile.
bool Position::PlayChainCard() {
  const auto goesUp = [this](Card card) {
    if (card.rank == ACE || !FitsFoundation(card)) return false;
    // The foundation already counts the card here, so the caller has to take it from its place at
    // once.
    ++foundation_[card.suit];
    return true;
  };
  for (int source = 0; source < COLUMNS; ++source) {
    if (columns_[source].size > 0 && goesUp(columns_[source].Top())) {
      TakeFromColumn(source, 1);
      return true;
    }
  }
  if (wasteSize_ == 0 || !goesUp(talon_[wasteSize_ - 1])) return false;
  TakeFromTalon(wasteSize_ - 1);
  return true;
}

void Position::Describe(const Move& move, Solution& solution) const {
  solution.insert(solution.end(), move.taps, Action::TapStock());
  const Card card = MovedCard(move);
  // An ace goes to the pile that Play will give it next, another card to the pile its suit already
  // has.
  const GamePos foundation = GameUtils::FoundationPos(card.rank == ACE ? pilesStarted_ : pileOfSuit_[card.suit]);
  solution.push_back({.card = GameUtils::GetCard(card.rank, card.suit + 1),
                      .target = move.target == TO_FOUNDATION ? foundation : GameUtils::TablePos(move.target)});
}

}  // namespace solitaire::dealgen
