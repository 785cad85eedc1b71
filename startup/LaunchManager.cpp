/*
 * Init raises the launch count first and updates the stored versions second, because the version
 * step knows a first launch by a count of 1.
 */
#include "startup/LaunchManager.h"

#include "engine/native/SystemShell.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"

namespace solitaire::LaunchManager {
namespace {

// A count at the top of its range stays there and does not wrap round.
void InitDate() { Contains::AppLaunchTimes.Set(Util::SaturatingAdd(Contains::AppLaunchTimes.Get(), 1)); }

void InitVersionInfo() {
  const std::string& version = System().AppVersion();
  if (Contains::AppLaunchTimes.Get() == 1) {
    Contains::InstallVersion.Set(version);
    Contains::FirstLaunchTime.Set(TimeTool::GetUtcSecond());
  } else if (Contains::CurrentVersion.Get() != version) {
    // After an update from 1.0 to 1.1 this keeps 1.0; later starts of 1.1 find equal versions and
    // leave it alone.
    Contains::UpdateFromVersion.Set(Contains::CurrentVersion.Get());
  }
  Contains::CurrentVersion.Set(version);
}

}  // namespace

void Init() {
  InitDate();
  InitVersionInfo();
}

}  // namespace solitaire::LaunchManager
