/*
 * Listens for key presses from the system shell and turns them into time scales on the global
 * clock.
 */
#include "startup/SuperGM.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace solitaire {
namespace {

constexpr std::array TIME_SCALES = {0.1, 0.5, 1.0, 2.0, 5.0};

}  // namespace

SuperGM::SuperGM() {
  System().KeyPressed.Connect(*this, [this](Key key) { OnKey(key); });
}

void SuperGM::OnKey(Key key) {
  if (key == Key::Left || key == Key::Right) {
    // From index 2, scale 1.0, Right gives 2.0 and then 5.0; the clamp makes further presses stay
    // at 5.0, and Left stops at 0.1.
    index_ = std::clamp<int>(index_ + (key == Key::Right ? 1 : -1), 0, TIME_SCALES.size() - 1);
    Clock().SetTimeScale(TIME_SCALES.at(index_));
  } else if (key == Key::Up || key == Key::Down) {
    Clock().SetTimeScale(1);
  } else if (key == Key::L) {
    Log::Error("");
  }
}

}  // namespace solitaire
