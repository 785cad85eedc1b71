// Offers a newer version of the game. A forced update cannot be dismissed.
#pragma once

#include <string>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopUpdateData {
  std::string ToVersionCode{};
  int Forced_updating = 1;  // not 0: forced
};

class PanelPopUpdate final : public Panel<PanelPopUpdateData> {
 public:
  static constexpr std::string_view NAME = "PanelPopUpdate";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnUpdate = Attach<BtnBase>("BtnUpdate");
};

}  // namespace solitaire
