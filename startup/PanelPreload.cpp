#include "startup/PanelPreload.h"

#include "foundation/native/PlatformUtil.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "progression/themes/ThemeManager.h"
#include "table/screens/PanelGame.h"

namespace solitaire {
namespace {

constexpr double SHOW_SECONDS = 2;

}  // namespace

void PanelPreload::OnOpen() { StartRoutine(CheckDataMigration()); }

Routine PanelPreload::CheckDataMigration() {
  // The first frame shows this screen as soon as the window is up; the managers, which it does not need, start behind
  // it, and this comes after them.
  co_await NextFrame();
  if (Contains::AppLaunchTimes.Get() == 1 && !PlatformUtil::HaveNotificatoinLimits()) {
    PlatformUtil::RequestNotificationPermission();
  }
  CheckLocalSkinData();
  Find("Progress").PropertyTo("value", 1, SHOW_SECONDS).SetEase(Ease::InOutSine);
  co_await Seconds(SHOW_SECONDS);

  PlatformUtil::InstallReferer();
  Panels().Open<PanelGame>(UILevel::Common);
  GameManager::Instance().FinishStartUp();
  CloseSelf();
}

// Early versions stored owned themes under names that no longer exist; such a player keeps as many as before.
void PanelPreload::CheckLocalSkinData() {
  if (Contains::InstallVersionToCode() >= Contains::CheckedLocalSkinVersion) return;
  if (Contains::CheckedLocalSkinData_172.Get()) return;
  const ThemeManager& themes = ThemeManager::Instance();
  themes.CheckLocalSkinData(static_cast<int>(themes.GetAllGotBoardImg().size()),
                            static_cast<int>(themes.GetAllGotCardBackImgs().size()));
  Contains::CheckedLocalSkinData_172.Set(true);
}

}  // namespace solitaire
