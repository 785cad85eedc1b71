/*
 * Exercises the scene, input, panels and pictures inside a launched game. Most tests build a small
 * piece of QML as "Root" over the game, then let time pass with Do("wait ...") or single frames,
 * since destruction, animation and picture errors show up as frames run. For pixels, a test steps
 * the engine with pilot().Frame(), draws with DrawIfChanged and grabs the window. Tests of picture
 * making rest on the library's MadeCount instead, or on picture files whose pixels no longer
 * decode, so that an error reveals which source was used. The tests of Box painting and of picture
 * sizes work without the fixture.
 */
#include <QtQuick/private/qquickitem_p.h>
#include <QBuffer>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSemaphore>
#include <QThreadPool>
#include <fstream>
#include <thread>

#include "engine/native/SystemShell.h"
#include "engine/panels/PanelKit.h"
#include "engine/qt/Box.h"
#include "engine/qt/Convert.h"
#include "engine/qt/PictureLibrary.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "foundation/ui/NumbersScroller.h"
#include "foundation/ui/ScrollReusing.h"
#include "foundation/ui/ScrollViewListener.h"
#include "game/screens/PanelPopQuit.h"
#include "tests/support/GameTest.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Compares by distance, as places that pass through rotation and scaling carry rounding errors,
// and says where the point is when it fails.
MATCHER_P(IsAt, expected, "") {
  *result_listener << "it is at " << arg.x << ", " << arg.y;
  return Distance(arg, expected) < 1e-3;
}

class SceneTest : public GameTest {
 protected:
  // Each test gets a freshly launched game, so the table and its input lie beneath whatever the
  // test builds.
  SceneTest() { Launch(); }

  // Builds QML as the object "Root", centred over everything else.
  Node Build(const std::string& qml) {
    QQmlComponent component(&Stage().Qml());
    // Puts two lines ahead of the given text, so the line numbers in a QML error are two higher
    // than in the text itself.
    component.setData(("import QtQuick\nimport Kit\n" + qml).c_str(), {});
    // Null when the text does not compile or its root is not an item; the exception then carries
    // the QML errors to the test's output.
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) throw std::runtime_error(component.errorString().toStdString());
    Node node(item);
    node.SetName("Root");
    node.Set("z", 9999);
    node.SetParent(Stage().Canvas());
    // Has to follow SetParent, which keeps the node's place in the world and so would leave an
    // offset from the canvas's centre.
    node.ResetTransform();
    return node;
  }

  // Lets the work ahead of the first frame run, then fills the cache with pictures that nothing shows, more than it
  // keeps of them, so that only the pictures kept until shown are left of what was made ahead.
  void MakeAheadAndCrowdTheCache() {
    PictureLibrary& pictures = Resources().Pictures();
    Do("wait 3");
    ASSERT_TRUE(Stage().DrawIfChanged());  // the work ahead begins with the first frame drawn
    Do("wait 10");
    Stage().DrawIfChanged();
    const std::string crown = pictures.Resolve("img_crown_big");
    // The five sizes differ so that they count as five pictures, of about 1.4 million pixels each.
    for (int side = 1200; side < 1205; ++side)
      pictures.Texture({.id = crown, .width = side, .height = side}, Stage().Window());
    pictures.UnloadUnused();
  }

  // How many pictures the panel's entrance has made, over the frames in which it comes in.
  std::uint64_t PicturesMadeOpening(const std::string& panel) {
    constexpr int ENTRANCE_FRAMES = 24;
    PictureLibrary& pictures = Resources().Pictures();
    // Taken before the panel is opened, so that what opening itself makes is counted as well.
    const std::uint64_t made = pictures.MadeCount();
    Do("open " + panel);
    for (int frame = 0; frame < ENTRANCE_FRAMES; ++frame) {
      pilot().Frame();
      // Each frame is drawn as well as stepped, so that pictures first needed partway through the
      // entrance are counted too.
      Stage().DrawIfChanged();
    }
    return pictures.MadeCount() - made;
  }

  // Sparks, whose tints are chosen as they fly, are always new.
  static constexpr std::uint64_t SPARK_TINTS = 3;

  Owner owner;
  // Callbacks append to this, so that one comparison shows which of them ran, how often and in
  // what order.
  std::string trace;
};

struct Greeting {
  virtual ~Greeting() = default;
  virtual std::string Text() const = 0;
};

// A singleton behind an interface: Exists tells whether a lookup has made the object, which the
// lookup's result alone would not.
struct Greeter final : Singleton<Greeter>, Greeting {
  std::string Text() const override { return "hello"; }
};

TEST_F(SceneTest, FindingWhatARouteLeadsToMakesNothingAndFindOrMakeMakesIt) {
  Instances().Route<Greeting, Greeter>();
  EXPECT_EQ(Instances().Find<Greeting>(), nullptr);
  EXPECT_FALSE(Greeter::Exists());
  EXPECT_EQ(Instances().FindOrMake<Greeting>()->Text(), "hello");
  // Greeter has two bases, so its Greeting part may lie at another address than the object itself;
  // the cast compares like with like.
  EXPECT_EQ(Instances().Find<Greeting>(), static_cast<Greeting*>(&Greeter::Instance()));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceAtAnyWindowSize) {
  // A window of other proportions, so that a mix-up of window pixels and canvas units would show.
  Do("resize 1000 500");
  const Node turned = Node::Create(Stage().Canvas(), "Turned");
  turned.SetLocalPosition({PIXELS_PER_UNIT, 0});
  turned.SetRotation(90);
  turned.SetScale(0.5);
  const Node card = Build("Item { width: 102; height: 148 }");
  card.SetPosition({1, 2});
  EXPECT_THAT(card.LocalPosition(), IsAt(Vec2{1, 2} * PIXELS_PER_UNIT));

  card.SetParent(turned);
  EXPECT_THAT(card.Position(), IsAt(Vec2{1, 2}));
  // The card is (0, 2) away from its new parent at (1, 0). Undoing the parent's turn of 90 degrees
  // makes that (2, 0), and undoing its scale of 0.5 makes it (4, 0).
  EXPECT_THAT(card.LocalPosition(), IsAt(Vec2{4 * PIXELS_PER_UNIT, 0}));
  // The inverse of the parent's scale and turn, 1 / 0.5 and 0 - 90, so that the card looks the
  // same in the world.
  EXPECT_THAT(card.Scale(), IsAt(Vec2{2, 2}));
  EXPECT_NEAR(card.Rotation(), -90, 1e-3);
}

TEST_F(SceneTest, DestructionWaitsForTheFrameAndLeavesHandlesHarmless) {
  const Node root = Build(R"(Item { Item { objectName: "Child" } })");
  const Node child = root.Find("Child");
  const Lifeline component = child.Add<Component>().Life();
  // Would finish after one second, within the wait below, if the destroyed node did not take its
  // movement with it.
  child.MoveTo({1, 1}, 1).OnComplete([] { ADD_FAILURE(); });
  EXPECT_THAT([&] { root.Find<Text>("Missing"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Missing")));

  root.Destroy();
  // Destroy only marks the node and what is under it, so code still running in this frame can go
  // on using it.
  EXPECT_TRUE(child);
  Do("wait 1.5");
  EXPECT_FALSE(child);
  EXPECT_FALSE(component.IsAlive());
  // Calls through a handle to a dead node do nothing, and an animation asked of it comes back
  // inactive.
  child.SetPosition({1, 1});
  EXPECT_FALSE(child.FadeTo(0, 1).IsActive());
}

TEST_F(SceneTest, ClipsRunOnTheEnginesClockThroughTheirPauses) {
  const Node root = Build(R"(Item {
      id: root
      Clip { objectName: "Slide"; SequentialAnimation {
        PauseAnimation { duration: 20000 }
        NumberAnimation { target: root; property: "width"; from: 0; to: 100; duration: 1000 } } } })");
  // The pause counts towards the length: 20 s and 1 s of movement.
  EXPECT_DOUBLE_EQ(root.Play("Slide"), 21);
  Do("wait 20.5");
  // Half a second into the movement. It covers 100 pixels in a second, so the 4 allowed are 40
  // milliseconds of frames.
  EXPECT_NEAR(root.Size().x, 50, 4);
}

TEST_F(SceneTest, APressEndsInAClickOrInADragThatAlwaysEnds) {
  const Button area(Build("PointerArea { width: 200; height: 200; draggable: true }"));
  area.OnClick(owner, [this] { trace += "click "; });
  area.OnPointer(owner, PointerPhase::EndDrag,
                 [this](const PointerEvent& event) { trace += event.is_cancelled ? "lost " : "drop "; });
  pilot().Click({});
  pilot().Drag({}, {2, 2});
  pilot().Press({});
  pilot().Move({1, 0});
  // Going to the background takes the press away in the middle of a drag, so the drag ends as
  // cancelled and the release that follows adds nothing.
  Do("background 0.5");
  pilot().Release({});
  // The first drag leaves no "click" and the plain click leaves no "drop": a press ends in one or
  // the other.
  EXPECT_EQ(trace, "click drop lost ");
}

TEST_F(SceneTest, APanelTakesNoInputOnceItStartsClosing) {
  Do("open PanelPopQuit");
  Do("wait 0.5");
  Panels().Get<PanelPopQuit>()->OnClosed([this] { trace += "closed"; });
  // Noted while the panel is open, as the taps below must land on the same spot while it closes.
  const Vec2 yes = pilot().Reveal("PanelPopQuit/BtnYes").Position();
  pilot().Press(yes);
  Panels().Close<PanelPopQuit>();
  // The press began before the panel started to close, so this checks a tap caught halfway, and
  // the click after it a whole new one.
  pilot().Release(yes);
  pilot().Click(yes);
  EXPECT_FALSE(System().IsQuitRequested());
  EXPECT_FALSE(Panels().IsPopOpen());
  // The panel no longer counts as open, but its callback waits until it has finished closing.
  EXPECT_EQ(trace, "");
  Do("wait 0.8");
  EXPECT_EQ(trace, "closed");
}

// The settings' close button lies over the stock, so a second tap of a double tap would draw a card.
TEST_F(SceneTest, AClosingPopUpsBackdropKeepsTapsFromTheTableUntilItHasFaded) {
  Do("settle");
  Do("open PanelPopSetting");
  Do("wait 0.8");
  const Vec2 close = pilot().Reveal("PanelPopSetting/BtnClose").Position();
  pilot().Click(close);
  Do("wait 0.1");
  pilot().Click(close);
  Do("wait 1");
  EXPECT_EQ(Do("state")["moves"], 0) << "the second tap reached the table";

  Do("open PanelPopSetting");
  Do("wait 0.8");
  pilot().Click(close);
  Do("wait 0.3");
  pilot().Click(close);
  Do("wait 1");
  // Also proves that the spot does lie over the stock, without which the first half of the test
  // would pass for nothing.
  EXPECT_EQ(Do("state")["moves"], 1) << "a faded backdrop still held the table";
}

// Writes its index as its text, so a test can tell which entry a recycled cell now shows.
struct NumberCell : CellReusing {
  using CellReusing::CellReusing;
  void ScrollCellIndex(int index) override { Text(node()).SetText(std::to_string(index)); }
};

TEST_F(SceneTest, ARecyclingListBuildsOnlyWhatIsInViewAndScrollsByDragAndWheel) {
  const Node root =
      Build(R"(Item { width: 720; height: 440; ScrollView { objectName: "List"; anchors.fill: parent } })");
  const auto view = root.Find<ScrollView>("List");
  view.Add<ScrollReusing>().Fill<NumberCell>("StandardButton", 500);

  // One notch of an ordinary wheel, which Qt gives as 120; the negative sign scrolls towards the
  // end of the list.
  QWheelEvent wheel({375, 667}, {375, 667}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&Stage().Window(), &wheel);
  Do("wait 1");
  EXPECT_EQ(view.Offset(), 120);
  pilot().Drag({0.5, -1}, {0.5, 1});
  Do("wait 3");
  // The wheel left it at 120, so the drag must have added more than as much again.
  EXPECT_GT(view.Offset(), 240);

  // The last of the 500 entries: Reveal has to scroll all the way for its cell to exist.
  EXPECT_EQ(Text(pilot().Reveal("Root/Cell499")).Content(), "499");
  EXPECT_LT(view.Content().ChildCount(), 24);
}

TEST_F(SceneTest, ThePagerTurnsOnePageASwipeAndStopsAtItsEnds) {
  auto& pager = Build("Pager { width: 600; height: 400 }").Add<ScrollViewListener>();
  // The number of pages, not the last index: the pages are 0 and 1, as the trace below shows.
  pager.SetMaxIndex(2);
  pager.OnPageChange = [this](int page) { trace += std::to_string(page); };
  for (const double swipe : {1, -1, -1, 1}) {
    pilot().Drag({}, {swipe, 0});
    Do("wait 0.4");
  }
  // The first swipe pulls back at page 0 and the third pushes on at page 1, so neither reports a
  // change; the second gives 1 and the fourth gives 0.
  EXPECT_EQ(trace, "10");
}

TEST_F(SceneTest, RollingDigitsSettleOnTheirValue) {
  const Node root = Build("Item { width: 300; height: 57.87 }");
  auto& scroller = root.Add<NumbersScroller>();
  scroller.SetValue("12:05").SetEndCall([this] { trace += "end"; }).StartRoll();
  // Just short of the end of the roll; together with the next check this places the end between
  // 1.1 and 1.3 seconds.
  Do("wait 1.1");
  EXPECT_EQ(trace, "");
  Do("wait 0.2");
  EXPECT_EQ(trace, "end");
  // In "12:05", Number_3 shows 0 and Number_4 shows 5. A column moves by one line height for each
  // digit, so they end 5 * 57.87 = 289.35 apart.
  EXPECT_NEAR(root.Find("Number_4").LocalPosition().y - root.Find("Number_3").LocalPosition().y, 5 * 57.87, 1e-6);

  // A negative value is not shown at all: the node is switched off.
  scroller.SetValue("-3");
  EXPECT_FALSE(root.IsActive());
}

TEST_F(SceneTest, TypingReachesAFieldAndOutsideTextIsNeverMarkup) {
  const Node root = Build(R"(Column { InputField { objectName: "Field"; width: 400 } Label { objectName: "Echo" } })");
  Do("type Root/Field <b>héllo</b> 世界");
  const auto echo = root.Find<Text>("Echo");
  // Markup does its work here: the tag vanishes, while a bare < that opens no tag stays as text.
  echo.SetMarkup("<color=#FF0000>a</color> < b");
  EXPECT_EQ(ShownTexts(echo)[0]["text"], "a < b");
  // The same kind of tag, typed by a player, has to appear letter for letter.
  echo.SetText(root.Find<InputField>("Field").Content());
  EXPECT_EQ(ShownTexts(echo)[0]["text"], "<b>héllo</b> 世界");
}

TEST_F(SceneTest, EveryTemplateCompilesAndAMissingPictureIsNamed) {
  for (const std::string& name : Resources().TemplateNames()) Resources().Prepare(name);
  Build(R"(Picture { sprite: "no_such_picture" })");
  // Building the picture does not throw; the error comes out of the frames that follow.
  EXPECT_THAT([&] { Do("wait 0.1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("no_such_picture.png")));
}

// A large Box is painted as its two ends and a few lines between them; drawn out, that is the whole shape.
TEST(Box, ALargeShapePaintedInBandsIsTheWholeShapeDrawnOut) {
  QGradientStops stops{{0, Qt::white}, {1, QColor(20, 40, 90)}};
  // The direction says along which side the middle may be repeated. A gradient from top to bottom
  // differs from row to row, so its repeated lines must be columns; one from side to side needs
  // rows.
  const struct {
    const char* name;
    QGradientStops stops;
    Qt::Orientation orientation = Qt::Vertical;
    bool is_in_rows;
    QSizeF size{650.3, 1110.6};
  } cases[] = {
      {"one colour", {}, Qt::Vertical, true},
      {"a gradient from top to bottom", stops, Qt::Vertical, false},
      {"a gradient from side to side", stops, Qt::Horizontal, true},
      {"a wide bar of one colour", {}, Qt::Vertical, true, {690.4, 304.7}},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    Box::Look look{.size = shape.size,
                   .scale = 0.972,
                   .color = QColor(251, 248, 241),
                   .stops = shape.stops,
                   .orientation = shape.orientation,
                   .radius = 28,
                   .border = 2.5,
                   .border_color = Qt::gray};
    // Rounded up, so that no part of the shape is cut off: 650.3 * 0.972 = 632.09 takes 633
    // pixels, and 1110.6 * 0.972 = 1079.50 takes 1080.
    look.pixels = QSize(static_cast<int>(std::ceil(look.size.width() * look.scale)),
                        static_cast<int>(std::ceil(look.size.height() * look.scale)));
    const Box::Bands bands = Box::BandsOf(look);
    ASSERT_GT(bands.end, 0);
    EXPECT_EQ(bands.is_in_rows, shape.is_in_rows);
    // Empty bands ask for the whole shape; without the argument, Paint uses bands by itself.
    const QImage whole = Box::Paint(look, {});
    const QImage banded = Box::Paint(look);
    const int length = bands.is_in_rows ? whole.height() : whole.width();
    const int painted_length = bands.is_in_rows ? banded.height() : banded.width();
    EXPECT_EQ(painted_length, 2 * bands.end + bands.middle) << "only the ends and a few lines";
    EXPECT_LT(painted_length, length / 2);
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        const int along = bands.is_in_rows ? y : x;
        const int from = along < bands.end             ? along
                         : along >= length - bands.end ? along - length + painted_length
                                                       : bands.end + (along - bands.end) % bands.middle;
        const QRgb drawn = bands.is_in_rows ? banded.pixel(x, from) : banded.pixel(from, y);
        const QRgb painted = whole.pixel(x, y);
        // The largest difference in any channel of any pixel, so one bad line cannot hide in an
        // average.
        worst = std::max({worst, std::abs(qRed(drawn) - qRed(painted)), std::abs(qGreen(drawn) - qGreen(painted)),
                          std::abs(qBlue(drawn) - qBlue(painted)), std::abs(qAlpha(drawn) - qAlpha(painted))});
      }
    }
    EXPECT_LE(worst, 1) << "the bands differ from the whole shape";
  }
}

TEST_F(SceneTest, ALargeBoxShowsItsWholeShapeInTheWindow) {
  Do("wait 1");
  Node box =
      Build(R"(Box { width: 600; height: 900; radius: 40; color: "blue"; border.width: 4; border.color: "red" })");
  pilot().Frame();
  Stage().DrawIfChanged();
  const QImage shown = Stage().Window().grabWindow();
  const auto at = [&](QPointF point) { return shown.pixelColor(box.Item()->mapToScene(point).toPoint()); };
  // The first three points lie near the top, in the middle and near the bottom, so that both ends
  // and the repeated part are looked at.
  for (const QPointF middle : {QPointF(300, 60), QPointF(300, 450), QPointF(300, 840), QPointF(60, 450)}) {
    EXPECT_EQ(at(middle), QColor(Qt::blue)) << middle.x() << "," << middle.y();
  }
  EXPECT_EQ(at({1.5, 450}), QColor(Qt::red)) << "the border runs down the side";
  EXPECT_EQ(at({300, 898.5}), QColor(Qt::red)) << "and along the bottom";
  // The point (2, 2) is about 54 from the corner's centre at (40, 40), beyond the radius of 40, so
  // what lies behind the box shows there.
  for (const QPointF corner : {QPointF(2, 2), QPointF(598, 2), QPointF(2, 898), QPointF(598, 898)}) {
    EXPECT_NE(at(corner), QColor(Qt::red)) << "the corners are round";
  }
  // The software renderer draws a stretched picture smoothed, several times as slowly as one at its own size.
  const QSGNode* holder = QQuickItemPrivate::get(box.Item())->paintNode;
  ASSERT_NE(holder, nullptr);
  EXPECT_GT(holder->childCount(), 1) << "it is drawn in bands";
  const double scale = Stage().DevicePixelsPerCanvasPixel();
  for (const QSGNode* part = holder->firstChild(); part; part = part->nextSibling()) {
    const auto* image = static_cast<const QSGImageNode*>(part);
    // The rectangle is in canvas units and the source in texture pixels: at a scale of 1.5, a band
    // 100 high has to use 150 pixels.
    EXPECT_NEAR(image->rect().height() * scale, image->sourceRect().height(), 1e-6) << "no band is stretched";
    EXPECT_NEAR(image->rect().width() * scale, image->sourceRect().width(), 1e-6);
  }
}

TEST_F(SceneTest, BoxesThatLookAlikeShowOneTextureAndEachChangeOfOneLeavesTheOthersAsTheyWere) {
  Do("wait 1");
  Node column = Build(R"(Column {
    Box { width: 300; height: 90; radius: 16; color: "blue" }
    Box { width: 300; height: 90; radius: 16; color: "blue" }
    Box { width: 300; height: 90; radius: 16; color: "green" }
  })");
  const auto draw = [&] {
    pilot().Frame();
    Stage().DrawIfChanged();
    return Stage().Window().grabWindow();
  };
  const auto box = [&](int index) { return column.Item()->childItems().at(index); };
  // Looks at the first part alone, which is enough to tell whether two boxes share a texture.
  const auto texture = [&](int index) {
    const QSGNode* holder = QQuickItemPrivate::get(box(index))->paintNode;
    return holder ? static_cast<const QSGImageNode*>(holder->firstChild())->texture() : nullptr;
  };
  const auto middle = [&](const QImage& shown, int index) {
    return shown.pixelColor(box(index)->mapToScene({150, 45}).toPoint());
  };

  draw();
  ASSERT_NE(texture(0), nullptr);
  EXPECT_EQ(texture(0), texture(1)) << "alike";
  EXPECT_NE(texture(0), texture(2)) << "another colour";

  // Boxes 0 and 1 share a texture at this point, so painting the new colour into it would turn box
  // 0 green as well.
  box(1)->setProperty("color", QColor("green"));
  QImage shown = draw();
  EXPECT_EQ(middle(shown, 0), QColor("blue"));
  EXPECT_EQ(middle(shown, 1), QColor("green"));
  EXPECT_EQ(texture(1), texture(2)) << "now alike";

  // Two boxes change in different ways before one draw: the size takes box 2 away from the texture
  // it shares with box 1, which must stay as it is.
  box(2)->setWidth(200);
  box(0)->setProperty("color", QColor("red"));
  shown = draw();
  EXPECT_EQ(middle(shown, 0), QColor("red"));
  EXPECT_EQ(middle(shown, 1), QColor("green"));
  // Box 2 is now 200 wide, so its middle is at 100 and not at the 150 that the helper uses.
  EXPECT_EQ(shown.pixelColor(box(2)->mapToScene({100, 45}).toPoint()), QColor("green"));
  EXPECT_NE(texture(1), texture(2)) << "another size";
}

TEST_F(SceneTest, PicturesOfAPanelThatOpensSoonAreMadeAheadAndOutlastTheCacheUntilShown) {
  // A failed ASSERT leaves the helper alone; this wrapper ends the test too.
  ASSERT_NO_FATAL_FAILURE(MakeAheadAndCrowdTheCache());
  // Only the sparks are new.
  EXPECT_LE(PicturesMadeOpening("PanelPopComplete"), SPARK_TINTS);
}

TEST_F(SceneTest, PicturesOfAPopUpThatOpensLaterAreMadeAheadToo) {
  ASSERT_NO_FATAL_FAILURE(MakeAheadAndCrowdTheCache());
  for (const std::string panel : {"PanelPopShop", "PanelPopStuck"}) {
    SCOPED_TRACE(panel);
    EXPECT_LE(PicturesMadeOpening(panel), SPARK_TINTS);
    for (KitPanel* open : Panels().OpenPanels()) {
      if (open->node().Name() == panel) Panels().Close(open);
    }
    // Lets the panel finish closing, so that its last frames do not run into the count for the
    // next one.
    Do("wait 1");
  }
}

TEST_F(SceneTest, APictureIsMadeAsSoonAsItKnowsWhatItShowsAndTheFrameTakesThatUp) {
  PictureLibrary& pictures = Resources().Pictures();
  pictures.SetMakingAhead(true);
  Do("wait 1");
  // Lets the game's own pictures be made and drawn first, so that they do not enter the count.
  Stage().DrawIfChanged();
  std::uint64_t made = pictures.MadeCount();
  // Gives the number made since the last call and moves the mark on, so each expectation below
  // covers its own step alone.
  const auto newly_made = [&] { return pictures.MadeCount() - std::exchange(made, pictures.MadeCount()); };
  const auto draw = [&] {
    pilot().Frame();
    Stage().DrawIfChanged();
  };

  // Sizes that nothing else shows.
  QQuickItem* crown = Build(R"(Picture { sprite: "img_crown_big"; width: 150; height: 150 })").Item();
  EXPECT_EQ(newly_made(), 1) << "begun as it came into the window";
  draw();
  EXPECT_EQ(newly_made(), 0) << "taken up by the frame";
  crown->setSize({250, 250});
  EXPECT_EQ(newly_made(), 1) << "begun as it grew";
  crown->setVisible(false);
  // This frame is drawn without the picture, which lets its texture go; showing it again therefore
  // has to make a new one.
  draw();
  crown->setVisible(true);
  EXPECT_EQ(newly_made(), 1) << "what a frame did not show is let go with it";
  draw();
  EXPECT_EQ(newly_made(), 0);
  crown->setVisible(false);
  EXPECT_EQ(newly_made(), 0) << "nothing is made for a hidden picture";
}

TEST_F(SceneTest, APictureAddedAnewIsShownAsItIsNowThoughItsFormerLookWasMadeAhead) {
  PictureLibrary& pictures = Resources().Pictures();
  pictures.SetMakingAhead(true);
  Do("wait 1");
  // Adds under the same name each time, so a second colour replaces the first for whoever shows
  // the picture.
  const auto add = [&](QColor colour) {
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "png");
    return pictures.Add("sample", bytes, image);
  };
  const std::string id = add(Qt::red);
  const std::uint64_t made = pictures.MadeCount();
  Build(fmt::format(R"(Picture {{ sprite: "{}"; width: 64; height: 64 }})", id));
  // Makes sure that the red look really has been made before the picture is replaced; otherwise
  // the end would prove nothing.
  ASSERT_EQ(pictures.MadeCount(), made + 1);
  add(Qt::blue);
  pilot().Frame();
  ASSERT_TRUE(Stage().DrawIfChanged());
  const QImage shown = Stage().Window().grabWindow();
  // Build centres its object, so the middle of the window lies within the picture.
  EXPECT_EQ(shown.pixelColor(shown.rect().center()), QColor(Qt::blue));
}

// Keeps every thread of the pool that makes pictures busy until it is opened, or for ten seconds at most.
class BusyCores {
 public:
  BusyCores() {
    // One waiting task for each thread leaves none free, so a picture asked for meanwhile stays in
    // the queue. The limit is in milliseconds and keeps a failed test from hanging.
    for (int thread = 0; thread < QThreadPool::globalInstance()->maxThreadCount(); ++thread)
      QThreadPool::globalInstance()->start([this] { gate_.tryAcquire(1, 10'000); });
  }
  // The waiting tasks hold a pointer to this object, so it must stay where it is.
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;
  ~BusyCores() {
    Open();
    // The tasks use the gate, so it may not go before the last of them has ended. Pictures queued
    // behind them are finished here as well.
    QThreadPool::globalInstance()->waitForDone();
  }

  // Calling it again, as the destructor does after a test has, just leaves permits that nobody
  // takes.
  void Open() { gate_.release(QThreadPool::globalInstance()->maxThreadCount()); }

 private:
  QSemaphore gate_;
};

TEST_F(SceneTest, ABoxShowsItsColourAndRoundedCornersAndEachChangeOfThemInTheNextFrame) {
  Do("wait 1");
  Node box = Build(R"(Box { width: 200; height: 200; radius: 40; color: "red" })");
  const auto draw = [&] {
    pilot().Frame();
    Stage().DrawIfChanged();
    return Stage().Window().grabWindow();
  };
  const auto at = [&](const QImage& shown, QPointF point) {
    return shown.pixelColor(box.Item()->mapToScene(point).toPoint());
  };
  const QImage red = draw();
  EXPECT_EQ(at(red, {100, 100}), QColor(Qt::red));
  EXPECT_NE(at(red, {2, 2}), QColor(Qt::red)) << "the corner is round";

  // Several changes between two frames: the frame shows the last of each.
  box.Item()->setProperty("color", QColor(Qt::green));
  box.Item()->setProperty("color", QColor(Qt::blue));
  box.Item()->setSize({300, 120});
  const QImage blue = draw();
  EXPECT_EQ(at(blue, {150, 60}), QColor(Qt::blue));
  // This point lay outside the box while it was 200 wide.
  EXPECT_EQ(at(blue, {280, 60}), QColor(Qt::blue)) << "it grew";
  box.Item()->setProperty("radius", 0);
  EXPECT_EQ(at(draw(), {1, 1}), QColor(Qt::blue)) << "the corner is square";
}

TEST_F(SceneTest, APictureComingIntoSightHoldsUpNoFrameForItsTextureButOneAtItsFullSizeAndOpacityDoes) {
  PictureLibrary& pictures = Resources().Pictures();
  pictures.SetMakingAhead(true);
  Do("wait 1");
  Stage().DrawIfChanged();
  const auto draw = [&] {
    pilot().Frame();
    Stage().DrawIfChanged();
  };
  // What the window shows at its centre, where Build puts a picture.
  const auto centre = [] {
    const QImage shown = Stage().Window().grabWindow();
    return shown.pixelColor(shown.rect().center());
  };
  QImage red(128, 128, QImage::Format_ARGB32);
  red.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  red.save(&buffer, "png");
  const std::string id = pictures.Add("sample", bytes, red);
  // The colour before any picture is there, against which the frames below are judged.
  const QColor ground = centre();
  ASSERT_NE(ground, QColor(Qt::red));

  // Fading in, it is left out of the frames until it is made, and shows from the frame after.
  Node fading;
  {
    // With no thread free, the texture cannot be ready for the first draw, which has to go on
    // without it.
    BusyCores busy;
    fading = Build(fmt::format(R"(Item {{ width: 100; height: 100; opacity: 0.5
                                 Picture {{ sprite: "{}"; anchors.fill: parent }} }})",
                               id));
    draw();
    EXPECT_EQ(centre(), ground) << "the frame did not wait";
    busy.Open();
    // Waits for the picture's own task too, so the next draw is sure to find the texture made.
    QThreadPool::globalInstance()->waitForDone();
    draw();
    // At half opacity the red channel comes halfway to 255: from 55, say, to 155, a rise of 100. A
    // rise above 60 needs a ground below 135.
    EXPECT_GT(centre().red(), ground.red() + 60) << "shown once made";
  }
  fading.Destroy();
  // Removes the faded picture now, so that the red looked for below can come from the second one
  // alone.
  Stage().DestroyDoomed();
  draw();

  // At its full size and opacity, the frame waits for it.
  {
    BusyCores busy;
    // Another size than before, so the texture already made does not serve and the frame has
    // something to wait for.
    Build(fmt::format(R"(Picture {{ sprite: "{}"; width: 120; height: 120 }})", id));
    // The draw below blocks this thread, so another has to open the pool. Declared after the
    // pool's guard, the thread is joined before the guard is destroyed.
    const std::jthread opener([&busy] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      busy.Open();
    });
    draw();
    EXPECT_EQ(centre(), QColor(Qt::red));
  }
}

TEST_F(SceneTest, ATextureNoLargerThanAPicturesLightCopyIsMadeFromItAlone) {
  const TemporaryFolder folder;
  const std::filesystem::path bundle = folder.Path() / "bundle";
  std::filesystem::create_directory(bundle);
  // Plain square files; the 40 and 25 pixel sides set the border between the two kinds of case
  // below.
  const auto draw = [](const std::filesystem::path& file, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(ToQt(file.string())));
  };
  draw(bundle / "sample.png", 40);
  draw(bundle / "sample.light.png", 25);
  // The whole picture still tells its size, but its pixels no longer decode.
  std::string whole = Files::Read(bundle / "sample.png").value();
  // Overwrites the start of the compressed pixels, just after the chunk's name. The header with
  // the size comes earlier in a PNG and stays readable.
  std::fill_n(whole.begin() + whole.find("IDAT") + 4, 8, 'x');
  ASSERT_TRUE(Files::WriteAtomically(bundle / "sample.png", whole));
  PictureLibrary pictures(folder.Path());
  ASSERT_EQ(pictures.Resolve("sample"), "bundle/sample");
  // The lighter copy serves its picture and cannot be asked for by itself.
  EXPECT_EQ(pictures.Resolve("sample.light"), "");
  ASSERT_EQ(pictures.SourceSize("bundle/sample"), QSize(40, 40));

  const struct {
    QSize size;
    bool is_light;
  } cases[] = {{{10, 10}, true}, {{25, 25}, true}, {{25, 26}, false}, {{40, 40}, false}};
  // A texture of 25 x 26 is larger than the light copy in one direction alone, and that already
  // calls for the whole picture, which fails to decode.
  for (const auto& [size, is_light] : cases) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    pictures.Texture({.id = "bundle/sample", .width = size.width(), .height = size.height()}, Stage().Window());
    if (is_light) {
      EXPECT_NO_THROW(Do("wait 0.1"));
    } else {
      EXPECT_THAT([&] { Do("wait 0.1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("bundle/sample.png")));
    }
  }
}

TEST_F(SceneTest, APictureFromBytesIsFirstMadeFromThePixelsThatCheckedThem) {
  QImage decoded(40, 40, QImage::Format_ARGB32);
  decoded.fill(Qt::red);
  // Bytes that no longer decode show which textures are made from them.
  const QByteArray damaged = "\x89PNG, but not one";
  PictureLibrary& pictures = Resources().Pictures();
  // The decoded pixels serve the first texture and are then spent. The second has to decode the
  // bytes and fails, and adding the same bytes anew does not bring the pixels back for the third.
  const struct {
    bool added_anew;
    int side;
    bool from_pixels;
  } cases[] = {{true, 20, true}, {false, 10, false}, {true, 30, false}};
  for (const auto& [added_anew, side, from_pixels] : cases) {
    SCOPED_TRACE(testing::Message() << side << (added_anew ? " after adding" : ""));
    // FindAdded looks up what is already there by name and bytes, and an empty id would mean that
    // it found nothing.
    const std::string id =
        added_anew ? pictures.Add("sample", damaged, decoded) : pictures.FindAdded("sample", damaged);
    ASSERT_FALSE(id.empty());
    pictures.Texture({.id = id, .width = side, .height = side}, Stage().Window());
    if (from_pixels) {
      EXPECT_NO_THROW(Do("wait 0.1"));
    } else {
      EXPECT_THAT([&] { Do("wait 0.1"); }, ThrowsMessage<std::runtime_error>(HasSubstr("decoded/sample.png")));
    }
  }
}

// The sizes come from the files' headers, read by hand, and the walk that finds the files is the program's own: every
// shipped picture must be found under its id and measure as Qt's decoder has it, and a cut or foreign file as well.
TEST(PictureLibrary, FindsEveryPictureAndMeasuresItAsTheDecoderDoes) {
  // This test has no fixture to start Qt for it, and the decoder it compares with is Qt's.
  Pilot::StartQt();
  const TemporaryFolder odd;
  std::filesystem::create_directories(odd.Path() / "art/odd");
  const std::string logo = *Files::Read(AssetFolder() / "art/common/img_logo.png");
  // In a PNG the width stands in bytes 16 to 19 and the height in 20 to 23, so this cut leaves the
  // width and loses the height.
  std::ofstream(odd.Path() / "art/odd/cut.png") << logo.substr(0, 20);
  std::ofstream(odd.Path() / "art/odd/words.png") << "no picture at all";
  // Keeps the header's shape but writes zero over both the width and the height.
  std::ofstream(odd.Path() / "art/odd/zero.png") << logo.substr(0, 16) << std::string(8, '\0') << logo.substr(24);

  int measured = 0;
  for (const std::filesystem::path& art : {AssetFolder() / "art", odd.Path() / "art"}) {
    PictureLibrary pictures(art);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
      // A lighter copy belongs to its picture and has no id of its own.
      if (entry.path().extension() != ".png" || entry.path().stem().string().ends_with(".light")) continue;
      // The folder's name and the file's without its ending: art/common/img_logo.png becomes
      // common/img_logo.
      const std::string id = entry.path().parent_path().filename() / entry.path().stem();
      ASSERT_EQ(pictures.Resolve(id), id);
      // Where the decoder finds no valid size, the library has to answer with the same invalid
      // size.
      EXPECT_EQ(pictures.SourceSize(id), QImageReader(ToQt(entry.path().string()), "png").size()) << id;
      ++measured;
    }
  }
  // A walk that came upon no files would otherwise pass without having compared anything.
  EXPECT_GT(measured, 100);
}

}  // namespace
}  // namespace solitaire
