#include "app/WindowLoop.h"

#include <QQuickWindow>
#include <QTimer>
#include <csignal>

#include "engine/scene/Scene.h"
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

}  // namespace
}  // namespace solitaire
