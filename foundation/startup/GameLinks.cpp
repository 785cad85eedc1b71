/*
 * Registers what stands behind the interfaces WalletLinks, RewardedVideos, CardTable and
 * WinProgress. Code that knows only the interface reaches the implementation through Instances(),
 * as BtnBase.cpp does for RewardedVideos. The wallet link keeps no state: its methods pass each
 * call on to the theme manager, the reward queue or the panels.
 */
#include "foundation/startup/GameLinks.h"

#include <memory>

#include "ads/policy/AdManager.h"
#include "ads/policy/PanelPopShop.h"
#include "foundation/wallet/WalletLinks.h"
#include "progression/rewards/RewardQueue.h"
#include "progression/themes/ThemeManager.h"
#include "progression/victory/ProgressOfWins.h"
#include "table/piles/ShownTable.h"

namespace solitaire {
namespace {

// Each manager is made on first use, as it would have been without the link.
class LinksOfTheGame final : public WalletLinks {
 public:
  void GotBoardSkin(const std::string& name) override { ThemeManager::Instance().GotBoardSkin(name); }
  void GotCardSkin(const std::string& name) override { ThemeManager::Instance().GotCardSkin(name); }
  void GotCollectingFrontCard(int skinId, const std::string& cardUID) override {
    ThemeManager::Instance().GotCollectingFrontCard(skinId, cardUID);
  }
  void GotFrontSkin(int skinId) override { ThemeManager::Instance().GotFrontSkin(skinId); }
  void PutInUse(const RewardItem& theme) override { ThemeManager::Instance().PutInUse(theme); }

  void ShowReward(RewardData bundle, bool showUseNow, Action onComplete) override {
    RewardQueue::Instance().Add(std::move(bundle), showUseNow, std::move(onComplete));
  }

  void OpenCoinShop() override {
    // A request while the shop is open does nothing, so repeated calls do not open it again.
    if (!Panels().IsOpen<PanelPopShop>()) Panels().Open<PanelPopShop>();
  }
};

}  // namespace

void GameLinks::Provide() {
  Instances().Provide<WalletLinks>(std::make_shared<LinksOfTheGame>());
  // Names the class that answers for RewardedVideos, where the other three hand over an object
  // made here.
  Instances().Route<RewardedVideos, AdManager>();
  Instances().Provide<CardTable>(std::make_shared<ShownTable>());
  Instances().Provide<WinProgress>(std::make_shared<ProgressOfWins>());
}

}  // namespace solitaire
