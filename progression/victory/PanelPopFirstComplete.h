// After the day's first win: offers a multiple of the game's coins for watching a video.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopFirstCompleteData {
  int coinGain = 0;
  Action OnComplete;  // runs when the offer closes, taken or not
};

class PanelPopFirstComplete final : public Panel<PanelPopFirstCompleteData> {
 public:
  static constexpr std::string_view NAME = "PanelPopFirstComplete";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClose() override;
  void OnVideoEnded(const OwedReward& coins);
  int OfferedCoins() const;

  Text TextTitle = Find<Text>("TextTitle");
  Text TextBaseCoin = Find<Text>("TextBaseCoin");
  Text TextTotalCoin = Find<Text>("TextTotalCoin");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnClaim = Attach<BtnBase>("BtnClaim");
};

}  // namespace solitaire
