// The developer panel: coins, an instant win, a jump to any level, the analytics and ad checks, and wiping all data.
#pragma once

#include <optional>

#include "foundation/ui/CheckBoxButton.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopCheatData {};

class PanelPopCheat final : public Panel<PanelPopCheatData> {
 public:
  static constexpr std::string_view NAME = "PanelPopCheat";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;

  // Nothing when the field holds no whole number.
  std::optional<int> NumberIn(std::string_view field) const;
  void OnAddCoinClick() const;
  void OnPassLevelClick();
  void OnPassLevelClickWithParam();
  void OnCleanDataClick() const;
  void OnLevelUpClick() const;

  CheckBoxButton& log_switch_ = Attach<CheckBoxButton>("CheckBoxButton");
};

}  // namespace solitaire
