// A long sitting: 500 database deals, each played for a few moves, and every fifth taken through the panels of a win.
#include <fmt/core.h>

#include "engine/panels/PanelKit.h"
#include "game/flow/GameManager.h"
#include "progression/victory/PanelPopComplete.h"
#include "tools/bench/DrawnGame.h"
#include "tools/bench/Scenarios.h"

namespace solitaire::bench {
namespace {

constexpr int WARM_GAMES = 50;
constexpr int GAMES = 500;
constexpr int GAMES_PER_WIN = 5;
constexpr int MOVES = 6;
constexpr double LOOK_SECONDS = 2;

void PlayBestHint(DrawnGame& game) {
  const auto hints = GameManager::Instance().GetGameData()->GetHintPaths(/*isFromHasK=*/false);
  const bool is_from_column = !hints.empty() && GameUtils::IsTablePos(hints.front().From.Source);
  if (is_from_column) {
    game.table.Drag(GameUtils::RemoveVisible(hints.front().From.MoveCards.front()), hints.front().Target);
  } else {
    game.table.TapStock();
  }
  game.table.Settle();
}

// By the developer's shortcut, since the solver's tables would count as the game's memory.
void Win(DrawnGame& game) {
  GameManager::Instance().FastWining();
  for (bool is_over = false; !is_over;) {
    game.Skip(LOOK_SECONDS);
    is_over = Panels().IsOpen<PanelPopComplete>();
    for (KitPanel* panel : Panels().OpenPanels()) {
      if (panel->IsPanelPop) Panels().Close(panel);
    }
  }
}

}  // namespace

Figures MeasureMemory() {
  DrawnGame game;
  double warm = 0;
  for (int number = 1; number <= GAMES; ++number) {
    game.ClosePopUps();
    game.table.Start(GConstDefine::FIRST_DEAL_ID + number);
    for (int move = 0; move < MOVES; ++move) PlayBestHint(game);
    game.Draw();
    if (number % GAMES_PER_WIN == 0) Win(game);
    if (number == WARM_GAMES) warm = StatusMegabytes("self", "VmRSS");
  }
  const double last = StatusMegabytes("self", "VmRSS");
  return {{"Resident memory, 500 games", StatusMegabytes("self", "VmHWM"), 130, "MB", "the peak, under the pilot"},
          {"Growth from the 50th to the 500th game", last - warm, 5, "MB",
           fmt::format("from {:.1f} MB to {:.1f} MB", warm, last)}};
}

}  // namespace solitaire::bench
