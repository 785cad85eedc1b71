// Asks before leaving the application, and warns while the disk refuses progress that quitting would lose. Opened by
// the back key and by the settings screen.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopQuitData {};

class PanelPopQuit final : public Panel<PanelPopQuitData> {
 public:
  static constexpr std::string_view NAME = "PanelPopQuit";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextQuitinfo = Find<Text>("TextQuitinfo");
  Text TextUnsaved = Find<Text>("TextUnsaved");
  BtnBase& BtnYes = Attach<BtnBase>("BtnYes");
};

}  // namespace solitaire
