#include "services/cloudsave/PanelPopNoNetwork.h"

namespace solitaire {

void PanelPopNoNetwork::OnInit() {
  BindCloseButton();
  OnButton(BtnOk.btn, [this] { CloseSelf(); });
}

void PanelPopNoNetwork::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::DATA_MIGRATION_SYNC_FAILED_NO_NETWORK_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::DATA_MIGRATION_SYNC_FAILED_NO_NETWORK_DES);
  BtnOk.LocalizationText(GLanguageKey::COMMON_OK);
}

}  // namespace solitaire
