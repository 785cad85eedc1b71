/*
 * Start does what the first screen depends on, opens it and posts InitManager, so the bulk of the
 * managers start only after Start has returned. The links go in first, since the ledger and the
 * managers made later reach the game through them. InitManager then runs its calls in a fixed
 * order, in which the reward ledger made by Start is asked for its stored rewards only after the
 * level manager exists.
 */
#include "startup/EnterManager.h"

#include "ads/policy/AdManager.h"
#include "engine/scene/ResourceKit.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "foundation/config/MobleInfoManager.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/config/TestManager.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/native/NotificationUtil.h"
#include "foundation/native/ObrinNativeInterface.h"
#include "foundation/native/RuvoManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/wallet/OwedReward.h"
#include "game/deals/DataUtiles.h"
#include "game/stats/BestRecordManager.h"
#include "progression/festival/FestivalChallengeManager.h"
#include "progression/levels/LevelUpManager.h"
#include "services/analytics/AnalyticManager.h"
#include "services/cloudsave/SyncDataManager.h"
#include "startup/GameLinks.h"
#include "startup/LaunchManager.h"
#include "startup/PanelPreload.h"
#include "startup/SuperGM.h"

namespace solitaire::EnterManager {

void Start() {
  GameLinks::Provide();
  RuvoManager::InitManager();
  ObrinNativeInterface::Instance();
  RewardLedger::Instance();
  if (!TestManager::Instance().product) {
    // Set at each start outside product builds, so a stored false does not last past the next
    // launch.
    Contains::IsLog2File.Set(true);
    SuperGM::Instance();
  }
  TemplateManager::Instance().Init();
  for (const std::string_view sprite : PanelPreload::SPRITES) Resources().Prefetch(Resources().LoadSprite(sprite));
  Panels().Open<PanelPreload>(UILevel::Common);
  // In the first frame, before anything else that it runs.
  Jobs().Post(InitManager);
}

void InitManager() {
  DataUtiles::Instance().Init();
  LanguageManager::Instance().Init();
  AdManager::Instance().Init();

  MobleInfoManager::Instance().Init();
  AnalyticManager::Instance().InitSDK();

  NotificationUtil::Init();
  // Has to run before PanelPreload resumes from its NextFrame: that routine compares
  // AppLaunchTimes with 1 and reads the install version, and both are written here.
  LaunchManager::Init();
  Contains::LetGoOfPastDays(Clock().Now());
  TestManager::Instance().ShowLogCheck();
  LevelUpManager::Instance();  // grants the skins of the levels reached
  RewardLedger::Instance().GrantStored();
  FestivalChallengeManager::Instance().Init();
  SyncDataManager::Instance().DropUnboundedToken();

  AdManager::Instance().StartSdkManually();
  BestRecordManager::CheckBestRecord();
}

}  // namespace solitaire::EnterManager
