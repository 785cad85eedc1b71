// The standard dialog button, on a StandardButton of the kit.
#pragma once

#include "engine/scene/Widgets.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/ui/BreatheAni.h"
#include "foundation/ui/RewardedVideos.h"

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

  // From now on the button is on only while a rewarded video is loaded, and a click shows it; `reward` is what the
  // video pays (see VideoReward), neither part called once the button is gone. With `haveAdAnimal` the button breathes
  // while it is on. Replaces an earlier binding.
  void AddRewardedVideoListener(RewardedVideoType type, VideoReward reward, bool haveAdAnimal);
  void RemoveRewardedVideoListener();
  // Switches a bound button on or off; for when the answer of ReadyCondidation has changed.
  void RewardedVideoReady();

  void StartBreathAnimation();
  void StopBreathAnimation();

  Button btn{node()};
  Text btnTitle = Find<Text>("Title");
  // What else must hold for a bound button to be on. Set it before binding.
  std::function<bool()> ReadyCondidation = [] { return true; };

 private:
  void ShowRewardedVideo(RewardedVideoType type, const VideoReward& reward);

  Owner video_binding_;
  BtnType _tempType = static_cast<BtnType>(node().GetNumber("btnType"));
  bool _haveAdAnimal = false;
  BreatheAni _breathAni{node()};
};

}  // namespace solitaire
