/*
 * Shows a random set of themes, lets the player pick one and grants it for a rewarded video.
 * OnInit wires the buttons once; OnOpen draws new offers each time and resets the choice. The
 * video button asks for the chosen offer through a callback and passes the earned reward to Claim.
 */
#include "progression/themes/PanelPopSkinPackage.h"

#include "foundation/wallet/ItemTool.h"
#include "progression/rewards/RewardThemeItem.h"

namespace solitaire {

void PanelPopSkinPackage::OnInit() {
  BindCloseButton();
  // Runs when the button asks for the reward, not during OnInit, when offers_ is still empty. The
  // empty check matters because chosen_ stays 0 even with nothing to offer.
  const auto chosen_offer = [this] { return offers_.empty() ? RewardData{} : RewardData{{offers_[chosen_]}}; };
  BtnRv.AddRewardedVideoListener(RewardedVideoType::ThemePackage,
                                 {.Earn = chosen_offer, .Show = [this](const OwedReward& theme) { Claim(theme); }},
                                 true);
  for (int i = 0; i < ThemePackageManager::OFFER_COUNT; ++i) {
    OfferView(i).Find("Item").Add<RewardThemeItem>();
    OnButton(OfferView(i), [this, i] { Choose(i); });
  }
}

void PanelPopSkinPackage::OnOpen() {
  offers_ = ThemePackageManager::GetThemePackageData();
  node().Set("offerCount", static_cast<int>(offers_.size()));
  // The count can't exceed OFFER_COUNT, so each view reached here got its RewardThemeItem in
  // OnInit.
  for (int i = 0; i < std::ssize(offers_); ++i) OfferView(i).Find("Item").Get<RewardThemeItem>()->RefreshUI(offers_[i]);
  Choose(0);
}

void PanelPopSkinPackage::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::THEME_PACKAGE_TITLE);
  UIExtension::LocalizationText(TextChooseDes, GLanguageKey::THEME_PACKAGE_CHANGE);
  UIExtension::LocalizationText(TextRvDes, GLanguageKey::THEME_PACKAGE_DES);
  UIExtension::LocalizationText(TextAllOwned, GLanguageKey::THEME_OBTAINED);
  BtnRv.LocalizationText(GLanguageKey::THEME_PACKAGE_CLAIM);
}

Button PanelPopSkinPackage::OfferView(int index) const { return Find<Button>(Format("Offer{0}", index)); }

void PanelPopSkinPackage::Choose(int index) {
  chosen_ = index;
  node().Set("chosen", index);
}

// Grants the reward passed in and does not look at offers_ or chosen_ again.
void PanelPopSkinPackage::Claim(const OwedReward& theme) {
  CloseSelf();
  ItemTool::GetItem(theme.Take());
}

}  // namespace solitaire
