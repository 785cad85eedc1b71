// Opens every panel over the table. An opening is timed from the call that opens it, through that frame's logic and
// layout, to the end of the first frame drawn with it, which repaints all that lies under its backdrop too. The
// longest frame of its entrance, the first frame included, is set against that of its second opening.
#include <fmt/core.h>

#include <algorithm>

#include "rules/Deal.h"
#include "startup/PanelPreload.h"
#include "table/screens/PanelGame.h"
#include "tools/bench/DrawnGame.h"
#include "tools/bench/Scenarios.h"

namespace solitaire::bench {
namespace {

constexpr int LATER_ROUNDS = 5;
// The frames in which a panel comes in, its first included.
constexpr int ENTRANCE_FRAMES = 24;

struct Opening {
  double total = 0;
  double drawing = 0;
  double longest = 0;  // of the entrance's frames
};

Opening Open(DrawnGame& game, const std::string& name) {
  double start = 0;
  game.pilot.BeforeStep = [&] {
    start = NowMilliseconds();
    OpenPanelByName(name);
  };
  game.pilot.Frame();
  const double laid_out = NowMilliseconds();
  game.Draw();
  const double drawn = NowMilliseconds();
  game.pilot.BeforeStep = nullptr;
  double longest = drawn - start;
  for (int frame = 1; frame < ENTRANCE_FRAMES; ++frame) {
    const double begun = NowMilliseconds();
    game.pilot.Frame();
    game.Draw();
    longest = std::max(longest, NowMilliseconds() - begun);
  }

  game.Skip(1);
  game.ClosePopUps();
  game.Draw();
  game.table.Start(ANY_DEAL_ID);  // a new deal lets go of unused pictures
  game.Draw();
  return {drawn - start, drawn - laid_out, longest};
}

Figure ToFigure(const std::string& name, Opening opening, double limit) {
  return {name, opening.total, limit, "ms", fmt::format("{:.1f} ms of it drawing", opening.drawing)};
}

}  // namespace

Figures MeasurePanels() {
  std::vector<std::string> names = PanelNames();
  // These two open once, as part of the launch.
  std::erase(names, PanelPreload::NAME);
  std::erase(names, PanelGame::NAME);

  DrawnGame game;
  Figures figures;
  for (const std::string& name : names) {
    const Opening first = Open(game, name);
    figures.push_back(ToFigure(name + ", first", first, 33));
    std::vector<Opening> later(LATER_ROUNDS);
    std::ranges::generate(later, [&] { return Open(game, name); });
    const Opening second = later.front();
    std::ranges::sort(later, {}, &Opening::total);
    figures.push_back(ToFigure(name + ", again", later[LATER_ROUNDS / 2], 16));
    figures.push_back({name + ", longest frame coming in, first against second", first.longest / second.longest, 2, "×",
                       fmt::format("{:.1f} ms against {:.1f} ms", first.longest, second.longest)});
  }
  return figures;
}

}  // namespace solitaire::bench
