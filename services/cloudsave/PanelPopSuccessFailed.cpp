/*
 * Shows one of two results on the same panel: the flag given at opening picks the image in OnOpen
 * and the texts in OnLanguageChange.
 */
#include "services/cloudsave/PanelPopSuccessFailed.h"

namespace solitaire {

void PanelPopSuccessFailed::OnInit() {
  BindCloseButton();
  OnButton(BtnOk.btn, [this] { CloseSelf(); });
}

void PanelPopSuccessFailed::OnOpen() {
  // Both images are set each time, so exactly one is switched on whatever the last opening showed.
  ImgSuccess.SetActive(mUIData._isSuccess);
  ImgFailed.SetActive(!mUIData._isSuccess);
}

void PanelPopSuccessFailed::OnLanguageChange() {
  if (mUIData._isSuccess) {
    UIExtension::LocalizationText(TextTitle, GLanguageKey::DATA_MIGRATION_RSLT_SUCCESS);
    UIExtension::LocalizationText(TextDes, GLanguageKey::DATA_MIGRATION_RSLT_SUCCESS_DES);
  } else {
    UIExtension::LocalizationText(TextTitle, GLanguageKey::DATA_MIGRATION_RSLT_FAILED);
    UIExtension::LocalizationText(TextDes, GLanguageKey::DATA_MIGRATION_RSLT_FAILED_DES);
  }
  BtnOk.LocalizationText(GLanguageKey::COMMON_OK);
}

}  // namespace solitaire
