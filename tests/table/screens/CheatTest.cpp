/*
 * Works the cheat panel through its input fields and buttons and reads the outcome from the
 * preferences, the reported state and the shown texts. SetUp opens the panel over the table before
 * each test, so its fields and buttons can be reached at once. The tests cover refused input, a
 * jump in level, a win with entered figures, wiping the data and the check of logged events.
 */
#include "engine/native/SystemShell.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/config/TemplateManager.h"
#include "services/analytics/LogEventUtil.h"
#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

class CheatTest : public ScreenTest {
 protected:
  void SetUp() override {
    LaunchToTable();
    Open("PanelPopCheat");
  }

  void Type(const std::string& field, const std::string& text) { pilot().Type("PanelPopCheat/" + field, text); }
};

TEST_F(CheatTest, TextThatIsNoUsableNumberChangesNothing) {
  const auto before = Prefs().All();
  // Usable time and moves, so that the bad score alone must hold back the win.
  Type("TimeInputField", "60");
  Type("MovesInputField", "90");
  for (const char* text : {"", "ten", "1.5", "12x", "99999999999"}) {
    for (const char* field : {"InputFieldCoin", "InputFieldJumpLevel", "ScoreInputField"}) Type(field, text);
    for (const std::string button : {"BtnAddCoin", "BtnJumpLevel", "BtnJumpLevelWithParam"})
      Tap("PanelPopCheat/" + button);
  }
  // Just outside the range: 204 is the last level, as the next test shows.
  for (const char* level : {"0", "205"}) {
    Type("InputFieldJumpLevel", level);
    Tap("PanelPopCheat/BtnJumpLevel");
  }
  Type("InputFieldCoin", "-5");
  Tap("PanelPopCheat/BtnAddCoin");
  EXPECT_EQ(Prefs().All(), before);
  EXPECT_EQ(State()["panels"], Json({"PanelGame", "PanelPopCheat"}));
}

TEST_F(CheatTest, JumpsToALevelAndWinsWithTheEnteredFigures) {
  Type("InputFieldJumpLevel", "204");
  Tap("PanelPopCheat/BtnJumpLevel");
  EXPECT_EQ(State()["level"], 204);
  EXPECT_EQ(Pref("PlayerTotalExp"), TemplateManager::Instance().GetLevelupTemplate().Rows().back().TotalExp);

  Type("TimeInputField", "61");
  Type("MovesInputField", "92");
  Type("ScoreInputField", "500");
  Tap("PanelPopCheat/BtnJumpLevelWithParam");
  Do("wait 3");
  EXPECT_EQ(Pref("SHORTESTTIME"), 61);
  EXPECT_EQ(Pref("FEWESTMOVES"), 92);
}

TEST_F(CheatTest, WipingLeavesNothingEvenOfWhatIsStoredWhileQuitting) {
  Do("pref CoinCount 7");
  Owner owner;
  // Stores a value after the wipe, while the game quits; the 2 read after the restart shows that
  // it was lost as well.
  System().Quitting.Connect(owner, [] { Prefs().SetInt("MagicCount", 99); });
  Do("tap PanelPopCheat/BtnCleanData");
  EXPECT_TRUE(System().IsQuitRequested());
  Restart();
  EXPECT_EQ(State()["coins"], 480);
  EXPECT_EQ(State()["magic"], 2);
}

TEST_F(CheatTest, TheAnalyticsCheckPassesOnlyOnceEveryVitalEventIsCounted) {
  Tap("PanelPopCheat/CheckBoxButton");
  Tap("PanelPopCheat/BtnLogRst");
  EXPECT_EQ(TextOf("TxtRst"), "未通过");
  Tap("PanelPopLogEventRst/BtnClose");

  for (const auto& event : LogEventUtil::GetMustLogEventDatas()) LogEventUtil::Log2File(event.eventName);
  // A second log of an event that the loop has logged once, hence the count of 2.
  LogEventUtil::Log2File("paused_page_show");
  Tap("PanelPopCheat/BtnLogRst");
  EXPECT_EQ(TextOf("TxtRst"), "已通过");
  EXPECT_THAT(Do("texts").dump(), testing::HasSubstr("paused_page_show===2"));
}

}  // namespace
}  // namespace solitaire
