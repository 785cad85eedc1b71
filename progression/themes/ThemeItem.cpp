/*
 * Draws one cell of the catalogue's current page and handles its tap. Both read the cell's data
 * from ThemeManager by index and keep no copy, so a tap acts on the page as it is then.
 */
#include "progression/themes/ThemeItem.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/l10n/LanguageManager.h"
#include "progression/themes/ThemeManager.h"
#include "progression/themes/ThemePurchase.h"

namespace solitaire {

ThemeItem::ThemeItem(const Node& node) : CellReusing(node) {
  Button(node).OnClick(*this, [this] { OnBtnItemClick(); });
}

// Cells are reused, so the states and the red dot are written on every call. An index outside the
// page leaves the cell as it was.
void ThemeItem::ScrollCellIndex(int index) {
  const std::optional<ThemeData> data = ThemeManager::Instance().GetShowItemDataByShowIndex(index);
  if (!data) return;
  node().Set("isBoard", data->CurItemIndex == ThemePage::Boards);
  node().Set("isGot", data->IsGot);
  node().Set("isChoose", data->IsChoose);
  node().Set("isLive", data->IsLive);
  ImgContent.SetSprite(data->ImgContent);
  ImageRedPoint.SetActive(data->IsNew);
  if (!data->IsGot) TextPrice.SetText(std::to_string(ThemePurchase::PriceOf(*data)));
  if (data->IsLive) TextLive.SetText(Localize(GLanguageKey::THEME_LIVE));
}

void ThemeItem::OnBtnItemClick() const {
  SoundManager::PlaySound(GSoundKey::ButtonClick);
  const std::optional<ThemeData> data = ThemeManager::Instance().GetShowItemDataByShowIndex(Index);
  // Nothing to do for a theme already in use; skins are not handled by this cell.
  if (!data || data->IsChoose || data->CurItemIndex == ThemePage::Fronts) return;
  if (data->IsGot) return ThemePurchase::Use(*data);
  ThemePurchase::BuySkin(*data);
}

}  // namespace solitaire
