// Offers one magic move to a player who has no magic left: for coins, for a video, or for an item gained meanwhile.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

// Whether the player asked for magic or is offered it for want of moves.
enum class PanelMagicCallType { Initiaive, Passive };

struct PanelPopStuckData {
  PanelMagicCallType callType = PanelMagicCallType::Initiaive;
};

class PanelPopStuck final : public Panel<PanelPopStuckData> {
 public:
  static constexpr std::string_view NAME = "PanelPopStuck";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  bool WasAskedFor() const { return mUIData.callType == PanelMagicCallType::Initiaive; }
  void OnBtnCoinClick();
  void CloseAndDoMagic();

  Node CoinBadge = Find("ComCoinItem");
  Text TextTitle = Find<Text>("TextTitle");
  Text TextDes = Find<Text>("TextDes");
  BtnBase& BtnUseCoin = Attach<BtnBase>("BtnUseCoin");
  BtnBase& BtnWatchAds = Attach<BtnBase>("BtnWatchAds");
  BtnBase& BtnUseMagic = Attach<BtnBase>("BtnUseMagic");
};

}  // namespace solitaire
