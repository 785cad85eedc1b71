#include "engine/qt/WarmUp.h"

#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QQuickWindow>
#include <deque>
#include <functional>

#include "engine/qt/NodeState.h"
#include "engine/qt/Picture.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace solitaire {
namespace {

constexpr std::chrono::milliseconds SHARE_OF_FRAME(8);
// The templates of pop-up panels. Each is built once and let go again, so that its first opening finds the engine's
// caches as warm as a later one. One whose root says that it opens soon after the launch also has its pictures made
// and kept until it shows them.
constexpr std::string_view POP_UP = "PanelPop";
constexpr const char* OPENS_SOON = "opensSoon";

using Steps = std::deque<std::function<void()>>;

// The first letter of a script that Inter lacks has Qt search every installed font.
void FindFallbackFonts() { QFontMetrics(QFont("Inter")).horizontalAdvance("中日ご한"); }

void Rehearse(const std::string& name, QQuickWindow& window, Steps& later) {
  // As large as the canvas that a panel fills, but in no window and hidden, so that nothing is drawn and a backdrop
  // does not count itself as shown.
  QQuickItem stand_in;
  stand_in.setSize(Stage().Canvas().Item()->size());
  stand_in.setVisible(false);
  QQuickItem* panel = Resources().Instantiate(name, Node(&stand_in)).Item();
  if (panel->property(OPENS_SOON).toBool()) {
    for (const PictureLibrary::Variant& variant : Picture::WantedUnder(*panel)) {
      later.push_back([variant, &window] { Resources().Pictures().Hold(variant, window); });
    }
  }
  NodeState::DestroyNow(panel);
}

Routine Work(QQuickWindow& window) {
  QDeadlineTimer share;
  for (const std::string& name : Resources().TemplateNames()) {
    if (share.hasExpired()) {
      co_await NextFrame();
      share.setRemainingTime(SHARE_OF_FRAME);
    }
    Resources().Prepare(name);
  }
  co_await NextFrame();
  FindFallbackFonts();

  Steps steps;
  for (const std::string& name : Resources().TemplateNames()) {
    if (name.starts_with(POP_UP)) steps.push_back([name, &window, &steps] { Rehearse(name, window, steps); });
  }
  co_await NextFrame();
  share.setRemainingTime(SHARE_OF_FRAME);
  while (!steps.empty()) {
    if (share.hasExpired()) {
      co_await NextFrame();
      share.setRemainingTime(SHARE_OF_FRAME);
    }
    const std::function<void()> step = std::move(steps.front());
    steps.pop_front();
    step();
  }
}

}  // namespace

WarmUp::WarmUp(QQuickWindow& window) {
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [this, &window] { StartRoutine(Work(window)); },
      Qt::SingleShotConnection);
}

}  // namespace solitaire
