// The pause screen, after the idle countdown and on coming back from the background. It swaps the banner for an MRec.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopPauseData {};

class PanelPopPause final : public Panel<PanelPopPauseData> {
 public:
  static constexpr std::string_view NAME = "PanelPopPause";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClose() override;
  void OnSoundSettingStateChange();

  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  Text TextSound = Find<Text>("TextSound");
  Button ImgSoundToggle = Find<Button>("ImgSoundToggle");
  BtnBase& BtnContinue = Attach<BtnBase>("BtnContinue");
};

}  // namespace solitaire
