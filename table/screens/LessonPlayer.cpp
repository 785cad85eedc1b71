/*
 * Plays a lesson as an endless loop of tweens. The card nodes are made once and kept in `dealt_`
 * in their starting order, while `piles_` records where they are at the moment and is refilled
 * from `dealt_` at the start of each round. A step lifts cards out of one pile, moves them with or
 * without the hand and puts them into another. `piles_` changes before the movement is shown, so
 * places are computed from it and not from where the nodes happen to be.
 */
#include "table/screens/LessonPlayer.h"

#include "engine/scene/ResourceKit.h"
#include "progression/themes/CardFrontItem.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire {
namespace {

constexpr double FACE_UP_STEP = 46;
constexpr double FACE_DOWN_STEP = 16;
constexpr Vec2 HAND_REST = {150, -190};
constexpr Vec2 HOVER = {22, -10};          // how far off its place a refused card is held
constexpr Vec2 VERDICT_OFFSET = {50, 72};  // a card's top right corner

constexpr double FADE_SECONDS = 0.25;
constexpr double REACH_SECONDS = 0.45;
constexpr double PRESS_SECONDS = 0.2;
constexpr double DRAG_SECONDS = 0.7;
constexpr double FLY_SECONDS = 0.3;
constexpr double RUSH_SECONDS = 0.2;
constexpr double HALF_TURN_SECONDS = 0.12;
constexpr double REFUSAL_SECONDS = 0.9;
constexpr double PAUSE_SECONDS = 0.35;
constexpr double RESULT_SECONDS = 1.6;

// From a card's centre, where the hand hides no rank or suit. In a run only the card's top strip can be held.
Vec2 GripOn(const std::vector<Node>& run) { return run.size() == 1 ? Vec2{16, -16} : Vec2{4, 42}; }

bool IsFaceUp(const Node& card) { return card.GetBool("faceUp"); }

}  // namespace

void LessonPlayer::Restart() {
  if (dealt_.empty()) MakeCards();
  // The old loop has to end before a new one starts, or two would move the same cards.
  EndAll();
  StartRoutine(Loop());
}

void LessonPlayer::MakeCards() {
  const ThemeManager& themes = ThemeManager::Instance();
  for (const Lesson::Pile& pile : lesson_.piles) {
    const Node slot = Resources().Instantiate("LessonSlot", table_);
    slot.Set("kind", static_cast<int>(pile.kind));
    slot.SetLocalPosition(pile.place);

    Cards& cards = dealt_.emplace_back();
    for (const Lesson::Card& which : pile.cards) {
      // The order of the lesson's piles and cards is kept, because LayOut pairs `dealt_` with
      // `lesson_.piles` by index.
      const Node& card = cards.emplace_back(Resources().Instantiate("LessonCard", table_));
      card.Set("back", themes.GetCurCardBackImg());
      CardBaseData face;
      themes.GetCurCardBaseData(which.suit, static_cast<GEnum::CardVariables>(which.rank), face);
      card.Find("Face").Add<CardFrontItem>().RefreshCardUI(face);
    }
  }
}

void LessonPlayer::LayOut() {
  piles_.assign(dealt_.size(), {});
  for (int pile = 0; pile < std::ssize(dealt_); ++pile) {
    for (const Node& card : dealt_[pile]) {
      // The number of cards already laid is this card's own index: with two face down, indices 0
      // and 1 are hidden and 2 is shown.
      card.Set("faceUp", std::ssize(piles_[pile]) >= lesson_.piles[pile].face_down);
      // A restart in the middle of a turn can leave a card squeezed to a sliver.
      card.SetScale(1);
      card.SetLocalPosition(NextPlace(pile));
      card.SetAsLastSibling();
      // Added only after it is placed, or the card would count itself and lie one step too low.
      piles_[pile].push_back(card);
    }
  }
  hand_.SetLocalPosition(HAND_REST);
  hand_.Set("pressed", false);
  hand_.SetAlpha(0);
}

// Every tween here is part of a sequence of this component, so a restart ends them all.
Routine LessonPlayer::Loop() {
  for (;;) {
    LayOut();
    co_await Sequence(*this).Then(table_.FadeTo(1, FADE_SECONDS)).Wait(PAUSE_SECONDS);
    for (const Lesson::Step& step : lesson_.steps) {
      if (step.gesture == Lesson::Gesture::Tap) {
        co_await Tap(step);
      } else if (step.gesture == Lesson::Gesture::Rush) {
        co_await Rush(step);
      } else {
        co_await Drag(step);
      }
      // A drag that was refused has put its card back face up by now, so nothing turns then.
      if (lesson_.piles[step.from].kind == Lesson::PileKind::Column) co_await TurnUpTopCard(step.from);
      co_await Seconds(PAUSE_SECONDS);
    }
    co_await Sequence(*this)
        .Then(hand_.FadeTo(0, FADE_SECONDS))
        .Wait(RESULT_SECONDS)
        .Then(table_.FadeTo(0, FADE_SECONDS));
  }
}

Routine LessonPlayer::Drag(Lesson::Step step) {
  const Cards run = Lift(step.from, step.count);
  // Read before Put adds the run to the target. Afterwards it would give the place below the run,
  // and the verdict would appear there.
  const Vec2 place = NextPlace(step.to);
  co_await Reach(run);
  if (step.gesture == Lesson::Gesture::Refused) {
    co_await Carry(run, place + HOVER, DRAG_SECONDS, true);
    ShowVerdict(place + HOVER, false);
    co_await Seconds(REFUSAL_SECONDS);
    hand_.Set("pressed", false);
    // Lift has already shortened the source pile, so its next place is exactly where the run came
    // from.
    co_await Put(run, step.from, FLY_SECONDS, false);
  } else {
    co_await Put(run, step.to, DRAG_SECONDS, true);
    hand_.Set("pressed", false);
    ShowVerdict(place, true);
  }
}

Routine LessonPlayer::Tap(Lesson::Step step) {
  const Cards run = Lift(step.from, step.count);
  co_await Reach(run);
  hand_.Set("pressed", false);
  co_await Put(run, step.to, FLY_SECONDS, false);
  // A card drawn from the stock lands face down and is turned on the waste. One that is already
  // face up is left alone.
  co_await TurnUpTopCard(step.to);
}

Routine LessonPlayer::Rush(Lesson::Step step) {
  // Not awaited: the hand fades while the first card is already flying.
  Sequence(*this).Then(hand_.FadeTo(0, FADE_SECONDS));
  for (int card = 0; card < step.count; ++card) {
    const Cards run = Lift(step.from, 1);
    co_await Put(run, step.to, RUSH_SECONDS, false);
  }
  ShowVerdict(NextPlace(step.to), true);
}

// Taken by value, so the coroutine holds its own copy of the run while it is suspended. The run
// must have a first card, which the hand aims for.
Routine LessonPlayer::Reach(Cards run) {
  const Tween move =
      hand_.LocalMoveTo(run.front().LocalPosition() + GripOn(run), REACH_SECONDS).SetEase(Ease::InOutQuad);
  co_await Sequence(*this).Then(move).With(hand_.FadeTo(1, FADE_SECONDS));
  hand_.Set("pressed", true);
  co_await Seconds(PRESS_SECONDS);
}

// Squeezes the card to no width, switches its face while nothing of it can be seen, and widens it
// again.
Routine LessonPlayer::TurnUpTopCard(int pile) {
  if (piles_[pile].empty() || IsFaceUp(piles_[pile].back())) co_return;
  const Node card = piles_[pile].back();
  co_await Sequence(*this).Then(card.ScaleTo({0, 1}, HALF_TURN_SECONDS).SetEase(Ease::InQuad));
  card.Set("faceUp", true);
  co_await Sequence(*this).Then(card.ScaleTo(1, HALF_TURN_SECONDS));
}

Vec2 LessonPlayer::NextPlace(int pile) const {
  Vec2 place = lesson_.piles[pile].place;
  if (lesson_.piles[pile].kind != Lesson::PileKind::Column) return place;
  // Only columns fan out, by the state of the cards in them: at y 88, one hidden and one shown
  // card put the next at 88 - 16 - 46 = 26.
  for (const Node& card : piles_[pile]) place.y -= IsFaceUp(card) ? FACE_UP_STEP : FACE_DOWN_STEP;
  return place;
}

// `count` must not exceed the size of the pile. The run is copied before the pile shrinks.
LessonPlayer::Cards LessonPlayer::Lift(int pile, int count) {
  Cards& cards = piles_[pile];
  Cards run(cards.end() - count, cards.end());
  cards.resize(cards.size() - run.size());
  // Raised from the bottom card up, so the run still overlaps in the right order while it lies
  // over the other piles.
  for (const Node& card : run) card.SetAsLastSibling();
  return run;
}

Tween LessonPlayer::Carry(const Cards& run, Vec2 place, double seconds, bool by_hand) const {
  Sequence together(*this);
  // The hand's target is set before the loop below starts to lower `place`, so it follows the
  // first card of the run.
  if (by_hand) together.With(hand_.LocalMoveTo(place + GripOn(run), seconds).SetEase(Ease::InOutQuad));
  for (const Node& card : run) {
    together.With(card.LocalMoveTo(place, seconds).SetEase(Ease::InOutQuad));
    // A run travels as if face up throughout: three cards bound for y 0 end at 0, -46 and -92.
    place.y -= FACE_UP_STEP;
  }
  return together;
}

// The cards belong to the target as soon as this returns, though the tween has still to play. The
// place is worked out before they are inserted, since they would otherwise be counted in it.
Tween LessonPlayer::Put(const Cards& run, int pile, double seconds, bool by_hand) {
  const Vec2 place = NextPlace(pile);
  piles_[pile].insert(piles_[pile].end(), run.begin(), run.end());
  return Carry(run, place, seconds, by_hand);
}

void LessonPlayer::ShowVerdict(Vec2 place, bool is_allowed) const {
  verdict_.Set("isAllowed", is_allowed);
  verdict_.SetLocalPosition(place + VERDICT_OFFSET);
  verdict_.Play("Pop");
}

}  // namespace solitaire
