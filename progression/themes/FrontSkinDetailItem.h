// One of the 52 cards in PanelPopFrontDetail. A tap buys it, while it is for sale.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ScrollReusing.h"
#include "progression/themes/CardFrontItem.h"
#include "progression/themes/ThemeData.h"

namespace solitaire {

// What the grid shows. The panel holds it and outlives the cells.
struct FrontSkinDetail {
  ThemeData skin;
  std::vector<CardBaseData::Handle> faces;  // suit by suit
};

class FrontSkinDetailItem final : public CellReusing {
 public:
  FrontSkinDetailItem(const Node& node, const FrontSkinDetail* detail);

  // The grid runs rank by rank, the four suits side by side.
  void ScrollCellIndex(int index) override;

 private:
  bool IsForSale() const;

  const FrontSkinDetail& detail_;
  CardFrontItem& Face = Attach<CardFrontItem>("CardFrontItem");
  Node ObjLock = Find("ObjLock");
  Text TextUnLockPrice = Find<Text>("TextUnLockPrice");
  std::string card_uid_;
};

}  // namespace solitaire
