/*
 * Tests the pilot itself, first through commands sent to a game in this process, then as a
 * separate program that is killed. The first two check when a tap lands, by the panels open
 * afterwards; the last checks what the program leaves on disk.
 */
#include <QProcess>
#include <filesystem>

#include "engine/qt/Convert.h"
#include "tests/support/GameTest.h"
#include "tools/pilot/TemporaryFolder.h"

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
  // Gives a tap that slipped through the time to open a panel, which the next line would then
  // show.
  pilot().Wait(1);
  EXPECT_EQ(Panels(), Json({"PanelGame", "PanelPopCheat"}));
}

// The kill tests run pilots on folders of their own, by the thousand.
TEST(PilotProgram, KilledOnAFolderOfItsCallersItLeavesNoScratchFolderBehind) {
  const TemporaryFolder data;
  const TemporaryFolder temporary;
  QProcess pilot;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Sends the program's temporary files to a folder that starts out empty, so whatever is found
  // there is its own.
  environment.insert("TMPDIR", ToQt(temporary.Path().string()));
  pilot.setProcessEnvironment(environment);
  pilot.setStandardErrorFile(QProcess::nullDevice());
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pilot";
  pilot.start(ToQt(program.string()), {"--data-dir", ToQt(data.Path().string())});
  ASSERT_TRUE(pilot.waitForStarted());
  pilot.write("wait 0.1\n");
  ASSERT_TRUE(pilot.waitForReadyRead(60'000)) << "it answers once it has started";
  // On Unix this is SIGKILL, so the program gets no chance to clean up.
  pilot.kill();
  pilot.waitForFinished();
  for (const auto& entry : std::filesystem::directory_iterator(temporary.Path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("solitaire-")) << entry.path();
}

}  // namespace
}  // namespace solitaire
