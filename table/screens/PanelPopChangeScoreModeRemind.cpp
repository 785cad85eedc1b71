/*
 * Fills in a title, a description and tips and closes on OK; it neither reads nor changes the
 * score mode, which PanelPopChangeScoreMode stores before opening it.
 */
#include "table/screens/PanelPopChangeScoreModeRemind.h"

namespace solitaire {

void PanelPopChangeScoreModeRemind::OnInit() {
  BindCloseButton();
  OnButton(BtnOK.btn, [this] { CloseSelf(); });
}

void PanelPopChangeScoreModeRemind::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::CHANGE_SCORE_MODE_REMIND_TITLE);
  UIExtension::LocalizationText(TxtDes, GLanguageKey::CHANGE_SCORE_MODE_REMIND_DES);
  UIExtension::LocalizationText(TxtTips, GLanguageKey::CHANGE_SCORE_MODE_REMIND_TIPS);
  BtnOK.LocalizationText(GLanguageKey::CHANGE_SCORE_MODE_REMIND_OK);
}

}  // namespace solitaire
