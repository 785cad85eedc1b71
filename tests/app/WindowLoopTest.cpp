#include "app/WindowLoop.h"

#include <QQuickWindow>
#include <QTimer>
#include <csignal>

#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "foundation/wallet/ItemTool.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using WindowLoopTest = GameTest;

// The coins are on their way to the counter when the game is ended, as they would be just after a claim.
TEST_F(WindowLoopTest, EndingTheGameFromOutsideGrantsWhatIsOwedOnce) {
  Launch();
  Do("settle");
  const int coins = Do("state")["coins"];
  Quit();

  const std::function<void()> endings[] = {[] { std::raise(SIGTERM); }, [] { Stage().Window().close(); },
                                           [] { std::raise(SIGTERM); }};
  for (const std::function<void()>& end : endings) {
    LaunchOptions in_window = options;
    in_window.headless = true;  // drawn off the screen, and paced by the real clock
    Application application(in_window);
    QTimer::singleShot(200, [&end] {
      ItemTool::GetConsumableItem(ItemType::Coin, 100);
      end();
    });
    RunInWindow(application);
  }

  Launch();
  EXPECT_EQ(Do("state")["coins"], coins + 300);
}

// The window opens as it was when the game last closed, maximised or not; a size too large for the screen of today,
// or a record that makes no sense, gives the usual choice.
TEST_F(WindowLoopTest, TheWindowOpensAtTheSizeItLastClosedWith) {
  Pilot::StartQt();
  const auto run = [&](const std::function<void(QQuickWindow&)>& act) {
    LaunchOptions in_window = options;
    in_window.headless = true;
    Application application(in_window);
    QSize opened;
    bool was_maximised = false;
    QTimer::singleShot(100, [&] {
      opened = Stage().Window().size();
      was_maximised = Stage().Window().windowStates() & Qt::WindowMaximized;
      act(Stage().Window());
      QTimer::singleShot(100, [] { Stage().Window().close(); });
    });
    RunInWindow(application);
    return std::pair(opened, was_maximised);
  };
  const auto nothing = [](QQuickWindow&) {};
  const QSize usual = run(nothing).first;
  const QSize chosen = usual - QSize(40, 60);

  run([&](QQuickWindow& window) { window.resize(chosen); });
  EXPECT_EQ(run(nothing), std::pair(chosen, false));

  run([](QQuickWindow& window) { window.showMaximized(); });
  EXPECT_EQ(run(nothing).second, true);
  run([](QQuickWindow& window) { window.showNormal(); });
  EXPECT_EQ(run(nothing), std::pair(chosen, false));

  const std::filesystem::path kept = data.Path() / "window.txt";
  for (const char* record : {"100000 200000 0", "300 -5 0", "rubbish", ""}) {
    ASSERT_TRUE(Files::WriteAtomically(kept, record));
    EXPECT_EQ(run(nothing), std::pair(usual, false)) << record;
  }
}

}  // namespace
}  // namespace solitaire
