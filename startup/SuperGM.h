// A developer's remote control: the left and right arrows step the time scale, up and down reset it.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/native/SystemShell.h"

namespace solitaire {

class SuperGM final : public Singleton<SuperGM> {
 public:
  SuperGM();

 private:
  void OnKey(Key key);

  int index_ = 2;
};

}  // namespace solitaire
