// The records of one move: as the rules offer it, and as the undo history keeps it.
#pragma once

#include "rules/GameUtils.h"

namespace solitaire {

// The values of a `flipCard` field.
inline constexpr int NO_FLIP = -1;
inline constexpr int FLIP = 1;

struct MovePath {
  GamePos source = GamePos::GamePosError;
  GamePos target = GamePos::GamePosError;
  int flipCard = NO_FLIP;  // FLIP when the move left a face-down card on top of its source column
  CardList cards;          // bottom first, with their face-up bits

  bool Empty() const { return *this == MovePath(); }
  bool operator==(const MovePath&) const = default;
};

// One entry of the undo history.
struct History {
  MovePath path;
};

}  // namespace solitaire
