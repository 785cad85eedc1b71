// The standard dialog button, on a StandardButton of the kit.
#pragma once

#include "engine/scene/Widgets.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/ui/BreatheAni.h"

namespace solitaire {

// The values of StandardButton's `btnType`.
enum class BtnType { Disable, Blue, Green, Custom };

class BtnBase final : public Component {
 public:
  using Component::Component;

  // Off, it shows the disabled look; on again, the type that its template gave it.
  void Interactable(bool enable);
  void SetBtnType(BtnType type) const { node().Set("btnType", static_cast<int>(type)); }
  template <typename... Arguments>
  void LocalizationText(std::string_view key, const Arguments&... arguments) const {
    UIExtension::LocalizationText(btnTitle, key, arguments...);
  }

  // PENDING(ads): AddRewardedVideoListener, RemoveRewardedVideoListener, ReadyCondidation

  void StartBreathAnimation();
  void StopBreathAnimation();

  Button btn{node()};
  Text btnTitle = Find<Text>("Title");

 private:
  BtnType _tempType = static_cast<BtnType>(node().GetNumber("btnType"));
  bool _haveAdAnimal = false;
  BreatheAni _breathAni{node()};
};

}  // namespace solitaire
