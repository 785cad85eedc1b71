// A long sitting: 500 database deals, each played for a few moves, and every fifth taken through the panels of a win.
#include <fmt/core.h>

#include <sstream>

#include "engine/panels/PanelKit.h"
#include "game/flow/GameManager.h"
#include "progression/victory/PanelPopComplete.h"
#include "rules/Deal.h"
#include "tools/bench/Child.h"
#include "tools/bench/DrawnGame.h"
#include "tools/bench/Scenarios.h"

namespace solitaire::bench {
namespace {

constexpr int WARM_GAMES = 50;
constexpr int GAMES = 500;
constexpr int GAMES_PER_WIN = 5;
constexpr int MOVES = 6;
constexpr double LOOK_SECONDS = 2;
constexpr int MOST_WIN_FRAMES = 60 * 120;
constexpr int OFFERS = 8;

// Only a hint that starts from a column is dragged. With no hint at all, or one from elsewhere,
// the stock is tapped instead, so each call still makes a try at moving the game on.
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

// As a player wins: every move by hand, the whole celebration, and a press on each panel that waits for one. The solver
// works in a program of its own, since its tables would count as the game's memory.
Figures FirstWin(DrawnGame& game) {
  const std::string deal = FormatDeal(GameManager::Instance().GetGameData()->CardSource());
  const Child solver({ProgramFolder() / "dealgen", "solve", "--draw", "1", deal});
  std::string moves;
  // A read may end in the middle of a line, so everything is gathered until the solver ends, and
  // only then taken apart.
  for (std::string more; !(more = solver.Read()).empty();) moves += more;
  const Node collect = Panels().Get("PanelGame")->node().Find("BtnAutoCollect");
  std::istringstream lines(moves);
  // The solution is left as soon as the collect button shows, since the game can finish by itself
  // from there.
  for (std::string command, card, pile; lines >> command && !collect.IsShown();) {
    // A drag is followed by a card and a pile; any other command is played as a tap on the stock.
    if (command == "drag" && lines >> card >> pile) {
      game.table.Drag(std::stoi(card), static_cast<GamePos>(std::stoi(pile)));
    } else {
      game.table.TapStock();
    }
    game.table.AwaitTurn();
    game.Draw();
  }
  if (collect.IsShown()) game.pilot.Tap("PanelGame/BtnAutoCollect");
  const auto is_shown = [](const char* panel, const char* object) {
    return Panels().IsOpen(panel) && Panels().Get(panel)->node().Find(object).IsShown();
  };
  const auto press_on = [&](const char* panel, const char* object) {
    if (is_shown(panel, object)) game.pilot.Tap(std::string(panel) + "/" + object);
  };
  // Goes frame by frame until the victory panel can be pressed, clearing the level and reward
  // panels whenever they come up. The limit turns a win that gets stuck into an error instead of
  // an endless loop.
  for (int frame = 0; !is_shown("PanelPopComplete", "BtnNext"); ++frame) {
    if (frame > MOST_WIN_FRAMES) throw std::runtime_error("the first win shows no victory panel");
    press_on("PanelPopLevelUp", "BtnOk");
    press_on("PanelPopReward", "BtnCollect");
    game.Skip(Pilot::FRAME);
  }
  // VmHWM is a peak and does not fall, so it has to be read here, before the panels that follow
  // can raise it.
  const double at_victory = StatusMegabytes("self", "VmHWM");
  game.pilot.Tap("PanelPopComplete/BtnNext");
  // Ends early once a single panel is left, and after eight looks in any case.
  for (int look = 0; look < OFFERS && Panels().OpenPanels().size() > 1; ++look) {
    game.Skip(LOOK_SECONDS);
    for (KitPanel* panel : Panels().OpenPanels()) press_on(panel->node().Name().c_str(), "BtnClose");
  }
  game.table.Settle();
  game.Draw();
  return {{"Resident memory, the first win's victory panel", at_victory, 130, "MB",
           "the peak, under the pilot, played by hand through the celebration"},
          {"Resident memory, the first win", StatusMegabytes("self", "VmHWM"), 130, "MB",
           "the peak, through every panel to the next deal"}};
}

// By the developer's shortcut, since the solver's tables would count as the game's memory.
void Win(DrawnGame& game) {
  GameManager::Instance().FastWining();
  for (bool is_over = false; !is_over;) {
    game.Skip(LOOK_SECONDS);
    // Noted before the closing below, so the pass that finds the victory panel also closes it and
    // is the last.
    is_over = Panels().IsOpen<PanelPopComplete>();
    for (KitPanel* panel : Panels().OpenPanels()) {
      // Panels that are not pop-ups stay open, or the table itself would go.
      if (panel->IsPanelPop) Panels().Close(panel);
    }
  }
}

}  // namespace

Figures MeasureMemory() {
  DrawnGame game;
  Figures figures = FirstWin(game);
  double warm = 0;
  for (int number = 1; number <= GAMES; ++number) {
    game.ClosePopUps();
    game.table.Start(GConstDefine::FIRST_DEAL_ID + number);
    for (int move = 0; move < MOVES; ++move) PlayBestHint(game);
    game.Draw();
    if (number % GAMES_PER_WIN == 0) Win(game);
    // Read after the win of this round. Both 50 and 500 are multiples of five, so the two readings
    // compared below each follow a win.
    if (number == WARM_GAMES) warm = StatusMegabytes("self", "VmRSS");
  }
  const double last = StatusMegabytes("self", "VmRSS");
  // The peak belongs to the whole process, so it takes in the first win as well as the 500 games.
  figures.push_back(
      {"Resident memory, 500 games", StatusMegabytes("self", "VmHWM"), 130, "MB", "the peak, under the pilot"});
  // The first 50 games are left out, so memory taken up while warming up does not count as growth.
  figures.push_back({"Growth from the 50th to the 500th game", last - warm, 5, "MB",
                     fmt::format("from {:.1f} MB to {:.1f} MB", warm, last)});
  return figures;
}

}  // namespace solitaire::bench
