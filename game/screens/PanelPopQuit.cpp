#include "game/screens/PanelPopQuit.h"

#include "engine/native/SystemShell.h"

namespace solitaire {

void PanelPopQuit::OnInit() {
  BindCloseButton();
  BtnYes.btn.OnClick(*this, [] { System().Quit(); });
}

void PanelPopQuit::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::QUIT_TITLE);
  UIExtension::LocalizationText(TextQuitinfo, GLanguageKey::QUIT_DES);
  BtnYes.LocalizationText(GLanguageKey::COMMON_YES);
}

}  // namespace solitaire
