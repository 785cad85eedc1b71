// A card-front skin in the theme shop. A tap shows its 52 cards; its button buys one that is missing.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/ScrollReusing.h"
#include "progression/themes/FrontSkinProgress.h"

namespace solitaire {

class FrontSkinItem final : public CellReusing {
 public:
  explicit FrontSkinItem(const Node& node);

  void ScrollCellIndex(int index) override;

 private:
  void OnBtnItemClick() const;
  void OnBuyClick() const;

  Image ImgThumbnail = Find<Image>("ImgThumbnail");
  Text TextName = Find<Text>("TextName");
  Image ImgBar = Find<Image>("ImgBar");
  Text TextGotState = Find<Text>("TextGotState");
  Node ImgRedPoint = Find("ImgRedPoint");
  FrontSkinProgress& Slider = Attach<FrontSkinProgress>("Slider");
  BtnBase& BtnBuy = Attach<BtnBase>("BtnBuy");
  int skin_id_ = 0;
};

}  // namespace solitaire
