// A bare engine with no game in it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>

#include "tools/pilot/Pilot.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire {

class EngineTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Pilot::StartQt(); }

  void Wait(double seconds) {
    for (long frames = std::lround(seconds / Pilot::FRAME); frames > 0; --frames) Frame();
  }
  void Frame() {
    QCoreApplication::processEvents();
    engine.Step(Pilot::FRAME);
  }

  TemporaryFolder data;
  Engine engine{{.asset_folder = AssetFolder(), .data_folder = data.Path(), .headless = true}};
  // What has happened, in order.
  std::string trace;
};

}  // namespace solitaire
