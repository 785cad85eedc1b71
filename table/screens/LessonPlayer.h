// Acts out a Lesson on a page of the tutorial, over and over, with the player's own card faces and backs.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "table/screens/Lesson.h"

namespace solitaire {

class LessonPlayer final : public Component {
 public:
  LessonPlayer(const Node& page, Lesson lesson) : Component(page), lesson_(std::move(lesson)) {}

  // From the beginning. The cards are made at the first call.
  void Restart();

 private:
  using Cards = std::vector<Node>;

  void MakeCards();
  void LayOut();
  Routine Loop();
  Routine Drag(Lesson::Step step);
  Routine Tap(Lesson::Step step);
  Routine Rush(Lesson::Step step);
  Routine Reach(Cards run);
  Routine TurnUpTopCard(int pile);

  // Where the next card of the pile goes.
  Vec2 NextPlace(int pile) const;
  // Takes the top cards off a pile and raises them above all others.
  Cards Lift(int pile, int count);
  // Moves a run, and the hand too if it holds it.
  Tween Carry(const Cards& run, Vec2 place, double seconds, bool by_hand) const;
  // Carries a run to a pile, which it is part of from now on.
  Tween Put(const Cards& run, int pile, double seconds, bool by_hand);
  void ShowVerdict(Vec2 place, bool is_allowed) const;

  Lesson lesson_;
  Node table_ = Find("Table");
  Node hand_ = Find("Hand");
  Node verdict_ = Find("Verdict");
  std::vector<Cards> dealt_;  // by pile, as the lesson begins
  std::vector<Cards> piles_;
};

}  // namespace solitaire
