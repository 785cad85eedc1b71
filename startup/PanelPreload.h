// The first screen. It shows for two seconds while the managers start behind it, and gives way to the table.
#pragma once

#include <array>

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPreloadData {};

class PanelPreload final : public Panel<PanelPreloadData> {
 public:
  static constexpr std::string_view NAME = "PanelPreload";
  // The sprites of its template. Their decoding takes longest of all that its first frame needs, so it begins first.
  static constexpr std::array<std::string_view, 2> SPRITES = {"preload/bg_01", "img_logo"};
  using Panel::Panel;

 private:
  void OnOpen() override;

  Routine CheckDataMigration();
  static void CheckLocalSkinData();
};

}  // namespace solitaire
