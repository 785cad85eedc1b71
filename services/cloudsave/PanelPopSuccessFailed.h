// Tells how an upload or a download has ended.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopSuccessFailedData {
  // An opener that sets nothing reports a failure.
  bool _isSuccess = false;
};

// Holds no state of its own: the image and the texts both follow _isSuccess.
class PanelPopSuccessFailed final : public Panel<PanelPopSuccessFailedData> {
 public:
  static constexpr std::string_view NAME = "PanelPopSuccessFailed";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  // These two are alternatives, and OnOpen switches on one of them.
  Node ImgSuccess = Find("ImgSuccess");
  Node ImgFailed = Find("ImgFailed");
  BtnBase& BtnOk = Attach<BtnBase>("BtnOk");
};

}  // namespace solitaire
