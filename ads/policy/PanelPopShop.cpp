#include "ads/policy/PanelPopShop.h"

#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

constexpr int FREE_COINS = 300;
// The balance appears once the sheet has slid in.
constexpr double BALANCE_DELAY = 0.5;

}  // namespace

void PanelPopShop::OnInit() {
  // PENDING(themes): comCoin.Add<ComCoinItem>();
  TextItemNameFreeCoin.SetText(Format("+{0}", FREE_COINS));
  BtnFreeCoin.AddRewardedVideoListener(RewardedVideoType::Shop, OnFreeCoinBtnClickCallBack, /*haveAdAnimal=*/false);
  BtnFreeCoin.btn.OnClick(*this, [] { AnalyticManager::Instance().LogEvent(GAnalyticKey::store_get_coins_rv_click); });
  OnButton(Find<Button>("BtnClose"), [this] {
    comCoin.SetActive(false);
    CloseSelf();
  });
}

void PanelPopShop::OnOpen() {
  comCoin.SetActive(false);
  After(BALANCE_DELAY, [this] { comCoin.SetActive(Panels().Get<PanelPopShop>() == this); });
  AnalyticManager::Instance().LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::Shop, AdStatus::UIShow));
}

void PanelPopShop::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::SHOP_TITLE);
  BtnFreeCoin.LocalizationText(GLanguageKey::COMMON_FREE);
}

void PanelPopShop::OnFreeCoinBtnClickCallBack(bool reward) {
  if (!reward) return;
  // PENDING(themes): ItemTool::GetItem(RewardData{{{ItemType::Coin, std::to_string(FREE_COINS)}}});
}

}  // namespace solitaire
