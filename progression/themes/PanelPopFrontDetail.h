// The 52 faces of one card-front skin. Here the skin is put in use and its missing cards are bought one by one.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "progression/themes/FrontSkinDetailItem.h"
#include "progression/themes/FrontSkinProgress.h"

namespace solitaire {

struct PanelPopFrontDetailData {
  int FrontSkinId = 0;
};

class PanelPopFrontDetail final : public Panel<PanelPopFrontDetailData> {
 public:
  static constexpr std::string_view NAME = "PanelPopFrontDetail";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override { SetFrontDetailData(); }

  void SetFrontDetailData();
  void SetButton();
  void OnUseClick() const;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextGotState = Find<Text>("TextGotState");
  FrontSkinProgress& Progress = Attach<FrontSkinProgress>("Progress");
  ScrollReusing& Grid = Attach<ScrollReusing>("Grid");
  BtnBase& BtnUse = Attach<BtnBase>("BtnUse");
  FrontSkinDetail detail_;
};

}  // namespace solitaire
