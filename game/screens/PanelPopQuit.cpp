/*
 * Quits through the system shell on Yes; the close button only dismisses the panel.
 */
#include "game/screens/PanelPopQuit.h"

#include "engine/native/SystemShell.h"
#include "engine/storage/PreferenceStore.h"

namespace solitaire {

void PanelPopQuit::OnInit() {
  BindCloseButton();
  BtnYes.btn.OnClick(*this, [] { System().Quit(); });
  // Read once, during set-up: a save that succeeds or fails while the panel is open does not
  // change the warning.
  TextUnsaved.SetActive(Prefs().IsUnsaved());
}

void PanelPopQuit::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::QUIT_TITLE);
  UIExtension::LocalizationText(TextQuitinfo, GLanguageKey::QUIT_DES);
  UIExtension::LocalizationText(TextUnsaved, GLanguageKey::PROGRESS_UNSAVED_QUIT);
  BtnYes.LocalizationText(GLanguageKey::COMMON_YES);
}

}  // namespace solitaire
