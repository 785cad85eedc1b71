// The game's own first consent prompt: accept, or learn more. No screen opens it; they use the plug-in's dialog.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopGDPRData {};

class PanelPopGDPR final : public Panel<PanelPopGDPRData> {
 public:
  static constexpr std::string_view NAME = "PanelPopGDPR";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnBtnAcceptClick();
};

}  // namespace solitaire
