// One cell of the daily challenge's month grid.
#pragma once

#include "engine/scene/Widgets.h"
#include "progression/daily/DailyChallengeManager.h"

namespace solitaire {

class CalendarItem final : public Component {
 public:
  // `id` is its place in the grid. All cells share one `highlight`.
  CalendarItem(const Node& node, int id, Node highlight);

  void SetData(CalendarItemData data);
  // Reveals the crown where it stands.
  void PlayAni(Action onComplete) const;
  // Salutes the crown with light and sound.
  void Highlight() const;
  void HideCrownImage() const { ImageCrown.SetAlpha(0); }
  Vec2 GetCrownImgPos() const { return ImageCrown.Position(); }
  bool IsCompleteOnTime() const { return data_.IsCompleteOnTime; }

 private:
  void OnClick() const;

  int id_;
  Node ObjHighLight;
  CalendarItemData data_;
  Node ImageRed = Find("ImageRed");  // marks the selection
  Text TextDay = Find<Text>("TextDay");
  Image ImageCrown = Find<Image>("ImageCrown");
};

}  // namespace solitaire
