// The language picker. Confirming is its only way out, and makes every open panel read its texts again.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopLanguageData {};

class PanelPopLanguage final : public Panel<PanelPopLanguageData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLanguage";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void OnSelectClick();

  Text TextTitle = Find<Text>("TextTitle");
  BtnBase& BtnSelect = Attach<BtnBase>("BtnSelect");
  std::vector<Toggle*> _languageItemTogglesList;  // by language index
  ToggleGroup group_;
};

}  // namespace solitaire
