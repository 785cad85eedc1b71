/*
 * Offers free coins for a rewarded video and shows the coin balance while the shop is open. The
 * button gets the reward in two parts: one states the coins when the video earns them, the other
 * moves them to the wallet afterwards.
 */
#include "ads/policy/PanelPopShop.h"

#include "foundation/config/GConstDefine.h"
#include "foundation/wallet/ItemTool.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

// The balance appears once the sheet has slid in.
constexpr double BALANCE_DELAY = 0.5;

}  // namespace

void PanelPopShop::OnInit() {
  TextItemNameFreeCoin.SetText(Format("+{0}", GConstDefine::RV_REWARD_COIN));
  const auto free_coins = [] {
    return RewardData{{RewardItem::Counted(ItemType::Coin, GConstDefine::RV_REWARD_COIN)}};
  };
  BtnFreeCoin.AddRewardedVideoListener(RewardedVideoType::Shop,
                                       {.Earn = free_coins, .Show = OnFreeCoinBtnClickCallBack},
                                       /*haveAdAnimal=*/false);
  BtnFreeCoin.btn.OnClick(*this, [] { AnalyticManager::Instance().LogEvent(GAnalyticKey::store_get_coins_rv_click); });
  OnButton(Find<Button>("BtnClose"), [this] {
    comCoin.node().SetActive(false);
    CloseSelf();
  });
}

void PanelPopShop::OnOpen() {
  comCoin.node().SetActive(false);
  // The check runs when the timer fires, so a shop closed within the half second does not bring
  // its balance back.
  After(BALANCE_DELAY, [this] { comCoin.node().SetActive(Panels().Get<PanelPopShop>() == this); });
  AnalyticManager::Instance().LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::Shop, AdStatus::UIShow));
}

void PanelPopShop::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::SHOP_TITLE);
  BtnFreeCoin.LocalizationText(GLanguageKey::COMMON_FREE);
}

// Until Take is called the coins are only owed; from here the wallet grants them.
void PanelPopShop::OnFreeCoinBtnClickCallBack(const OwedReward& coins) { ItemTool::GetItem(coins.Take()); }

}  // namespace solitaire
