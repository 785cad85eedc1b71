// The banner for the day's 1st, 3rd, 5th and 10th win. It closes itself.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopComboWinData {
  int _comboCount = 0;  // today's wins, this one included
};

class PanelPopComboWin final : public Panel<PanelPopComboWinData> {
 public:
  static constexpr std::string_view NAME = "PanelPopComboWin";
  using Panel::Panel;

  // Whether that many wins in a day have a banner.
  static bool Celebrates(int wins);

 private:
  void OnInit() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
};

}  // namespace solitaire
