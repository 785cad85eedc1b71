// Shows one theme item of a reward, a picture or a card's face, with a caption below it.
#pragma once

#include <string_view>

#include "foundation/wallet/RewardData.h"
#include "progression/themes/CardFrontItem.h"

namespace solitaire {

class RewardThemeItem final : public Component {
 public:
  using Component::Component;

  // An empty `des` keeps the caption.
  void RefreshUI(const RewardItem& item, std::string_view des = {}) const;
  // The localised name of what was won, or of its kind where it has none; for counted items, their count.
  static std::string CaptionOf(const RewardItem& item);

 private:
  void ShowPicture(const Sprite& sprite, Vec2 size, bool is_card) const;

  Image ImageSkin = Find<Image>("ImageSkin");
  CardFrontItem& Face = Attach<CardFrontItem>("CardFrontItem");
  Text TextDes = Find<Text>("TextDes");
};

}  // namespace solitaire
