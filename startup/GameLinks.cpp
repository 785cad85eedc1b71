/*
 * Joins the interfaces of the lower floors to the managers of the game. The classes here declare
 * no fields and only forward: each call looks up its manager at that moment, so the answers are
 * current and Provide can run before those managers exist. Provide registers one shared object for
 * each interface, except for the rewarded videos, which are routed to a manager.
 */
#include "startup/GameLinks.h"

#include <memory>

#include "ads/policy/AdLinks.h"
#include "ads/policy/AdManager.h"
#include "ads/policy/PanelPopShop.h"
#include "foundation/wallet/WalletLinks.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/stats/ScoreRankManager.h"
#include "progression/daily/DailyChallengeManager.h"
#include "progression/levels/LevelUpManager.h"
#include "progression/rewards/RewardQueue.h"
#include "progression/themes/ThemeManager.h"
#include "progression/victory/ProgressOfWins.h"
#include "services/analytics/AnalyticsLinks.h"
#include "services/cloudsave/CloudSaveLinks.h"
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
    // The bundle and the callback are handed on by move; from here on the queue has charge of
    // running onComplete.
    RewardQueue::Instance().Add(std::move(bundle), showUseNow, std::move(onComplete));
  }

  void OpenCoinShop() override {
    // A request while the shop is already open does nothing, so two callers in a row do not stack
    // two shops.
    if (!Panels().IsOpen<PanelPopShop>()) Panels().Open<PanelPopShop>();
  }
};

class GameOfAnalytics final : public AnalyticsLinks {
 public:
  // What analytics calls a deal is the game manager's current level id. It has nothing to do with
  // PlayerLevel below, which is the level reached through experience.
  int DealId() const override { return GameManager::Instance().GetCurLevelId(); }
  GEnum::GameType GameType() const override { return GameManager::Instance().GetGameType(); }
  int HintsUsed() const override { return GStaticDefine::Instance().UseHintCount; }
  int UndosUsed() const override { return GStaticDefine::Instance().UseUndoCount; }
  int PlayerLevel() const override { return LevelUpManager::Instance().CurLevelId; }
};

// The const on these overrides covers only this object, which has nothing to change. Several of
// them still write through to the theme manager.
class GameOfTheSave final : public CloudSaveLinks {
 public:
  // A static function of the experience total, so this call does not go through Instance() as
  // RestoreLevel does.
  int LevelAt(int totalExp) const override { return LevelUpManager::LevelAt(totalExp); }
  // Instance() makes the manager before Restore writes.
  void RestoreLevel(int level, int totalExp) override { LevelUpManager::Instance().Restore(level, totalExp); }

  int GetDefaultBoardCnt() const override { return Themes().GetDefaultBoardCnt(); }
  int GetDefaultCardBackCnt() const override { return Themes().GetDefaultCardBackCnt(); }
  int GetDefaultCardFrontCnt() const override { return Themes().GetDefaultCardFrontCnt(); }
  std::string GetFrontDataKeyById(int id) const override { return Themes().GetFrontDataKeyById(id); }
  bool IsGotFrontImg(int id) const override { return Themes().IsGotFrontImg(id); }
  Names GetInCollectFrontProgress(int id) const override { return Themes().GetInCollectFrontProgress(id); }
  void SaveInCollectFrontProgress(int id, const Names& list) const override {
    Themes().SaveInCollectFrontProgress(id, list);
  }
  void SetCurFrontImg(int id) const override { Themes().SetCurFrontImg(id); }
  // PanelPreload calls the same manager method with the counts of what this device owns; here the
  // caller supplies the counts.
  void CheckLocalSkinData(int boardCount, int cardBackCount) const override {
    Themes().CheckLocalSkinData(boardCount, cardBackCount);
  }

  // This and the two dates are constants of their classes, so no manager is made to answer them.
  std::size_t TopTenPlaces() const override { return ScoreRankManager::PLACES; }
  DateTime FirstDailyDate() const override { return DailyChallengeManager::FIRST_DATE; }
  DateTime LastDailyDate() const override { return DailyChallengeManager::LAST_DATE; }

 private:
  // Returns a non-const reference, which is what lets the const overrides above call methods that
  // save.
  static ThemeManager& Themes() { return ThemeManager::Instance(); }
};

// The flags live in GStaticDefine and GameManager, so a value set through this link is seen at
// once by whoever reads it there.
class GameOfTheAds final : public AdLinks {
 public:
  bool IsPlayScreenEntered() const override { return GStaticDefine::Instance().IsEnterGameScene; }
  void SetAppPauseByUser(bool isPauseByUser) override { GameManager::Instance().SetAppPauseByUser(isPauseByUser); }
  void SetTrackingAgreed(bool isAgreed) override { GStaticDefine::Instance().IsTrackAgreeATT = isAgreed; }
};

}  // namespace

void GameLinks::Provide() {
  Instances().Provide<WalletLinks>(std::make_shared<LinksOfTheGame>());
  Instances().Provide<AnalyticsLinks>(std::make_shared<GameOfAnalytics>());
  Instances().Provide<CloudSaveLinks>(std::make_shared<GameOfTheSave>());
  Instances().Provide<AdLinks>(std::make_shared<GameOfTheAds>());
  // No object is handed over here: requests for RewardedVideos lead to AdManager, which
  // InitManager initialises later.
  Instances().Route<RewardedVideos, AdManager>();
  Instances().Provide<CardTable>(std::make_shared<ShownTable>());
  Instances().Provide<WinProgress>(std::make_shared<ProgressOfWins>());
}

}  // namespace solitaire
