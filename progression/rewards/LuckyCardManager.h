// Decides when the day's lucky card opens, by counting draws from the stock.
#pragma once

#include "engine/core/Singleton.h"
#include "foundation/prefs/Contains.h"

namespace solitaire {

class LuckyCardManager final : public Singleton<LuckyCardManager> {
 public:
  static constexpr int CARDS_PER_DAY = 3;

  // Counts a draw. True when that has just opened today's lucky card.
  bool AddFlipUnuseCardTime();
  static bool IsShowFlipCardIcon() {
    return Contains::IsOpeningFlipCard.Get() && Contains::FlipCardCountsByDay.Get() < CARDS_PER_DAY;
  }

 private:
  int draws_ = 0;  // in this run
};

}  // namespace solitaire
