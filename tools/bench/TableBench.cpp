// The frames of play: their logic, the celebration's drawing, a drag and a table at rest.
#include <fmt/core.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <nlohmann/json.hpp>

#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "game/flow/GameManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/effects/AutoCollectAni.h"
#include "table/piles/Table.h"
#include "tools/bench/DrawnGame.h"
#include "tools/bench/Scenarios.h"
#include "tools/bench/outside/BareCelebration.h"

namespace solitaire::bench {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr double LAP_SECONDS = 6.3;  // once around a figure

// A window with the two pictures that the celebration is made of, the background and a card back,
// as the yardstick for the game's own frames. It takes their names from the running game, so it
// can be built only while a card lies on FoundA.
class BareScene {
 public:
  BareScene() {
    const auto file = [](const Node& picture) {
      return QString::fromStdString(Resources().PathOf("art/" + picture.GetText("sprite") + ".png"));
    };
    const Node& back = Table::Pile(GamePos::FoundA).Top()->node();
    qml_.loadData(QString(BARE_CELEBRATION)
                      .arg(file(Stage().Canvas().Find("ImgBaseBg")), file(back.Find("ImgCard")))
                      .arg(CANVAS_SIZE.x)
                      .arg(CANVAS_SIZE.y)
                      .toUtf8());
    window_ = qobject_cast<QQuickWindow*>(qml_.rootObjects().value(0));
    if (!window_) throw std::runtime_error("the bare scene does not load");
    // Connected before the first Frame(), which waits for this counter to move and would otherwise
    // never return.
    QObject::connect(window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    // The first frame is drawn here, so that its cost stays out of the caller's samples.
    Frame();
  }

  void Frame() {
    // The phase counts laps: at 60 frames a second and 6.3 s a lap, frame 189 of 378 gives 0.5.
    window_->setProperty("phase", frames_ / (FRAMES_PER_SECOND * LAP_SECONDS));
    // Handles events until the window has swapped one more frame, so the time of a call covers a
    // whole frame up to its showing.
    for (const int before = frames_; frames_ == before;) QCoreApplication::processEvents();
  }

 private:
  QQmlApplicationEngine qml_;
  QQuickWindow* window_ = nullptr;
  int frames_ = 0;
};

Figure DraggedCard(DrawnGame& game) {
  const CardBehaviour& card = *Table::Pile(GamePos::TableA).Top();
  // A copy, because the card's own position changes as soon as it is dragged.
  const Vec2 start = card.node().Position();
  // Step 0 is the start itself; step 60 lies about 0.16 across and 0.28 up or down from it. From
  // one step to the next the pointer moves by up to 0.2 units one way and 0.1 the other, so a card
  // that lags a step shows in the distance.
  const auto on_spiral = [&](int step) { return start + Vec2{1 - std::cos(step * 0.2), -std::sin(step * 0.1)}; };
  game.pilot.Press(start);
  double worst = 0;
  for (int step = 1; step <= FRAMES_PER_SECOND; ++step) {
    game.pilot.Move(on_spiral(step));
    worst = std::max(worst, Distance(card.node().Position(), on_spiral(step)) * PIXELS_PER_UNIT);
  }
  // Taken back before the release, so that the card is dropped where it lay and the next figure
  // finds the table as dealt.
  game.pilot.Move(start);
  game.pilot.Release(start);
  game.table.Settle();
  return {"Dragged card from the pointer, one frame on", worst, 0.5, "px", "the worst of 60 moves"};
}

Figure UntouchedTable(DrawnGame& game) {
  constexpr int SECONDS = 15;  // over before the first hint shows by itself
  game.table.TapStock();
  game.table.Settle();
  game.pilot.Wait(1);
  Json texts = ShownTexts(Stage().Canvas());
  game.Draw();  // the first reading of a label's natural size has it laid out and drawn again
  int frames = 0;
  int changes = 0;
  int needless = 0;
  for (int frame = 0; frame < SECONDS * FRAMES_PER_SECOND; ++frame) {
    game.pilot.Frame();
    // The exchange stores the new texts before the comparison reads its right-hand side, so this
    // compares the previous frame's texts with this frame's.
    const bool is_changed = std::exchange(texts, ShownTexts(Stage().Canvas())) != texts;
    const bool is_drawn = Stage().DrawIfChanged();
    changes += is_changed;
    frames += is_drawn;
    // Only a draw without a new text counts: 17 frames drawn, 15 of them with a change, make 2. A
    // change that is not drawn shows in the detail alone.
    needless += is_drawn && !is_changed;
  }
  return {"Frames of an untouched table with no text changed", double(needless), 0, "",
          fmt::format("{} frames for {} changes in {} s", frames, changes, SECONDS)};
}

// Whole games, each from the call that deals it to the end of its celebration.
Figure GameLogic(DrawnGame& game) {
  constexpr int GAMES = 4;
  constexpr int FRAMES_PER_DRAW = 10;  // drawing is not timed here, but it leaves the caches as they are in play
  Samples steps;
  double start = 0;
  game.pilot.BeforeStep = [&] { start = NowMilliseconds(); };
  game.pilot.AfterStep = [&] {
    // The sample is taken before the drawing below, whose time therefore falls outside both hooks.
    steps.Add(NowMilliseconds() - start);
    if (steps.Count() % FRAMES_PER_DRAW == 0) game.Draw();
  };
  for (int number = 0; number < GAMES; ++number) {
    // The deal is put off to the next frame instead of being called here, so that its cost falls
    // between the hooks and is timed with the rest.
    Owner dealer;
    dealer.After(0, [&] { GameManager::Instance().StartGame(GConstDefine::FIRST_DEAL_ID + number); });
    game.pilot.Frame();
    // Games 0 and 2 are won by hand, 1 and 3 by auto-collection, so both ways are among the
    // samples.
    game.table.Win(number % 2 == 0 ? TablePilot::Finish::ByHand : TablePilot::Finish::ByAutoCollection);
    game.pilot.WaitUntil([] { return !AutoCollectAni::Instance().IsPlayingAni(); });
  }
  // The hooks refer to locals of this function and must not outlive it: the next figure uses the
  // same pilot.
  game.pilot.BeforeStep = game.pilot.AfterStep = nullptr;
  return {"Game logic per frame, 99th percentile", steps.Percentile(99), 0.5, "ms",
          fmt::format("{} frames of {} won games; median {:.3f} ms, longest {:.1f} ms", steps.Count(), GAMES,
                      steps.Median(), steps.Longest())};
}

// Every figure, from the first card out to the last card home, frame for frame in turns with the bare scene.
Figure Celebration(DrawnGame& game) {
  using enum GEnum::AutoCollectAniType;
  game.table.Start(GConstDefine::FIRST_DEAL_ID);
  game.table.Win(TablePilot::Finish::ByAutoCollection);
  // Built after the win, when the foundations hold the cards that it looks at.
  BareScene scene;
  Samples ours;
  Samples bare;
  for (const auto figure : {Heart, Parabola, Club, Diamond, Hearts, Spade, Crown, Star, Gift}) {
    // Ends whatever is still playing, first the win's own celebration; the frame after it is not
    // timed.
    AutoCollectAni::Instance().KillAni();
    game.Skip(Pilot::FRAME);
    AutoCollectAni::Instance().PlayAni(figure);
    while (AutoCollectAni::Instance().IsPlayingAni()) {
      // The two take turns, so that a change in the machine's load or clock speed weighs on both
      // means alike.
      ours.Time([&] { game.Skip(Pilot::FRAME); });
      bare.Time([&] { scene.Frame(); });
    }
  }
  return {"Drawn celebration frame, against a bare scene", ours.Mean() / bare.Mean(), 1.5, "×",
          fmt::format("{:.1f} ms against {:.1f} ms, over {} frames of the nine figures", ours.Mean(), bare.Mean(),
                      ours.Count())};
}

}  // namespace

Figures MeasureTable() {
  DrawnGame game;
  game.table.Start(GConstDefine::FIRST_DEAL_ID);
  // A braced list is evaluated from left to right, and the figures depend on it: the drag needs
  // the table as dealt, the next one taps the stock, and the last two deal games of their own.
  return {DraggedCard(game), UntouchedTable(game), GameLogic(game), Celebration(game)};
}

}  // namespace solitaire::bench
