// Progress is not left in the write-ahead log alone: the end of a deal, a closed panel and a pause move it into the
// file.
#include "engine/panels/PanelKit.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/prefs/Contains.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

class ProgressFileTest : public GameTest {
 protected:
  // What the preference file says without its log, as after a copy or a sync that takes the one file.
  PreferenceStore FileAlone() {
    const std::filesystem::path copy = data.Path() / "alone" / "preferences.sqlite";
    std::filesystem::remove_all(copy.parent_path());
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy(data.Path() / "preferences.sqlite", copy);
    return PreferenceStore(copy);
  }
};

TEST_F(ProgressFileTest, AWinIsInTheFileAsItIsCounted) {
  LaunchToTable();
  WinCurrentDeal();
  pilot().WaitUntil([] { return Contains::GetToalCompleteLevelCount() == 1; });
  EXPECT_EQ(FileAlone().GetInt(Contains::CompleteLevelCount.key), 1);
}

TEST_F(ProgressFileTest, AClaimedGiftIsInTheFileOnceItsPanelHasClosed) {
  Launch();
  Do("clock 2026-03-11T09:00:00");
  Do("restart");
  Do("settle");
  pilot().WaitUntil([] { return Panels().IsOpen("PanelPopRewardCenter"); }, 10);
  Do("tap PanelPopRewardCenter/BtnClaim");
  Do("tap PanelPopRewardCenter/BtnClaim");
  Do("tap PanelPopRewardCenter/BtnClose");
  pilot().WaitUntil([] { return Panels().OpenPanels().size() == 1; }, 10);
  ASSERT_EQ(Contains::CoinCount.Get(), 580);
  EXPECT_EQ(FileAlone().GetInt(Contains::CoinCount.key), 580);
}

TEST_F(ProgressFileTest, WhatWasStoredIsInTheFileOnceTheGameIsPaused) {
  LaunchToTable();
  Do("pref CoinCount 777");
  Do("background 1");
  EXPECT_EQ(FileAlone().GetInt(Contains::CoinCount.key), 777);
}

}  // namespace
}  // namespace solitaire
