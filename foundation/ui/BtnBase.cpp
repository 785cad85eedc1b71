#include "foundation/ui/BtnBase.h"

namespace solitaire {

void BtnBase::Interactable(bool enable) {
  btn.SetInteractable(enable);
  SetBtnType(enable ? _tempType : BtnType::Disable);
  if (enable) {
    StartBreathAnimation();
  } else {
    StopBreathAnimation();
  }
}

void BtnBase::StartBreathAnimation() {
  if (_haveAdAnimal) _breathAni.PlayBreatheAni();
}

void BtnBase::StopBreathAnimation() {
  if (_breathAni.IsPlaying()) _breathAni.StopBreatheAni();
}

}  // namespace solitaire
