#include "progression/victory/PanelPopFirstComplete.h"

#include "foundation/util/Util.h"
#include "foundation/wallet/ItemTool.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

constexpr int COIN_MULTIPLIER = 15;

}  // namespace

void PanelPopFirstComplete::OnInit() {
  BindCloseButton();
  BtnClaim.btn.OnClick(*this, [] { AnalyticManager::Instance().LogEvent(GAnalyticKey::first_victory_reward_click); });
  BtnClaim.AddRewardedVideoListener(
      RewardedVideoType::FirstVictory, [this](bool paid) { OnVideoEnded(paid); }, true);
}

void PanelPopFirstComplete::OnOpen() {
  const AnalyticManager& analytics = AnalyticManager::Instance();
  analytics.LogEvent(GAnalyticKey::first_victory_show);
  analytics.LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::FirstVictory, AdStatus::UIShow));
  TextBaseCoin.SetText(std::to_string(mUIData.coinGain));
  TextTotalCoin.SetText(Format("+{0}", OfferedCoins()));
}

void PanelPopFirstComplete::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::FIRST_VICTORY_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::FIRST_VICTORY_DES);
  BtnClaim.LocalizationText(GLanguageKey::COMMON_CLAIM);
}

void PanelPopFirstComplete::OnClose() { ActionExtension::SafeInvoke(mUIData.OnComplete); }

void PanelPopFirstComplete::OnVideoEnded(bool is_rewarded) {
  if (!is_rewarded) return;
  node().SetActive(false);  // it would show through the reward pop-up's backdrop
  ItemTool::GetConsumableItem(ItemType::Coin, OfferedCoins(), true, Guard([this] { CloseSelf(); }));
}

int PanelPopFirstComplete::OfferedCoins() const { return mUIData.coinGain * COIN_MULTIPLIER; }

}  // namespace solitaire
