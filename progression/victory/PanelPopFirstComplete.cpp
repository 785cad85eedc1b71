/*
 * Offers coins for a rewarded video and continues the game's flow when the panel closes. The
 * amount shown and the amount earned both come from OfferedCoins, so they agree. After a video the
 * path runs through the reward pop-up to CloseSelf, and OnClose then invokes the callback.
 */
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
  // The amount is worked out when the listener asks for it, not when the button is set up.
  const auto offered = [this] { return RewardData{{RewardItem::Counted(ItemType::Coin, OfferedCoins())}}; };
  BtnClaim.AddRewardedVideoListener(RewardedVideoType::FirstVictory,
                                    {.Earn = offered, .Show = [this](const OwedReward& coins) { OnVideoEnded(coins); }},
                                    true);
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

void PanelPopFirstComplete::OnVideoEnded(const OwedReward& coins) {
  node().SetActive(false);  // it would show through the reward pop-up's backdrop
  // The panel is hidden but still open here. It closes once the reward pop-up is done, which keeps
  // OnComplete, and with it the next game, from running under that pop-up.
  ItemTool::GetItem(coins.Take(), false, Guard([this] { CloseSelf(); }));
}

// A game worth 10 coins offers 150.
int PanelPopFirstComplete::OfferedCoins() const { return mUIData.coinGain * COIN_MULTIPLIER; }

}  // namespace solitaire
