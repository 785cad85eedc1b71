// Offers the sign-in buttons, and starts the cloud-save flow after a sign-in.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "services/account/AccountType.h"

namespace solitaire {

struct PanelPopSignedInData {};

class PanelPopSignedIn final : public Panel<PanelPopSignedInData> {
 public:
  static constexpr std::string_view NAME = "PanelPopSignedIn";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void OnSignedIn(bool isSuccess, AccountType type);

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnSignWithFb = Attach<BtnBase>("BtnSignWithFb");
  BtnBase& BtnSignWithApple = Attach<BtnBase>("BtnSignWithApple");
};

}  // namespace solitaire
