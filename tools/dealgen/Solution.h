// A win, written down as what the player does. The moves that the foundation chain makes by itself are left out.
#pragma once

#include <vector>

#include "rules/GameUtils.h"

namespace solitaire::dealgen {

// A drag of a card (its plain code) onto a pile, or a tap on the stock.
struct Action {
  int card = NO_CARD;
  GamePos target = GamePos::StockA;

  static Action TapStock() { return {}; }
  bool IsStockTap() const { return card == NO_CARD; }
};

using Solution = std::vector<Action>;

inline constexpr int DRAW_ONE = 1;
inline constexpr int DRAW_THREE = GConstDefine::MAX_FLIP_CARD_COUNT;

}  // namespace solitaire::dealgen
