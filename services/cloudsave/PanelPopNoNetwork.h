// Tells that the cloud's save could not be fetched.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopNoNetworkData {};

class PanelPopNoNetwork final : public Panel<PanelPopNoNetworkData> {
 public:
  static constexpr std::string_view NAME = "PanelPopNoNetwork";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnOk = Attach<BtnBase>("BtnOk");
};

}  // namespace solitaire
