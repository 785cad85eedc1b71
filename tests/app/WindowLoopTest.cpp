#include "app/WindowLoop.h"

#include <QTimer>
#include <csignal>

#include "foundation/wallet/ItemTool.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using WindowLoopTest = GameTest;

// The coins are on their way to the counter when the signal comes, as they would be just after a claim.
TEST_F(WindowLoopTest, ASignalToQuitGrantsWhatIsOwedOnce) {
  Launch();
  Do("settle");
  const int coins = Do("state")["coins"];
  Quit();

  for (int launch = 0; launch < 2; ++launch) {
    LaunchOptions in_window = options;
    in_window.headless = true;  // drawn off the screen, and paced by the real clock
    Application application(in_window);
    QTimer::singleShot(200, [] {
      ItemTool::GetConsumableItem(ItemType::Coin, 100);
      std::raise(SIGTERM);
    });
    RunInWindow(application);
  }

  Launch();
  EXPECT_EQ(Do("state")["coins"], coins + 200);
}

}  // namespace
}  // namespace solitaire
