#include "tools/bench/DrawnGame.h"

#include <algorithm>
#include <thread>

#include "engine/panels/PanelKit.h"
#include "engine/qt/PictureLibrary.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"

namespace solitaire::bench {
namespace {

constexpr double FIRST_VISIT_SECONDS = 1;  // enough to download the festival

}  // namespace

DrawnGame::DrawnGame() : pilot({.settings = {.data_dir = data_.Path()}, .seed = 1, .now = DateTime{2026, 3, 10, 9}}) {
  pilot.Wait(FIRST_VISIT_SECONDS);
  pilot.Restart();
  // It draws every frame, as a real window does.
  Resources().Pictures().SetMakingAhead(true);
  // The loading screen takes its real time, since the engine uses it to work ahead.
  for (auto next = std::chrono::steady_clock::now(); !GameManager::Instance().IsInited(); pilot.Frame()) {
    Draw();
    next += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(Pilot::FRAME));
    std::this_thread::sleep_until(next);
  }
  // It would hold up the deal after a win.
  Contains::IsShowedDialogDailyGift.Set(true);
  table.Settle();
  Draw();
}

void DrawnGame::Draw() const { Stage().DrawIfChanged(); }

void DrawnGame::Skip(double seconds) {
  pilot.Wait(seconds);
  Draw();
}

void DrawnGame::ClosePopUps() {
  constexpr double CLOSING_SECONDS = 1;
  const auto is_pop_up = [](const KitPanel* panel) { return panel->node().Name() != "PanelGame"; };
  while (std::ranges::any_of(Panels().OpenPanels(), is_pop_up)) {
    for (KitPanel* panel : Panels().OpenPanels()) {
      if (is_pop_up(panel)) Panels().Close(panel);
    }
    pilot.Wait(CLOSING_SECONDS);
  }
}

}  // namespace solitaire::bench
