// Asks the player to accept the terms of use and the privacy policy. No screen opens it.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopPolicyData {};

class PanelPopPolicy final : public Panel<PanelPopPolicyData> {
 public:
  static constexpr std::string_view NAME = "PanelPopPolicy";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  Button TextTerms = Find<Button>("TextTerms");
  Button TextPrivacyPolicy = Find<Button>("TextPrivacyPolicy");
  BtnBase& BtnOk = Attach<BtnBase>("BtnBase");
};

}  // namespace solitaire
