// The coin shop: free coins for watching a video. Opened by the coin badge and when a purchase lacks coins.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/wallet/ComCoinItem.h"

namespace solitaire {

struct PanelPopShopData {};

class PanelPopShop final : public Panel<PanelPopShopData> {
 public:
  static constexpr std::string_view NAME = "PanelPopShop";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  static void OnFreeCoinBtnClickCallBack(const OwedReward& coins);

  ComCoinItem& comCoin = Attach<ComCoinItem>("comCoin");
  Text TextTitle = Find<Text>("TextTitle");
  Text TextItemNameFreeCoin = Find<Text>("TextItemNameFreeCoin");
  BtnBase& BtnFreeCoin = Attach<BtnBase>("BtnFreeCoin");
};

}  // namespace solitaire
