/*
 * Offers one magic move for a magic item, for coins or for a rewarded video, and all three ways
 * end in CloseAndDoMagic. WasAskedFor tells whether the player called for the panel or ran out of
 * moves, and picks the description and the kind of video to match. The item button and the video
 * button never show together.
 */
#include "table/screens/PanelPopStuck.h"

#include "ads/policy/PanelPopShop.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/wallet/ComCoinItem.h"
#include "foundation/wallet/ItemTool.h"
#include "game/flow/GameManager.h"
#include "services/analytics/AnalyticManager.h"

namespace solitaire {
namespace {

// Used for both the label and the charge, so the price shown is the price taken.
constexpr int PRICE = 800;
constexpr double COIN_BADGE_DELAY_SECONDS = 0.5;

}  // namespace

void PanelPopStuck::OnInit() {
  CoinBadge.Add<ComCoinItem>();
  OnButton(Find<Button>("BtnClose"), [this] {
    // The badge is switched off before the panel closes, so it does not linger while the panel
    // goes away.
    CoinBadge.SetActive(false);
    CloseSelf();
  });
  OnButton(BtnUseCoin.btn, [this] { OnBtnCoinClick(); });
  OnButton(BtnUseMagic.btn, [this] {
    // The move is made only if the item could be taken; otherwise the panel stays as it is.
    if (ItemTool::UseItemCount(GEnum::ItemType::Magic, 1)) CloseAndDoMagic();
  });
  BtnWatchAds.btn.OnClick(*this, [] { AnalyticManager::Instance().LogEvent(GAnalyticKey::magic_get_ad); });
}

void PanelPopStuck::OnOpen() {
  // Two items show the button that spends one and hide the video; none does the reverse.
  const bool has_magic = ItemTool::GetItemCount(GEnum::ItemType::Magic) > 0;
  BtnUseMagic.node().SetActive(has_magic);
  BtnWatchAds.node().SetActive(!has_magic);
  // The video pays one magic move: made at once when the video closes, or kept as a magic item should the game end on
  // the ad's last page.
  const auto one_magic = [] { return RewardData{{RewardItem::Counted(GEnum::ItemType::Magic, 1)}}; };
  const auto on_video_end = [this](const OwedReward& magic) {
    // Nothing taken means no move: the panel then stays open and the other offers remain.
    if (!magic.Take().RewardItems.empty()) CloseAndDoMagic();
  };
  BtnWatchAds.AddRewardedVideoListener(WasAskedFor() ? RewardedVideoType::Magic : RewardedVideoType::NoMoreMove,
                                       {.Earn = one_magic, .Show = on_video_end}, true);

  CoinBadge.SetActive(false);
  // Half a second later the panel may have closed or given way to another instance, so the badge
  // appears only if this one is still the registered panel.
  After(COIN_BADGE_DELAY_SECONDS, [this] { CoinBadge.SetActive(Panels().Get<PanelPopStuck>() == this); });
  AnalyticManager::Instance().LogEvent(GAnalyticKey::RewardedVideoLog(RewardedVideoType::Magic, AdStatus::UIShow));
}

void PanelPopStuck::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::NO_MORE_MOVES_TITLE);
  UIExtension::LocalizationText(TextDes, WasAskedFor() ? GLanguageKey::GET_MAGIC_DES : GLanguageKey::NO_MORE_MOVES_DES);
  BtnUseCoin.LocalizationText(GLanguageKey::GET_MAGIC_MAGIC_SPEND, PRICE);
  BtnWatchAds.LocalizationText(GLanguageKey::GET_MAGIC_WATCH_VIDEO);
  BtnUseMagic.btnTitle.SetText(
      Format("{0} x{1}", Localize(GLanguageKey::COMMON_LEFT), ItemTool::GetItemCount(GEnum::ItemType::Magic)));
}

void PanelPopStuck::OnBtnCoinClick() {
  AnalyticManager::Instance().LogEvent(GAnalyticKey::magic_get_coins);
  // Takes the coins first and moves only if that worked. With too few, say 799, the shop opens
  // above this panel, which stays open so the player can come back and pay.
  if (ItemTool::UseItemCount(GEnum::ItemType::Coin, PRICE)) return CloseAndDoMagic();
  ToastSystem::Instance().ShowToast(Localize(GLanguageKey::INSUFFICIENT_COINS));
  Panels().Open<PanelPopShop>();
}

// Checks no payment itself, so callers must have taken the price or the reward before. The panel
// closes first, and the move then uses nothing that belongs to it.
void PanelPopStuck::CloseAndDoMagic() {
  CloseSelf();
  GameManager::Instance().DoMagic();
}

}  // namespace solitaire
