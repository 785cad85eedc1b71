// The build switches, set by the application.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace solitaire {

struct TestManager final : Singleton<TestManager> {
  void ShowLogCheck() const { Log::SetEnabled(showLog); }

  bool product = true;
  bool showLog = false;
};

}  // namespace solitaire
