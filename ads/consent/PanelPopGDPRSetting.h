// The switch for personalised ads, with the privacy pages. Opened from PanelPopGDPR; only Save stores the choice.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopGDPRSettingData {};

class PanelPopGDPRSetting final : public Panel<PanelPopGDPRSettingData> {
 public:
  static constexpr std::string_view NAME = "PanelPopGDPRSetting";
  using Panel::Panel;

 private:
  void OnInit() override;
  void SetData() const;
  void OnBtnSaveClick();
  void OnBtnBackClick();

  Button BtnToggle = Find<Button>("BtnToggle");
  bool _isSelect = true;
};

}  // namespace solitaire
