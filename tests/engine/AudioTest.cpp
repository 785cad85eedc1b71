#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioKit.h"
#include "engine/time/Scheduler.h"
#include "tests/engine/EngineTest.h"

namespace solitaire {
namespace {

// On SDL's silent device, which plays in real time as a sound card does.
class AudioTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineTest::SetUpTestSuite();
  }
  static void TearDownTestSuite() { ::unsetenv("SDL_AUDIODRIVER"); }

  // Runs frames until the device is closed or a few seconds of the real world have passed, as the sound ends in
  // real time.
  bool WaitForClosing() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Audio().IsDeviceOpen() && std::chrono::steady_clock::now() < give_up) Frame();
    return !Audio().IsDeviceOpen();
  }
  // The same, with frames at the pace of the real world, as the window runs them.
  bool WaitForClosingInRealTime(std::chrono::seconds patience) {
    const auto give_up = std::chrono::steady_clock::now() + patience;
    while (Audio().IsDeviceOpen() && std::chrono::steady_clock::now() < give_up) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return !Audio().IsDeviceOpen();
  }
};

TEST_F(AudioTest, TheDeviceClosesOnceQuietAndOpensAgainForTheNextSound) {
  Audio().PlaySound("AddCoin");
  ASSERT_TRUE(Audio().IsDeviceOpen());
  // A sleeping loop wakes to close it.
  EXPECT_LT(engine.SecondsToNeed(), NEVER_DUE);
  Wait(0.5);
  EXPECT_TRUE(Audio().IsDeviceOpen()) << "closed while the sound plays";
  // A moment after the sound of about a second ends, not seconds later: its thread wakes forty times a second.
  EXPECT_TRUE(WaitForClosingInRealTime(std::chrono::seconds(4)));

  bool is_heard = false;
  const Owner listener;
  Audio().Played.Connect(listener, [&](std::string_view) { is_heard = true; });
  Audio().PlaySound("AddCoin");
  EXPECT_TRUE(is_heard);
  EXPECT_TRUE(Audio().IsDeviceOpen());
}

TEST_F(AudioTest, ASoundThatGoesOnKeepsTheDeviceOpenUntilItStops) {
  const AudioPlayer flash = Audio().PlaySound("AutoCompleteFlash", /*loop=*/true);
  Wait(30);
  EXPECT_TRUE(Audio().IsDeviceOpen());
  flash.Stop();
  EXPECT_TRUE(WaitForClosing());
}

}  // namespace
}  // namespace solitaire
