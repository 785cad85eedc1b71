// The whole game under the pilot, at a new player's second launch, drawn by the software renderer as in a real window.
#pragma once

#include "tools/pilot/TablePilot.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire::bench {

class DrawnGame {
 public:
  // Returns with the first game dealt.
  DrawnGame();

  void Draw() const;
  // Runs frames, and draws the last.
  void Skip(double seconds);
  void ClosePopUps();

 private:
  TemporaryFolder data_;

 public:
  Pilot pilot;
  TablePilot table{pilot};
};

}  // namespace solitaire::bench
