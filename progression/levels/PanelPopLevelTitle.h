// Lists the titles reached so far, newest first, under the level at which the next one begins. Opened by the menu.
#pragma once

#include "foundation/ui/ScrollReusing.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopLevelTitleData {};

class PanelPopLevelTitle final : public Panel<PanelPopLevelTitleData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLevelTitle";
  using Panel::Panel;

 private:
  void OnInit() override { BindCloseButton(); }
  void OnOpen() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  ScrollReusing& List = Attach<ScrollReusing>("List");
};

}  // namespace solitaire
