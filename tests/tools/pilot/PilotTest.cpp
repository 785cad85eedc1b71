#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

class PilotTest : public GameTest {
 protected:
  void SetUp() override { LaunchToTable(); }

  Json Panels() { return Do("state")["panels"]; }
};

TEST_F(PilotTest, ATapOnAControlThatIsStillSlidingInLandsOnceItIsAtRest) {
  Do("open PanelPopCheat");
  Do("tap PanelPopCheat/BtnFastWin");
  pilot().Wait(3);
  EXPECT_EQ(Panels(), Json({"PanelGame", "PanelPopAddExp"}));
}

TEST_F(PilotTest, ATapOnAControlUnderAPopUpFailsAndReachesNothing) {
  Do("open PanelPopCheat");
  pilot().Wait(1);
  EXPECT_THROW(Do("tap PanelGame/BtnMenu"), PilotError);
  pilot().Wait(1);
  EXPECT_EQ(Panels(), Json({"PanelGame", "PanelPopCheat"}));
}

}  // namespace
}  // namespace solitaire
