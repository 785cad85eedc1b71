// The fixture of the whole-game tests: the real application on a fresh data folder, driven by the pilot.
//
//   TEST_F(QuitTest, AsksFirst) {
//     Launch();
//     Do("open PanelPopQuit");
//     Do("tap PanelPopQuit/BtnYes");
//     EXPECT_TRUE(System().IsQuitRequested());
//   }
//
// A warning from Qt or QML fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "tools/pilot/Pilot.h"
#include "tools/pilot/TablePilot.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire {

class GameTest : public testing::Test {
 protected:
  GameTest();

  // Starts the application with `options` and runs its first frame.
  void Launch();
  void Quit() { pilot_.reset(); }
  Pilot& pilot() { return *pilot_; }

  // Runs a pilot command and answers its reply; a command that fails ends the test.
  Json Do(const std::string& command);
  // Launches, and waits until the first deal lies on the table.
  void LaunchToTable();
  // Wins the deal on the table, which must be untouched, by real drags. Returns as the last card lands.
  void WinCurrentDeal(TablePilot::Finish finish = TablePilot::Finish::ByHand) { table().Win(finish); }
  TablePilot table() { return TablePilot(pilot()); }
  // The shown text with this name in the top panel, or in the named one.
  std::string TextOf(const std::string& name, const std::string& panel = {});
  // Everything logged so far, a line each, whether or not the log is switched on.
  std::string Logged();

  TemporaryFolder data;
  // Seed 1, on Tuesday 2026-03-10 at 09:00.
  LaunchOptions options;

 private:
  std::mutex log_mutex_;
  std::string log_;
  Log::Tap tap_;
  std::optional<Pilot> pilot_;
};

}  // namespace solitaire
