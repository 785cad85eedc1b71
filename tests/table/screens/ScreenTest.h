// The fixture for the screens around the table: taps that wait for the dialog they bring or dismiss.
#pragma once

#include "engine/panels/PanelKit.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace solitaire {

class ScreenTest : public GameTest {
 protected:
  void Tap(const std::string& path) { DoAndWait("tap " + path); }
  void Open(const std::string& panel) { DoAndWait("open " + panel); }
  Json Pref(const std::string& key) { return Do("pref " + key)["value"]; }
  Json State() { return Do("state"); }
  void Restart() {
    Do("restart");
    Do("settle");
  }

  // The object "PANEL/OBJECT", shown or not.
  static Node Object(const std::string& path) { return Stage().Canvas().Find(path); }

 private:
  void DoAndWait(const std::string& command) {
    constexpr double LONGEST_SLIDE_SECONDS = 0.9;
    Do(command);
    pilot().Wait(LONGEST_SLIDE_SECONDS);
  }
};

}  // namespace solitaire
