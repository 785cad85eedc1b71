// Asks for the permission to send notifications, and pays coins once it is granted.
// The first press asks the operating system; the second looks at its answer.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopNotificationData {};

class PanelPopNotification final : public Panel<PanelPopNotificationData> {
 public:
  static constexpr std::string_view NAME = "PanelPopNotification";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnBtnGrantClick();
  void OnApplicationPauseStateChange();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnGrant = Attach<BtnBase>("BtnGrant");
  bool _wasClick = false;
  bool _wasReward = false;
};

}  // namespace solitaire
