#include "engine/scene/Scene.h"

#include <QtQuick/private/qquickwindow_p.h>
// Qt's private header still says `emit`, which this build leaves undefined.
#define emit
#include <QtCore/private/qabstractanimation_p.h>
#undef emit

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QThreadPool>
#include <map>

#include "engine/native/SystemShell.h"
#include "engine/qt/Box.h"
#include "engine/qt/Convert.h"
#include "engine/qt/GradientText.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Particles.h"
#include "engine/qt/Picture.h"
#include "engine/qt/PointerArea.h"
#include "engine/time/Scheduler.h"

// Qt 6.4 paints every shape as tall as a card on its thread pool and waits, unless it is on that pool already. With the
// software renderer's hundreds of such shapes a frame, the hand-overs cost several times the painting. Qt has no switch
// for it, so this takes the place of the function that it asks, which nothing else here calls.
#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
bool QThreadPool::contains(const QThread* /*thread*/) const { return true; }
#endif

namespace solitaire {
namespace {

class GameWindow final : public QQuickWindow {
 public:
  explicit GameWindow(bool headless) : headless_(headless) {}

  bool DrawIfAsked() {
    QEvent request(QEvent::UpdateRequest);
    if (!std::exchange(is_draw_asked_, false)) return false;
    QQuickWindow::event(&request);
    return true;
  }

 protected:
  bool event(QEvent* event) override {
    const bool draws = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
    if (!headless_ || !draws) return QQuickWindow::event(event);
    is_draw_asked_ = true;
    return true;
  }

  void keyPressEvent(QKeyEvent* event) override {
    static const std::map<int, Key> KEYS = {
        {Qt::Key_Escape, Key::Back}, {Qt::Key_Back, Key::Back}, {Qt::Key_Left, Key::Left}, {Qt::Key_Right, Key::Right},
        {Qt::Key_Up, Key::Up},       {Qt::Key_Down, Key::Down}, {Qt::Key_L, Key::L}};
    event->ignore();
    QQuickWindow::keyPressEvent(event);  // a text field goes first
    if (event->isAccepted() || event->isAutoRepeat()) return;
    if (event->key() == Qt::Key_Z && event->modifiers() == Qt::ControlModifier) {
      return Stage().QueueInput([] { System().DeliverKey(Key::Undo); });
    }
    const auto key = KEYS.find(event->key());
    if (key != KEYS.end()) Stage().QueueInput([key = key->second] { System().DeliverKey(key); });
  }

 private:
  bool headless_;
  bool is_draw_asked_ = false;
};

void RegisterItems() {
  qmlRegisterType<Box>("Engine", 1, 0, "Box");
  qmlRegisterType<GradientText>("Engine", 1, 0, "GradientText");
  qmlRegisterType<Picture>("Engine", 1, 0, "Picture");
  qmlRegisterType<Particles>("Engine", 1, 0, "Particles");
  qmlRegisterType<PointerArea>("Engine", 1, 0, "PointerArea");
}

void RedrawPictures(QQuickItem* item) {
  if (qobject_cast<Picture*>(item) || qobject_cast<Box*>(item)) item->update();
  for (QQuickItem* child : item->childItems()) RedrawPictures(child);
}

}  // namespace

// Moves the templates' animations by the engine's clock instead of the wall clock.
class ClipDriver final : public QAnimationDriver {
 public:
  ClipDriver() {
    install();
    pacer_.start();
  }
  ClipDriver(const ClipDriver&) = delete;
  ClipDriver& operator=(const ClipDriver&) = delete;
  ~ClipDriver() override {
    pacer_.stop();
    uninstall();
  }

  qint64 elapsed() const override { return qRound64(seconds_ * 1000); }

  // Any animation but the pacer.
  static bool IsPlaying() { return QUnifiedTimer::instance()->runningAnimationCount() > 1; }

  void Advance(double seconds) {
    seconds_ += seconds;
    if (isRunning()) advance();
  }

 protected:
  void start() override {
    seconds_ = 0;
    QAnimationDriver::start();
  }

 private:
  // With only pauses running, Qt would stop the driver and wait on the wall clock. This never ends and draws nothing.
  struct Pacer final : QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int /*time*/) override {}
  };

  Pacer pacer_;
  double seconds_ = 0;
};

Scene::Scene(bool headless)
    : host_(std::make_unique<QQmlPropertyMap>()),
      qml_(std::make_unique<QQmlEngine>()),
      window_(std::make_unique<GameWindow>(headless)),
      clips_(std::make_unique<ClipDriver>()),
      canvas_(new QQuickItem(window_->contentItem())),
      backstage_(new QQuickItem(window_->contentItem())) {
  [[maybe_unused]] static const bool registered = (RegisterItems(), true);
  SetTemplateValue("fontFamily", "Inter");
  qml_->rootContext()->setContextProperty("host", host_.get());

  canvas_.SetName("Canvas");
  canvas_.Item()->setTransformOrigin(QQuickItem::TopLeft);
  backstage_.SetActive(false);
  window_->setColor(Qt::black);
  window_->resize(static_cast<int>(CANVAS_SIZE.x), static_cast<int>(CANVAS_SIZE.y));
  FitCanvas();
  QObject::connect(window_.get(), &QQuickWindow::beforeSynchronizing, canvas_.Item(), [this] {
    Box::PaintChanged(*window_);
    Picture::LoadChanged(*window_);
  });
  QObject::connect(window_.get(), &QWindow::widthChanged, canvas_.Item(), [this] { FitCanvas(); });
  QObject::connect(window_.get(), &QWindow::heightChanged, canvas_.Item(), [this] { FitCanvas(); });
  QObject::connect(window_.get(), &QWindow::screenChanged, canvas_.Item(), [this] { FitCanvas(); });
}

Scene::~Scene() = default;

Vec2 Scene::ScreenSize() const { return {double(window_->width()), double(window_->height())}; }

void Scene::SetTemplateValue(const char* name, const std::string& value) const { host_->insert(name, ToQt(value)); }

void Scene::UpdateLayout() const {
  // Qt offers no public way to lay out without drawing, and a headless run must lay out exactly as a drawn one.
  QQuickWindowPrivate* window = QQuickWindowPrivate::get(window_.get());
  if (!window->itemsToPolish.empty()) window->polishItems();
}

Vec2 Scene::WindowToWorld(Vec2 point) const {
  const Vec2 from_centre = (point - ScreenSize() / 2) / (scale_ * PIXELS_PER_UNIT);
  return {from_centre.x, -from_centre.y};
}

Vec2 Scene::WorldToWindow(Vec2 world) const {
  return ScreenSize() / 2 + Vec2{world.x, -world.y} * (scale_ * PIXELS_PER_UNIT);
}

double Scene::DevicePixelsPerCanvasPixel() const { return scale_ * window_->effectiveDevicePixelRatio(); }

bool Scene::DrawIfChanged() const {
  QCoreApplication::processEvents();  // Qt asks for a frame through the event loop
  return static_cast<GameWindow&>(*window_).DrawIfAsked();
}

void Scene::QueueInput(Action action) {
  input_.push_back(std::move(action));
  Jobs().Wake();
}

bool Scene::IsStill() const { return input_.empty() && doomed_.empty() && !ClipDriver::IsPlaying(); }

void Scene::DeliverInput() {
  for (const Action& action : std::exchange(input_, {})) action();
}

void Scene::ReleasePointer() const {
  if (QQuickItem* holder = window_->mouseGrabberItem()) holder->ungrabMouse();
}

void Scene::AdvanceClips(double seconds) const { clips_->Advance(seconds); }

void Scene::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const Node& node : std::exchange(doomed_, {})) {
      if (node) NodeState::DestroyNow(node.Item());
    }
  }
}

void Scene::Clear() {
  canvas_.Destroy();
  backstage_.Destroy();
  DestroyDoomed();
  input_.clear();
  window_.reset();
}

void Scene::FitCanvas() {
  const Vec2 screen = ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) return;
  scale_ = std::min(screen.x / CANVAS_SIZE.x, screen.y / CANVAS_SIZE.y);
  canvas_.Item()->setScale(scale_);
  canvas_.SetSize(screen / scale_);
  RedrawPictures(canvas_.Item());
}

}  // namespace solitaire
