// The scripts of the how-to-play animations: a few piles on a small table, and what a hand does with them.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

struct Lesson {
  // The order is that of LessonSlot.qml's marks.
  enum class PileKind { Foundation, Column, Stock, Waste };

  struct Card {
    int rank;
    GEnum::CardType suit;
  };

  struct Pile {
    PileKind kind;
    Vec2 place;                 // of its bottom card, in canvas pixels from the centre of the page
    std::vector<Card> cards{};  // bottom first
    int face_down = 0;          // how many of them
  };

  enum class Gesture {
    Drag,
    Refused,  // a drag that breaks a rule: the cards go back
    Tap,
    Rush,  // the cards follow one by one, with no hand
  };

  struct Step {
    Gesture gesture;
    int from;  // indices of `piles`
    int to;
    int count = 1;
  };

  // Whether the game's rules let a run (bottom first) go onto the pile. The waste takes what the stock draws.
  static bool Allows(const Pile& pile, const std::vector<Card>& run);

  std::vector<Pile> piles;
  std::vector<Step> steps;
};

inline constexpr int LESSON_COUNT = 5;
Lesson LessonOfPage(int page);

}  // namespace solitaire
