// A board or a card back in the theme shop. A tap puts it in use, or buys it.
#pragma once

#include "foundation/ui/ScrollReusing.h"

namespace solitaire {

class ThemeItem final : public CellReusing {
 public:
  explicit ThemeItem(const Node& node);

  void ScrollCellIndex(int index) override;

 private:
  void OnBtnItemClick() const;

  Image ImgContent = Find<Image>("ImgContent");
  Text TextPrice = Find<Text>("TextPrice");
  Text TextLive = Find<Text>("TextLive");
  Node ImageRedPoint = Find("ImageRedPoint");
};

}  // namespace solitaire
