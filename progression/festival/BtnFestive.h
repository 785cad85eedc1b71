// The menu's entry to the festival challenge. It shows whether that is running, locked, over, still loading, or could
// not be loaded, when a tap tries again. Its guide opens what the menu hands it, the festival's lessons.
#pragma once

#include "engine/core/Owner.h"
#include "engine/scene/Widgets.h"

namespace solitaire {

class BtnFestive final : public Component {
 public:
  enum class Type { Start, Lock, End, Loading, Failed };

  BtnFestive(const Node& node, Action openGuide);

  void RefreshUI();

 private:
  Type CurrentType() const;
  void ChangeBtnType(Type type);
  void RefreshCountdown();
  void OnFestivalInfoRequestSuccess();
  void OnLanguageChange();
  void OnClick();

  Image ImgFestive = Find<Image>("ImgFestive");
  Text TxtFestiveCountdown = Find<Text>("TxtFestiveCountdown");

  Type _btnType = Type::Loading;
  bool IsFestivalInfoRequestSuccess = false;
};

}  // namespace solitaire
