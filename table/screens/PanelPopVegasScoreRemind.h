// Explains, on a tap on the empty stock, that Vegas allows one pass only, and offers a new game.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopVegasScoreRemindData {};

class PanelPopVegasScoreRemind final : public Panel<PanelPopVegasScoreRemindData> {
 public:
  static constexpr std::string_view NAME = "PanelPopVegasScoreRemind";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void OnNewGameClick();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnOK = Attach<BtnBase>("BtnOK");
  BtnBase& BtnNewGame = Attach<BtnBase>("BtnNewGame");
};

}  // namespace solitaire
