// Shown while the game talks to the save server. It starts its work a second after it opens.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopDataSyncData {
  Action _showCallback;
  bool _isShowCancel = true;
};

class PanelPopDataSync final : public Panel<PanelPopDataSyncData> {
 public:
  static constexpr std::string_view NAME = "PanelPopDataSync";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void Call() const;
  void Cancel();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  Node ImgSyncing = Find("ImgSyncing");
  Button BtnClose = Find<Button>("BtnClose");
  BtnBase& BtnBaseCancel = Attach<BtnBase>("BtnBaseCancel");
  Job call_;
};

}  // namespace solitaire
