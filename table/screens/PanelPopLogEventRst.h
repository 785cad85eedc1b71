// For testers: which analytics events have been sent since the launch, and whether all the vital ones are among them.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopLogEventRstData {};

class PanelPopLogEventRst final : public Panel<PanelPopLogEventRstData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLogEventRst";
  using Panel::Panel;

 private:
  void OnInit() override { BindCloseButton(); }
  void OnOpen() override;
  static Text GetTextPrefab(const Node& container);

  Node ContentUnlog = Find("ContentUnlog");
  Node ContentMustLog = Find("ContentMustLog");
  Node ContentLoged = Find("ContentLoged");
  Text TxtRst = Find<Text>("TxtRst");
};

}  // namespace solitaire
