/*
 * Drives a headless application through its real Qt window, one virtual frame at a time. Presses,
 * moves, releases and keys are sent to the window as Qt events and followed by a frame, so the
 * game has reacted by the time the call returns. Each frame first delivers pending events and
 * gives the network a chance to reply, then steps the application. Objects are addressed as
 * PANEL/OBJECT: Reveal finds and scrolls to them, and Tap and Type build on it. What cannot be
 * done is thrown as a PilotError.
 */
#include "tools/pilot/Pilot.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <thread>

#include "engine/core/Text.h"
#include "engine/net/HttpTransport.h"
#include "engine/panels/PanelKit.h"
#include "engine/qt/Convert.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Widgets.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

using namespace std::chrono_literals;

// Virtual frames take no time, so a frame waits this long for a reply before the server counts as slow.
constexpr auto NETWORK_PATIENCE = 3s;
constexpr int DRAG_STEPS = 4;
// Long enough for any opening slide, short enough to name a control that never stops.
constexpr double REST_LIMIT_SECONDS = 5;
constexpr double REST_TOLERANCE = 1e-6;

bool IsScrollView(const Node& node) { return node.HasProperty(ScrollView::REQUIRED_PROPERTY); }

// An item holds itself, too. A null inner item is held by nothing.
bool Holds(const QQuickItem* outer, const QQuickItem* inner) {
  while (inner && inner != outer) inner = inner->parentItem();
  return inner != nullptr;
}

bool TakesPointer(const QQuickItem* item) { return item->inherits("solitaire::PointerArea"); }

bool HoldsPointerArea(const QQuickItem* item) {
  return TakesPointer(item) || std::ranges::any_of(item->childItems(), HoldsPointerArea);
}

// Something that a press is meant to reach: a pointer area, or an item inside or around one. A picture or a text on
// its own is not; a tap on it goes to whatever takes the press there.
bool IsControl(const QQuickItem* item) {
  // A label inside a button passes by way of the loop below, since the button around it takes the
  // pointer.
  if (HoldsPointerArea(item)) return true;
  for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
    if (TakesPointer(outer)) return true;
  }
  return false;
}

// Nearest first.
std::vector<Node> ShownBelow(const Node& root, const std::function<bool(const Node&)>& is_wanted) {
  std::vector<Node> found;
  std::vector<Node> queue = root.Children();
  // A breadth-first walk over a queue that grows as it is read, hence the index instead of
  // iterators, and the copy of the node: adding children can move the elements.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const Node node = queue[i];
    // Skips the children as well, so nothing inside a hidden node is found.
    if (!node.IsShown()) continue;
    if (is_wanted(node)) found.push_back(node);
    std::ranges::copy(node.Children(), std::back_inserter(queue));
  }
  return found;
}

// Each name is looked for at any depth below the match of the one before, and the nearest match
// wins, so a path may leave out the nodes in between. The result is an empty node when the last
// name is not found.
Node FindShown(Node node, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::vector<Node> found = ShownBelow(node, [&](const Node& candidate) { return candidate.Name() == name; });
    node = found.empty() ? Node() : found.front();
  }
  return node;
}

Node RootNamed(const std::string& name) {
  for (const Node& child : Stage().Canvas().Children()) {
    // A panel that is closing is still there for a moment, but takes no input.
    if (child.Name() == name && child.IsShown() && child.Item()->isEnabled()) return child;
  }
  throw PilotError(name + " is not open");
}

}  // namespace

void Pilot::StartQt() {
  // Qt allows one application object in a process, so later pilots share the first one's.
  if (QCoreApplication::instance()) return;
  Engine::PrepareProcess(/*headless=*/true);
  // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
  // and not locals that end with this call.
  static int argc = 1;
  static std::array<char, 6> name = {"pilot"};
  static char* argv = name.data();
  // It lasts as long as the process: Qt cannot be taken down among the static destructors.
  [[maybe_unused]] static const auto* const qt = new QGuiApplication(argc, &argv);
}

Pilot::Pilot(LaunchOptions options) : options_(std::move(options)) {
  // The window that Restart creates needs the Qt application to exist first.
  StartQt();
  options_.headless = true;
  if (!options_.now) options_.now = DateTime::FromUnixSeconds(std::time(nullptr));
  Restart();
}

Pilot::~Pilot() = default;

void Pilot::Restart() {
  if (application_) {
    // Has to be read while the old application is still there. The next one starts at the time
    // that this one had reached, with a new seed.
    options_.now = Clock().Now();
    ++options_.seed;
    // Without this, the assignment below would construct the new application before it destroyed
    // the old one, and the two would exist side by side.
    application_.reset();
  }
  is_pressed_ = false;
  requests_seen_ = 0;
  application_ = std::make_unique<Application>(options_);
  Stage().Window().show();
  Stage().Window().requestActivate();
  Frame();
}

void Pilot::Frame(double seconds) {
  PumpEvents();
  // exchange stores the new count and returns the old one, so the two differ when something was
  // sent since the last frame. Only then is the deadline moved: one reply that never comes holds
  // up the frames for 3 seconds in total, not 3 seconds each.
  if (std::exchange(requests_seen_, Http().SentCount()) != Http().SentCount()) {
    network_patience_ = std::chrono::steady_clock::now() + NETWORK_PATIENCE;
  }
  // Measured in real time. Once the patience is used up, frames go on with the request still
  // pending.
  while (Http().PendingCount() > 0 && std::chrono::steady_clock::now() < network_patience_) {
    std::this_thread::sleep_for(200us);
    PumpEvents();
  }
  if (BeforeStep) BeforeStep();
  application_->Step(seconds);
  if (AfterStep) AfterStep();
}

void Pilot::Wait(double seconds) {
  // Rounded to whole frames, so a time below half a frame plays none.
  for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) Frame();
}

// Returns how often the application had to wake. If it needs nothing for 10 seconds, Idle(3) is a
// single wake that sleeps 3; while it needs each frame, every frame is a wake.
long Pilot::Idle(double seconds) {
  long wakes = 0;
  // The tolerance absorbs what repeated subtraction leaves over, which would otherwise cost one
  // more wake.
  for (double left = seconds; left > TIME_TOLERANCE; ++wakes) {
    PumpEvents();
    const double need = application_->SecondsToNeed();
    if (need <= FRAME) {
      Frame();
      left -= FRAME;
      continue;
    }
    const double slept = std::min(need, left);
    if (BeforeStep) BeforeStep();
    application_->StepAfterSleep(slept, need);
    if (AfterStep) AfterStep();
    left -= slept;
  }
  return wakes;
}

void Pilot::WaitUntil(const std::function<bool()>& condition, double limit_seconds) {
  // The condition is tested before the first frame and once more after the last, so one that
  // already holds costs no time and one met on the last frame still counts.
  for (long frames = std::lround(limit_seconds / FRAME); !condition(); --frames) {
    if (frames == 0) throw PilotError(Format("still waiting after {0} s", limit_seconds));
    Frame();
  }
}

void Pilot::Background(double seconds) {
  application_->SetPaused(true);
  // The clock jumps while the application is paused and no frame is played, so the game meets the
  // whole gap at once when it resumes.
  Clock().Skip(seconds);
  application_->SetPaused(false);
  Frame();
}

void Pilot::Press(Vec2 world) {
  // Set before the event is sent, because Qt reports the buttons as they are after the change:
  // held in a press, none in a release.
  is_pressed_ = true;
  SendMouse(QEvent::MouseButtonPress, world);
}

void Pilot::Move(Vec2 world) { SendMouse(QEvent::MouseMove, world); }

void Pilot::Release(Vec2 world) {
  is_pressed_ = false;
  SendMouse(QEvent::MouseButtonRelease, world);
}

void Pilot::Click(Vec2 world) {
  Press(world);
  Release(world);
}

// The first move covers 0.06 units: over a distance of 0.6 that is a tenth of the way. The inner
// max keeps the division from meeting 0 when both points are the same, and a shorter drag goes all
// the way at once.
void Pilot::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // The first move is short, as a hand's is, so that the drag begins close to the press.
  Move(from + (to - from) * std::min(1.0, 0.06 / std::max(0.06, Distance(from, to))));
  // Goes to 25, 50, 75 and 100 percent of the way, so the pointer is exactly at the end before the
  // release.
  for (int step = 1; step <= DRAG_STEPS; ++step) Move(Lerp(from, to, double(step) / DRAG_STEPS));
  Release(to);
}

void Pilot::PressKey(int qt_key, const std::string& text, int qt_modifiers) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, qt_key, Qt::KeyboardModifiers(qt_modifiers), ToQt(text));
    QCoreApplication::sendEvent(&Stage().Window(), &event);
  }
  Frame();
}

// Scrolls in two stages: first through the lists, if the object does not exist yet, and then so
// that the object lies wholly inside every list around it. Both play frames, so the game's time
// moves on.
Node Pilot::Reveal(const std::string& path) {
  std::vector<std::string> names = SplitText(path, "/");
  if (names.size() < 2) throw PilotError("expected PANEL/OBJECT");
  const Node root = RootNamed(names.front());
  names.erase(names.begin());

  // A recycling list holds only the cells in view, so the object may have to be scrolled into being.
  for (const Node& list : FindShown(root, names) ? std::vector<Node>() : ShownBelow(root, IsScrollView)) {
    const double start = ScrollView(list).Offset();
    // Goes down by one list height at a time: a list 400 high with 1000 of content is tried at 0,
    // 400 and 800. The step of at least 1 keeps the loop moving when the list has no height.
    for (double y = 0; y < list.GetNumber("contentHeight") && !FindShown(root, names);
         y += std::max(1.0, list.Size().y)) {
      ScrollView(list).ScrollTo(y);
      Frame();
    }
    if (FindShown(root, names)) break;
    // The object is not in this list, so it goes back to where it was before the next one is
    // tried.
    ScrollView(list).ScrollTo(start);
  }
  Node object = FindShown(root, names);
  if (!object) throw PilotError(path + " is absent or hidden");

  for (Node list = object.Parent(); list; list = list.Parent()) {
    const double above_centre = (object.Position().y - list.Position().y) * PIXELS_PER_UNIT;
    // Twice the distance between the centres plus the object's height must fit the list's height:
    // an object 60 high in a list of 400 may be up to 170 off the centre before the list is
    // scrolled.
    if (!IsScrollView(list) || 2 * std::abs(above_centre) + object.Size().y <= list.Size().y) continue;
    ScrollView(list).ScrollTo(ScrollView(list).Offset() - above_centre);
    Frame();
  }
  return object;
}

void Pilot::Tap(const std::string& path) {
  const Node object = Reveal(path);
  WaitForRest(object, path);
  const Vec2 at = object.Position();
  Press(at);
  // Whoever grabbed the mouse is the item that took the press. It is a QPointer because the
  // release below plays a frame that may delete the item before the error message reads it.
  const QPointer<QQuickItem> pressed = Stage().Window().mouseGrabberItem();
  // The grabber may be inside the object or around it. An object that is no control is not
  // checked, since its taps are meant for something else.
  if (IsControl(object.Item()) && !(pressed && (Holds(object.Item(), pressed) || Holds(pressed, object.Item())))) {
    // Released before the throw, or the pilot would go on with the button held down.
    Release(at);
    throw PilotError(path + " is covered: the press went to " +
                     (pressed
                          ? Format("{0} {1}", pressed->metaObject()->className(), pressed->objectName().toStdString())
                          : std::string("nothing")));
  }
  const Vec2 point = Stage().WorldToWindow(at);
  // The press played a frame, in which the item may have moved from under the pointer. This is
  // worked out before the release, which can close the panel and delete the item.
  const bool is_released_on_it = !pressed || pressed->contains(pressed->mapFromScene(QPointF(point.x, point.y)));
  Release(at);
  if (!is_released_on_it) throw PilotError(path + " moved away between press and release");
}

void Pilot::WaitForRest(const Node& object, const std::string& path) {
  Vec2 last = object.Position();
  for (long frames = std::lround(REST_LIMIT_SECONDS / FRAME);; --frames) {
    if (frames == 0) throw PilotError(Format("{0} is still moving after {1} s", path, REST_LIMIT_SECONDS));
    Frame();
    // The frame may have destroyed the object, so this is tested before its position is read
    // again.
    if (!object) throw PilotError(path + " went away");
    const Vec2 now = object.Position();
    if (Distance(now, last) <= REST_TOLERANCE) return;
    last = now;
  }
}

void Pilot::Type(const std::string& path, const std::string& text) {
  Tap(path);
  const QQuickItem* focus = Stage().Window().activeFocusItem();
  if (!focus || !focus->inherits("QQuickTextInput")) throw PilotError(path + " takes no text");
  // Selecting all and then deleting clears the old text, so the new text replaces it; with an
  // empty text the field stays empty. The new text goes in as one key event that carries the whole
  // string.
  QKeyEvent select_all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  QCoreApplication::sendEvent(&Stage().Window(), &select_all);
  PressKey(Qt::Key_Backspace);
  if (!text.empty()) PressKey(Qt::Key_unknown, text);
}

void Pilot::Shot(const std::string& file) {
  if (!Stage().Window().grabWindow().save(ToQt(file), "png")) throw PilotError("cannot write " + file);
}

void Pilot::SendMouse(int type, Vec2 world) {
  const Vec2 point = Stage().WorldToWindow(world);
  const QPointF at(point.x, point.y);
  QMouseEvent event(static_cast<QEvent::Type>(type), at, at, Stage().Window().mapToGlobal(at),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    is_pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  // Qt counts in milliseconds and the clock in seconds: 1.5 becomes 1500.
  event.setTimestamp(static_cast<quint64>(Clock().RealTime() * 1000));
  QCoreApplication::sendEvent(&Stage().Window(), &event);
  Frame();
}

void Pilot::PumpEvents() {
  QCoreApplication::processEvents();
  // processEvents leaves out deferred deletions when no event loop is running, as here, so objects
  // given to deleteLater would pile up without this call.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace solitaire
