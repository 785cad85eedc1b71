// How often a unit has been asked for again, and the pending attempt. The plug-in does its own retrying, so the game
// keeps none of these.
#pragma once

#include <string>

#include "engine/core/Owner.h"
#include "engine/core/Text.h"

namespace solitaire {

class ReloadAdData {
 public:
  ReloadAdData(int currentCount, Job source) : _currentCount(currentCount), _source(std::move(source)) {}

  int getCurrentCount() const { return _currentCount; }
  const Job& getCurrentSource() const { return _source; }
  std::string ToString() const { return Format("_currentCount:{0}", _currentCount); }

 private:
  int _currentCount;
  Job _source;
};

}  // namespace solitaire
