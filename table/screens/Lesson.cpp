/*
 * Holds the five scripted lessons as plain data and answers whether a move in them obeys the
 * game's rules. A builder lists the piles first and then the steps, which name piles by their
 * index in that list, so inserting or reordering a pile means renumbering the steps. Cards are
 * written bottom first, and each step starts from what the earlier ones left.
 */
#include "table/screens/Lesson.h"

#include <array>

#include "rules/Board.h"

namespace solitaire {
namespace {

using enum Lesson::Gesture;
using enum Lesson::PileKind;
using GameUtils::ACE;
using GameUtils::KING;

constexpr int JACK = static_cast<int>(GEnum::CardVariables::Jack);
constexpr int QUEEN = static_cast<int>(GEnum::CardVariables::Queen);

constexpr Lesson::Card Hearts(int rank) { return {rank, GEnum::CardType::Heart}; }
constexpr Lesson::Card Clubs(int rank) { return {rank, GEnum::CardType::Club}; }
constexpr Lesson::Card Diamonds(int rank) { return {rank, GEnum::CardType::Diamond}; }
constexpr Lesson::Card Spades(int rank) { return {rank, GEnum::CardType::Spade}; }
constexpr Lesson::Card UNSEEN = Clubs(2);  // for a card that plays no part

// The table is four piles wide, with one row of piles or two.
constexpr double TOP_ROW = 136;
constexpr double BOTTOM_ROW = -60;
constexpr double ONLY_ROW = 88;
// Centres the four columns on x 0: column 0 lies at -1.5 * 136 = -204 and column 3 at 204.
constexpr Vec2 At(int column, double row) { return {(column - 1.5) * 136, row}; }

Lesson BuildFoundations() {
  std::vector<Lesson::Card> rest;
  for (int rank = KING; rank > 3; --rank) rest.push_back(Hearts(rank));
  // Counted before the three is added: the king down to the four make 10 cards. The last tap moves
  // the three, and the rush then brings exactly these 10, the four first and the king last.
  const int rest_count = static_cast<int>(rest.size());
  rest.push_back(Hearts(3));
  return {{{Foundation, At(0, TOP_ROW)},
           {Foundation, At(1, TOP_ROW)},
           {Foundation, At(2, TOP_ROW)},
           {Foundation, At(3, TOP_ROW)},
           {Column, At(0, BOTTOM_ROW), {Spades(2), Hearts(ACE)}},
           {Column, At(1, BOTTOM_ROW), {Clubs(3), Hearts(2)}},
           {Column, At(2, BOTTOM_ROW), {Diamonds(2), Spades(ACE)}},
           {Waste, At(3, BOTTOM_ROW), rest}},
          {{Drag, 4, 0}, {Drag, 5, 0}, {Drag, 6, 1}, {Tap, 4, 1}, {Tap, 7, 0}, {Rush, 7, 0, rest_count}}};
}

// The black eight is refused on the black nine, then the red eight goes there. That bares the six
// of diamonds, which can follow once the black seven has been dragged over.
Lesson AlternateColours() {
  return {{{Column, At(0, ONLY_ROW), {UNSEEN, Spades(9)}, 1},
           {Column, At(1, ONLY_ROW), {Clubs(8)}},
           {Column, At(2, ONLY_ROW), {UNSEEN, Diamonds(6), Hearts(8)}, 2},
           {Column, At(3, ONLY_ROW), {UNSEEN, Diamonds(JACK), Clubs(7)}, 2}},
          {{Refused, 1, 0}, {Drag, 2, 0}, {Drag, 3, 0}, {Tap, 2, 0}}};
}

// The nine, eight and seven move together onto the ten of clubs. This uncovers the jack of spades,
// which then fits on the queen of diamonds.
Lesson MoveARun() {
  return {{{Column, At(0, ONLY_ROW), {UNSEEN, Diamonds(QUEEN)}, 1},
           {Column, At(1, ONLY_ROW), {UNSEEN, Spades(JACK), Hearts(9), Spades(8), Diamonds(7)}, 2},
           {Column, At(2, ONLY_ROW), {UNSEEN, Hearts(4)}, 1},
           {Column, At(3, ONLY_ROW), {UNSEEN, Clubs(10)}, 1}},
          {{Drag, 1, 3, 3}, {Drag, 1, 0}}};
}

// The nine is refused on the empty column, and the king takes it with the queen on top. The jack
// of clubs turned up by that move then goes onto the queen.
Lesson FillAnEmptyColumn() {
  return {{{Column, At(0, ONLY_ROW)},
           {Column, At(1, ONLY_ROW), {UNSEEN, Diamonds(9)}, 1},
           {Column, At(2, ONLY_ROW), {UNSEEN, Clubs(JACK), Spades(KING), Hearts(QUEEN)}, 2},
           {Column, At(3, ONLY_ROW), {UNSEEN, UNSEEN, Spades(5)}, 2}},
          {{Refused, 1, 0}, {Drag, 2, 0, 2}, {Tap, 2, 0}}};
}

// The stock is drawn from its back, so the four of clubs comes first and the nine of diamonds
// second. The nine leaves for the ten of spades, the next draw is the five of spades, and that
// goes onto the red six. The four stays in the waste.
Lesson DrawFromTheStock() {
  return {{{Stock, At(3, TOP_ROW), {UNSEEN, Spades(5), Diamonds(9), Clubs(4)}, 4},
           {Waste, At(2, TOP_ROW)},
           {Column, At(0, BOTTOM_ROW), {Clubs(KING)}},
           {Column, At(1, BOTTOM_ROW), {UNSEEN, Spades(10)}, 1},
           {Column, At(2, BOTTOM_ROW), {UNSEEN, Hearts(6)}, 1},
           {Column, At(3, BOTTOM_ROW), {UNSEEN, Diamonds(2)}, 1}},
          {{Tap, 0, 1}, {Tap, 0, 1}, {Drag, 1, 3}, {Tap, 0, 1}, {Drag, 1, 4}}};
}

int Code(Lesson::Card card) { return GameUtils::GetCard(card.rank, static_cast<int>(card.suit)); }

}  // namespace

bool Lesson::Allows(const Pile& pile, const std::vector<Card>& run) {
  if (pile.kind == Waste) return true;
  if (pile.kind == Stock || run.empty()) return false;
  // One foundation and one column stand in for all of their kind, as a lesson's pile has no table
  // position of its own.
  const GamePos target = pile.kind == Foundation ? GamePos::FoundA : GamePos::TableA;
  const int top = pile.cards.empty() ? NO_CARD : Code(pile.cards.back());
  return Board::Judge(target, top, Code(run.front()), run.size()) == BrokenRule::None;
}

// `page` counts from 0 to 4; at() throws for anything else. The lesson is built anew on each call.
Lesson LessonOfPage(int page) {
  constexpr std::array<Lesson (*)(), LESSON_COUNT> LESSONS = {BuildFoundations, AlternateColours, MoveARun,
                                                              FillAnEmptyColumn, DrawFromTheStock};
  return LESSONS.at(page)();
}

}  // namespace solitaire
