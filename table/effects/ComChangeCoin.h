// One label of a coin change, such as "+2".
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class ComChangeCoin final : public Component {
 public:
  using Component::Component;

  void PlayAni(const Sprite& amount, bool isShowCoinImg, Action onComplete) const {
    ImgCoinCount.SetSprite(amount);
    ImgCoin.SetActive(isShowCoinImg);
    After(node().Play("Rise"), std::move(onComplete));
  }

 private:
  Image ImgCoin = Find<Image>("ImgCoin");
  Image ImgCoinCount = Find<Image>("ImgCoinCount");
};

}  // namespace solitaire
