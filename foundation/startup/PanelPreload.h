// The first screen. It shows for two seconds while the managers start behind it, and gives way to the table.
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPreloadData {};

class PanelPreload final : public Panel<PanelPreloadData> {
 public:
  static constexpr std::string_view NAME = "PanelPreload";
  using Panel::Panel;

 private:
  void OnOpen() override;

  Routine CheckDataMigration();
  static void CheckLocalSkinData();
};

}  // namespace solitaire
