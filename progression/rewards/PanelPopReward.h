// Shows a reward bundle, flies its items to their counters, grants them and closes itself. Coins and magic alone are
// collected without a tap. Open it through ItemTool::GetItem, which makes a second bundle wait for the first.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/wallet/CommonCoin.h"
#include "foundation/wallet/OwedReward.h"
#include "progression/rewards/RewardThemeItem.h"

namespace solitaire {

struct PanelPopRewardData {
  RewardData CurRewardData;
  bool IsShowTry = false;  // the caller's wish for the use-now button
};

class PanelPopReward final : public Panel<PanelPopRewardData> {
 public:
  static constexpr std::string_view NAME = "PanelPopReward";
  using Panel::Panel;

 private:
  struct Line {
    RewardItem item;
    OwedReward owed;
    Node cell;
  };

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClose() override;

  void ShowCounters() const;
  Node FillCell(const RewardItem& item);
  bool Holds(ItemType type) const;
  bool HoldsTheme() const;
  void Collect();
  // Fades the pop-up out and closes it, `seconds` from now.
  void Leave(double seconds);
  void UseNow();
  void Fly(const Node& cell, const Node& target) const;
  void Pulse(const Node& target) const;

  CommonCoin& Coins = Attach<CommonCoin>("CommonCoin");
  Text TextMagic = Find<Text>("TextMagic");
  Node ImgTarBag = Find("ImgTarBag");
  Node ImgTarTheme = Find("ImgTarTheme");
  Text TextTitle = Find<Text>("TextTitle");
  Node ItemCoins = Find("ItemCoins");
  Node ItemMagic = Find("ItemMagic");
  Node ItemThemes = Find("ItemThemes");
  Node ObjCardEff = Find("ObjCardEff");
  Node Backdrop = Find("Backdrop");
  BtnBase& BtnCollect = Attach<BtnBase>("BtnCollect");
  BtnBase& BtnTry = Attach<BtnBase>("BtnTry");

  std::vector<Line> lines_;
  bool _isClickedClose = false;
};

}  // namespace solitaire
