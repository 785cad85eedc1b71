#include "engine/qt/WarmUp.h"

#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QQuickWindow>

#include "engine/scene/ResourceKit.h"
#include "engine/time/Routine.h"

namespace solitaire {
namespace {

constexpr std::chrono::milliseconds SHARE_OF_FRAME(8);

// The first letter of a script that Inter lacks has Qt search every installed font.
void FindFallbackFonts() { QFontMetrics(QFont("Inter")).horizontalAdvance("中日ご한"); }

Routine Work() {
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
}

}  // namespace

WarmUp::WarmUp(const QQuickWindow& window) {
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [this] { StartRoutine(Work()); }, Qt::SingleShotConnection);
}

}  // namespace solitaire
