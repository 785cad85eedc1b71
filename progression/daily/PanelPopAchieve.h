// The player's achievements on two tabs: the daily challenge's month cups, and the festival badges.
// No screen opens it at present.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopAchieveData {};

class PanelPopAchieve final : public Panel<PanelPopAchieveData> {
 public:
  static constexpr std::string_view NAME = "PanelPopAchieve";
  using Panel::Panel;

 private:
  enum class Tab { Trophy, Collection };

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  void ShowTrophies() const;
  void ShowCollection() const;
  void SelectTab(Tab tab);
  void PanelSet() const;

  BtnBase& BtnScore = Attach<BtnBase>("BtnScore");
  BtnBase& BtnStatitics = Attach<BtnBase>("BtnStatitics");

  Tab tab_ = Tab::Trophy;
};

}  // namespace solitaire
