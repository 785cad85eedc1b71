// Preloaded into a Qt Quick program, so that the program itself needs no code for being measured.
// It writes one byte for each frame drawn, and obeys the orders that it reads.
#include "tools/bench/outside/Probe.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>

namespace solitaire::bench {
namespace {

void TapStock(QQuickWindow& window) {
  const auto* stock = window.contentItem()->findChild<QQuickItem*>("PressRegion");
  if (!stock) qFatal("there is no stock to tap");
  const QPointF at = stock->mapToScene(stock->boundingRect().center());
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  }
}

void Watch(QQuickWindow& window) {
  QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
    if (::write(STDOUT_FILENO, ".", 1) != 1) QCoreApplication::quit();
  });
  auto* orders = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
  QObject::connect(orders, &QSocketNotifier::activated, [&window] {
    ProbeOrder order{};
    if (::read(STDIN_FILENO, &order, 1) != 1) return QCoreApplication::quit();
    if (order == ProbeOrder::TapStock) TapStock(window);
    if (order == ProbeOrder::Minimise) window.showMinimized();
  });
}

class WindowFinder final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* window = event->type() == QEvent::Show ? qobject_cast<QQuickWindow*>(object) : nullptr;
    if (!window) return false;
    Watch(*window);
    QCoreApplication::instance()->removeEventFilter(this);
    return false;
  }
};

void Install() { QCoreApplication::instance()->installEventFilter(new WindowFinder(QCoreApplication::instance())); }
Q_COREAPP_STARTUP_FUNCTION(Install)

}  // namespace
}  // namespace solitaire::bench
