/*
 * Routes each of the three buttons to its own callback through Answer, and picks the dialog's look
 * and texts by the confirmation type that the caller passed in.
 */
#include "game/screens/PanelPopConfirmation.h"

#include "foundation/util/Util.h"

namespace solitaire {

void PanelPopConfirmation::OnInit() {
  OnButton(BtnSure.btn, [this] { Answer(mUIData.OnYesComplete); });
  OnButton(BtnNo.btn, [this] { Answer(mUIData.OnNoComplete); });
  OnButton(Find<Button>("BtnClose"), [this] { Answer(mUIData.OnCloseComplete); });
}

void PanelPopConfirmation::OnOpen() {
  node().Set("isReset", mUIData.confirmationType == ConfirmationType::ResetStaisticsData);
}

// There is no default case, so a new ConfirmationType gets its own title and labels only once it
// has a case here.
void PanelPopConfirmation::OnLanguageChange() {
  switch (mUIData.confirmationType) {
    case ConfirmationType::ThreeCardMode:
      UIExtension::LocalizationText(TextTitle, GLanguageKey::THREE_CARDS_TITLE);
      UIExtension::LocalizationText(TextDes, GLanguageKey::THREE_CARDS_DES);
      BtnSure.LocalizationText(GLanguageKey::COMMON_NOT_NOW);
      BtnNo.LocalizationText(GLanguageKey::COMMON_YES);
      break;
    case ConfirmationType::ResetStaisticsData:
      UIExtension::LocalizationText(TextTitle, GLanguageKey::STATISTICS_RESET_TITLE);
      UIExtension::LocalizationText(TextDes, GLanguageKey::STATISTICS_RESET_DES);
      BtnSure.LocalizationText(GLanguageKey::COMMON_YES);
      BtnNo.LocalizationText(GLanguageKey::COMMON_NO);
      break;
  }
}

// Callers may leave a callback empty, as the statistics screen does for No and close, hence
// SafeInvoke; the dialog then just closes.
void PanelPopConfirmation::Answer(const Action& callback) {
  ActionExtension::SafeInvoke(callback);
  CloseSelf();
}

}  // namespace solitaire
