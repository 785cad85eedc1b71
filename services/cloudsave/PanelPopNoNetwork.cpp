/*
 * A notice with a single OK button, whose title and text depend on the flag given at opening.
 */
#include "services/cloudsave/PanelPopNoNetwork.h"

namespace solitaire {

void PanelPopNoNetwork::OnInit() {
  BindCloseButton();
  OnButton(BtnOk.btn, [this] { CloseSelf(); });
}

void PanelPopNoNetwork::OnLanguageChange() {
  // False, the default, picks the texts for a missing network; PanelPopUploadDownload passes true
  // when the downloaded save could not be applied.
  const bool is_unusable = mUIData._isUnusable;
  UIExtension::LocalizationText(TextTitle, is_unusable ? GLanguageKey::DATA_MIGRATION_SYNC_FAILED_UNUSABLE_TITLE
                                                       : GLanguageKey::DATA_MIGRATION_SYNC_FAILED_NO_NETWORK_TITLE);
  UIExtension::LocalizationText(TextDes, is_unusable ? GLanguageKey::DATA_MIGRATION_SYNC_FAILED_UNUSABLE_DES
                                                     : GLanguageKey::DATA_MIGRATION_SYNC_FAILED_NO_NETWORK_DES);
  BtnOk.LocalizationText(GLanguageKey::COMMON_OK);
}

}  // namespace solitaire
