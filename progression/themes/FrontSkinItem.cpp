/*
 * Fills a shop cell for one card-front skin and handles its two taps. ScrollCellIndex takes the
 * data from ThemeManager's current page and keeps the skin's id, which both handlers use
 * afterwards.
 */
#include "progression/themes/FrontSkinItem.h"

#include "progression/themes/PanelPopFrontDetail.h"
#include "progression/themes/ThemeManager.h"
#include "progression/themes/ThemePurchase.h"

namespace solitaire {

FrontSkinItem::FrontSkinItem(const Node& node) : CellReusing(node) {
  Button(node).OnClick(*this, [this] { OnBtnItemClick(); });
  BtnBuy.btn.OnClick(*this, [this] { OnBuyClick(); });
}

void FrontSkinItem::ScrollCellIndex(int index) {
  const ThemeManager& themes = ThemeManager::Instance();
  const std::optional<ThemeData> data = themes.GetShowItemDataByShowIndex(index);
  // The index counts within whichever page ThemeManager is on. With no data, or data of another
  // page, the cell keeps its earlier content and id.
  if (!data || data->CurItemIndex != ThemePage::Fronts) return;
  skin_id_ = data->id;
  node().Set("isChoose", data->IsChoose);
  node().Set("isGot", data->IsGot);
  node().Set("canBuy", data->Canbuy);
  ImgThumbnail.SetSprite(data->ImgContent);
  TextName.SetText(Localize(data->SkinName));
  Slider.Show(*data);
  BtnBuy.btnTitle.SetText(std::to_string(themes.GetFrontPrice(skin_id_)));
  ImgBar.SetSprite(data->CurStateSprite);
  TextGotState.SetText(data->IsGot ? Localize(GLanguageKey::THEME_OBTAINED)
                                   : Localize(GLanguageKey::THEME_LEVEL_UNLOCK, data->UnlockByLevelParam));
  // The red point marks an owned skin that has not been opened yet; the default skin never gets
  // one. OnBtnItemClick records the opening.
  ImgRedPoint.SetActive(!data->IsDefault && data->IsGot && !themes.IsClickedThisCardFrontItem(skin_id_));
}

void FrontSkinItem::OnBtnItemClick() const {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  Panels().Open<PanelPopFrontDetail>({.FrontSkinId = skin_id_});
  ThemeManager::Instance().SetClickedThisCardFrontItem(skin_id_);
}

void FrontSkinItem::OnBuyClick() const {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  // No card is named here, unlike the call in FrontSkinDetailItem, which passes a card id.
  ThemePurchase::BuyCard(skin_id_);
}

}  // namespace solitaire
