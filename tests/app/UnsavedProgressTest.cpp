#include <sys/resource.h>

#include <csignal>

#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"
#include "tools/pilot/Pilot.h"

namespace solitaire {
namespace {

using testing::HasSubstr;

// While this lives, the process writes no byte into any file, as on a disk that is full.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &roomy_);
    const rlimit full{0, roomy_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy_); }

 private:
  rlimit roomy_{};
};

class UnsavedProgressTest : public GameTest {
 protected:
  Json Toasts() {
    const Node toast = Stage().Canvas().TryFind("toastprefab");
    return toast ? ShownTexts(toast) : Json::array();
  }
  bool IsWarnedOnQuit() {
    Do("back");
    Do("wait 0.9");
    const Json texts = Do("texts")["texts"];
    const bool is_warned = std::ranges::any_of(texts, [](const Json& text) { return text["name"] == "TextUnsaved"; });
    Do("tap PanelPopQuit/BtnClose");
    Do("wait 0.9");
    return is_warned;
  }
};

TEST_F(UnsavedProgressTest, AFullDiskIsShownOnceInTheWindowAndOnQuittingUntilTheProgressIsSaved) {
  LaunchToTable();
  std::optional<FullDisk> full(std::in_place);
  Do("pref CoinCount 999");
  Do("wait 0.5");
  ASSERT_EQ(Toasts().size(), 1);
  EXPECT_THAT(Toasts().at(0)["text"], HasSubstr("Your progress can't be saved right now."));
  Do("wait 12");  // the store tries again every few seconds, and the player is told only once
  EXPECT_TRUE(Toasts().empty());
  EXPECT_TRUE(IsWarnedOnQuit());

  full.reset();
  Do("wait 4");
  EXPECT_FALSE(IsWarnedOnQuit());
  Quit();
  Launch();
  EXPECT_EQ(Do("pref CoinCount")["value"], 999);
}

}  // namespace
}  // namespace solitaire
