#include "table/screens/PanelPopUpdate.h"

#include "engine/native/SystemShell.h"
#include "foundation/config/GameConfig.h"

namespace solitaire {

void PanelPopUpdate::OnInit() {
  BindCloseButton();
  OnButton(BtnUpdate.btn, [] { System().OpenUrl(GameConfig::Instance().URL_STORE); });
}

void PanelPopUpdate::OnOpen() { Find("BtnClose").SetActive(mUIData.Forced_updating == 0); }

void PanelPopUpdate::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::APP_UPDATE_TITLE);
  // The version comes from a server, so it is never read as markup.
  TextDes.SetText(Localize(GLanguageKey::APP_UPDATE_DES, mUIData.ToVersionCode));
  BtnUpdate.LocalizationText(GLanguageKey::APP_UPDATE_UPGRADE);
}

}  // namespace solitaire
