/*
 * Fills the summary of one save in two separate steps: SetData writes the numbers and
 * OnLangeChange the labels beside them, so a change of language needs no save data. The panel that
 * holds the item has to call both.
 */
#include "services/cloudsave/MigrateItem.h"

#include "foundation/l10n/LanguageManager.h"

namespace solitaire {

void MigrateItem::SetData(const MigrateItemData& data) const {
  Find<Text>("TxtCoinsValue").SetText(Format("x{0}", data.CoinCnt));
  Find<Text>("TxtMagicValue").SetText(Format("x{0}", data.MagicCnt));
  // The level is no amount, so it goes without the x: 5 coins read x5, level 5 reads 5.
  Find<Text>("TxtLevelValue").SetText(Format("{0}", data.CurLevelUp));
  Find<Text>("TxtThemeValue").SetText(Format("x{0}", data.GotThemeCnt));
}

void MigrateItem::OnLangeChange() const {
  UIExtension::LocalizationText(Find<Text>("LabelCoinsValue"), GLanguageKey::DATA_MIGRATION_COINS);
  UIExtension::LocalizationText(Find<Text>("LabelMagicValue"), GLanguageKey::DATA_MIGRATION_MAGIC);
  UIExtension::LocalizationText(Find<Text>("LabelLevelValue"), GLanguageKey::DATA_MIGRATION_LEVEL_TITLE);
  UIExtension::LocalizationText(Find<Text>("LabelThemeValue"), GLanguageKey::DATA_MIGRATION_THEME);
}

}  // namespace solitaire
