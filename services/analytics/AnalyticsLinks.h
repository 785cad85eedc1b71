// What the analytics events tell of the game in play that only the floors above know: the deal, how it is played, and
// the player's level. Start-up provides it (startup/GameLinks.cpp), so that analytics knows none of the
// managers that answer. The draw mode and the deck come from `Contains::CurrentGame`.
#pragma once

#include "foundation/config/GEnum.h"

namespace solitaire {

class AnalyticsLinks {
 public:
  virtual ~AnalyticsLinks() = default;

  // The game controller's.
  virtual int DealId() const = 0;
  virtual GEnum::GameType GameType() const = 0;
  // Used in this deal.
  virtual int HintsUsed() const = 0;
  virtual int UndosUsed() const = 0;

  virtual int PlayerLevel() const = 0;
};

}  // namespace solitaire
