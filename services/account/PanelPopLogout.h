// Asks before signing out. The device keeps its token, and the server is not told.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopLogoutData {};

class PanelPopLogout final : public Panel<PanelPopLogoutData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLogout";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void LogOut();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextInfo = Find<Text>("TextInfo");
  BtnBase& BtnYes = Attach<BtnBase>("BtnYes");
  BtnBase& BtnCancel = Attach<BtnBase>("BtnCancel");
};

}  // namespace solitaire
