// The game's name and version, with links to its terms, its privacy policy, the consent settings and the store.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopAboutData {};

class PanelPopAbout final : public Panel<PanelPopAboutData> {
 public:
  static constexpr std::string_view NAME = "PanelPopAbout";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void InitFontSize() const;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  Button TxtUpgrade = Find<Button>("TxtUpgrade");
  Button TextTerms = Find<Button>("TextTerms");
  Button TextPrivacyPolicy = Find<Button>("TextPrivacyPolicy");
  Button TxtPrivacySetting = Find<Button>("TxtPrivacySetting");
};

}  // namespace solitaire
