// Tells the player that a newly chosen score mode starts with the next game.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopChangeScoreModeRemindData {};

class PanelPopChangeScoreModeRemind final : public Panel<PanelPopChangeScoreModeRemindData> {
 public:
  static constexpr std::string_view NAME = "PanelPopChangeScoreModeRemind";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  Text TxtDes = Find<Text>("TxtDes");
  Text TxtTips = Find<Text>("TxtTips");
  BtnBase& BtnOK = Attach<BtnBase>("BtnOK");
};

}  // namespace solitaire
