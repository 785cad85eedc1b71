#include "engine/qt/WarmUp.h"

#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QQuickWindow>
#include <deque>
#include <functional>
#include <set>

#include "engine/qt/Convert.h"
#include "engine/qt/NodeState.h"
#include "engine/qt/Picture.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

namespace solitaire {
namespace {

constexpr std::chrono::milliseconds SHARE_OF_FRAME(8);
// The templates of pop-up panels. Each is built once and let go again, so that its first opening finds the engine's
// caches as warm as a later one. Its pictures are then made and kept until it shows them: first those of a panel whose
// root says that it opens soon after the launch, then those of any other whose pictures are few enough. A larger set
// (the prize wheel's, the festival's) is made as it opens, begun on other cores while the panel is built, rather than
// held through every game.
constexpr std::string_view POP_UP = "PanelPop";
constexpr const char* OPENS_SOON = "opensSoon";
constexpr qsizetype LARGEST_SET_AHEAD = 9 << 17;  // 1.125 MB

using Steps = std::deque<std::function<void()>>;

struct Queues {
  Steps rehearsals;
  Steps soon;   // the pictures of the panels that open soon
  Steps later;  // those of the others
  Steps sizes;  // of every picture's files, which its first showing would read
};

// The first letter of a script that Inter lacks has Qt search every installed font, and the first text in another
// family has it look the family up.
void LookUpFonts() {
  QFontMetrics(QFont("Inter")).horizontalAdvance("中日ご한");
  for (const std::string& family : Stage().FontFamilies()) QFontMetricsF(QFont(ToQt(family))).height();
}

qsizetype BytesOf(const std::set<PictureLibrary::Variant>& variants) {
  qsizetype bytes = 0;
  for (const PictureLibrary::Variant& variant : variants) bytes += PictureLibrary::BytesOf(variant);
  return bytes;
}

void Rehearse(const std::string& name, QQuickWindow& window, Queues& queues) {
  // As large as the canvas that a panel fills, but in no window and hidden, so that nothing is drawn and a backdrop
  // does not count itself as shown.
  QQuickItem stand_in;
  stand_in.setSize(Stage().Canvas().Item()->size());
  stand_in.setVisible(false);
  QQuickItem* panel = Resources().Instantiate(name, Node(&stand_in)).Item();
  const std::set<PictureLibrary::Variant> wanted = Picture::WantedUnder(*panel);
  const bool opens_soon = panel->property(OPENS_SOON).toBool();
  if (opens_soon || BytesOf(wanted) <= LARGEST_SET_AHEAD) {
    for (const PictureLibrary::Variant& variant : wanted) {
      (opens_soon ? queues.soon : queues.later).push_back([variant, &window] {
        Resources().Pictures().Hold(variant, window);
      });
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
  LookUpFonts();

  Queues queues;
  for (const std::string& name : Resources().TemplateNames()) {
    if (name.starts_with(POP_UP))
      queues.rehearsals.push_back([name, &window, &queues] { Rehearse(name, window, queues); });
  }
  for (const std::string& id : Resources().Pictures().Ids())
    queues.sizes.push_back([id] { Resources().Pictures().ReadSizes(id); });
  co_await NextFrame();
  share.setRemainingTime(SHARE_OF_FRAME);
  for (Steps* steps : {&queues.rehearsals, &queues.soon, &queues.later, &queues.sizes}) {
    while (!steps->empty()) {
      if (share.hasExpired()) {
        co_await NextFrame();
        share.setRemainingTime(SHARE_OF_FRAME);
      }
      const std::function<void()> step = std::move(steps->front());
      steps->pop_front();
      step();
    }
  }
}

}  // namespace

WarmUp::WarmUp(QQuickWindow& window) {
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [this, &window] { StartRoutine(Work(window)); },
      Qt::SingleShotConnection);
}

}  // namespace solitaire
