// Counts 3, 2, 1 when the table has been left alone, then pauses the game, unless the player goes on.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopCountDownData {};

class PanelPopCountDown final : public Panel<PanelPopCountDownData> {
 public:
  static constexpr std::string_view NAME = "PanelPopCountDown";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void TimeUp();

  Text TextCountDown = Find<Text>("TextCountDown");
  Text TextDes = Find<Text>("TextDes");
  Text TextContinue = Find<Text>("BtnContinue/Title");
  Tween count_;
};

}  // namespace solitaire
