// Shows a won game's experience flying into the level bar, then closes itself. It changes nothing: the win sequence
// adds the experience afterwards.
#pragma once

#include "foundation/ui/UIPanel.h"
#include "progression/levels/LevelBadge.h"

namespace solitaire {

struct PanelPopAddExpData {
  int AddExp = 0;
};

class PanelPopAddExp final : public Panel<PanelPopAddExpData> {
 public:
  static constexpr std::string_view NAME = "PanelPopAddExp";
  using Panel::Panel;

 private:
  void OnInit() override;

  Routine Present();
  Tween BringInBar() const;
  void FlyExp() const;
  Tween FillBar(int from, int to, int need) const;
  void ShowExp(double exp, int need) const;
  void SwapLevels() const;

  Node ObjBottomExp = Find("ObjBottomExp");
  Node ObjExp = Find("ObjExp");
  Text TextAddExp = Find<Text>("TextAddExp");
  Node ObjMiddleSlider = Find("ObjMiddleSlider");
  Node SliderBar = Find("SliderBar");
  Text TextExpPro = Find<Text>("TextExpPro");
  Text TextLevelOne = Find<Text>("TextLevelOne");
  Text TextLevelTwo = Find<Text>("TextLevelTwo");
  LevelBadge ImageLvelUpOne = Find<LevelBadge>("ImageLvelUpOne");
  LevelBadge ImageLvelUpTwo = Find<LevelBadge>("ImageLvelUpTwo");
};

}  // namespace solitaire
