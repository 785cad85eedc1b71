// How much of a card-front skin the player has, on a FrontSkinProgress template: a bar and "12/52".
#pragma once

#include "engine/scene/Widgets.h"
#include "foundation/wallet/CardUID.h"
#include "progression/themes/ThemeData.h"

namespace solitaire {

class FrontSkinProgress final : public Component {
 public:
  using Component::Component;

  void Show(const ThemeData& skin) const {
    const int count = skin.IsGot ? CardUID::COUNT : static_cast<int>(skin.CollectingProgress.size());
    node().Set("value", static_cast<double>(count) / CardUID::COUNT);
    TextProgress.SetText(std::to_string(count) + "/" + std::to_string(CardUID::COUNT));
  }

 private:
  Text TextProgress = Find<Text>("TextProgress");
};

}  // namespace solitaire
