// Asks before deleting the account and its cloud save. The progress on this device stays.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopDeleteAccountData {};

class PanelPopDeleteAccount final : public Panel<PanelPopDeleteAccountData> {
 public:
  static constexpr std::string_view NAME = "PanelPopDeleteAccount";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void Delete();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDeleteAlarm = Find<Text>("TextDeleteAlarm");
  Text TextDeleteDes = Find<Text>("TextDeleteDes");
  BtnBase& BtnYes = Attach<BtnBase>("BtnYes");
  BtnBase& BtnCancel = Attach<BtnBase>("BtnCancel");
  bool _wasClicked = false;
};

}  // namespace solitaire
