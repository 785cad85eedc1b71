// Lists the badge of every level from the current one down to the first. Opened by the menu.
#pragma once

#include "foundation/ui/ScrollReusing.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopLevelCrownData {};

class PanelPopLevelCrown final : public Panel<PanelPopLevelCrownData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLevelCrown";
  using Panel::Panel;

 private:
  void OnInit() override { BindCloseButton(); }
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  ScrollReusing& BoardsScroll = Attach<ScrollReusing>("BoardsScroll");
};

}  // namespace solitaire
