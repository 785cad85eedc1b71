/*
 * Shows a skin's cards, its progress and the button that puts it in use. SetFrontDetailData
 * rebuilds the whole view from ThemeManager, on a language change as well as on
 * Update_Theme_Using, and SetButton then works from the fresh detail_.
 */
#include "progression/themes/PanelPopFrontDetail.h"

#include "progression/themes/ThemeManager.h"

namespace solitaire {

void PanelPopFrontDetail::OnInit() {
  BindCloseButton();
  OnButton(BtnUse.btn, [this] { OnUseClick(); });
  Events().On(*this, GEvent::Update_Theme_Using, &PanelPopFrontDetail::SetFrontDetailData);
}

void PanelPopFrontDetail::SetFrontDetailData() {
  const ThemeManager& themes = ThemeManager::Instance();
  detail_.skin = themes.GetCardFrontSkin(themes.GetFrontSkinTempleteBySkinId(mUIData.FrontSkinId));
  // The old faces go back first, so that the new ones can be the same records.
  detail_.faces.clear();
  detail_.faces = themes.GetFrontBaseDataById(mUIData.FrontSkinId);

  UIExtension::LocalizationText(TextTitle, detail_.skin.SkinName);
  Progress.Show(detail_.skin);
  // The cells keep a reference to detail_ rather than a copy, so it has to be filled before they
  // are and must stay in place while they exist.
  Grid.Fill<FrontSkinDetailItem>("FrontSkinDetailItem", CardUID::COUNT, &detail_);
  SetButton();
}

void PanelPopFrontDetail::SetButton() {
  const ThemeData& skin = detail_.skin;
  const bool is_level_locked = !skin.IsGot && !skin.Canbuy;
  TextGotState.Parent().SetActive(is_level_locked);
  UIExtension::LocalizationText(TextGotState, GLanguageKey::THEME_LEVEL_UNLOCK, skin.UnlockByLevelParam);
  BtnUse.node().SetActive(!is_level_locked);
  BtnUse.LocalizationText(skin.IsChoose ? GLanguageKey::THEME_CARD_FRONT_DETAIL_USEING
                                        : GLanguageKey::THEME_CARD_FRONT_DETAIL_USE);
  // A skin for sale can be used before it is complete: one card out of 52 is enough, none is not.
  // The skin already in use leaves the button visible but inactive.
  BtnUse.Interactable(!skin.IsChoose && (skin.IsGot || (skin.Canbuy && !skin.CollectingProgress.empty())));
}

void PanelPopFrontDetail::OnUseClick() const {
  ThemeManager::Instance().SetCurFrontImg(mUIData.FrontSkinId);
  ThemeManager::Instance().ShowChangeSuccessToast();
}

}  // namespace solitaire
