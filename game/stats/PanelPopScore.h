// The ten best winning scores, with the days on which they were made.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopScoreData {};

class PanelPopScore final : public Panel<PanelPopScoreData> {
 public:
  static constexpr std::string_view NAME = "PanelPopScore";
  using Panel::Panel;

 private:
  void OnInit() override { BindCloseButton(); }
  void OnOpen() override;
  void OnLanguageChange() override;
};

}  // namespace solitaire
