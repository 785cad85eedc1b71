// Tells that the cloud's save could not be fetched, or that it came but could not be used.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopNoNetworkData {
  bool _isUnusable = false;  // the save came, and was refused as one that no real game makes
};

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
