// The shapes that the cards form after a win.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

// How a figure's lines carry the cards.
enum class LineType {
  Loop,       // upright cards, evenly along closed lines, which they ride once around
  Around,     // four open arms, each with its cards a quarter turn further; the whole figure spins
  Circle,     // a card on each point, fanned like spokes; the whole figure spins
  TwoCircle,  // two such fans, the inner first, spinning against each other
};

struct WinFigure {
  using Line = std::vector<Vec2>;  // canvas pixels from the centre of the screen

  LineType lineType = LineType::Loop;
  std::vector<Line> lines;
};

namespace AutoCollectScriptable {

WinFigure FigureOf(GEnum::AutoCollectAniType type);

}  // namespace AutoCollectScriptable

}  // namespace solitaire
