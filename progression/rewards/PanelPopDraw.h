// The prize wheel. The first spin ever is free, and a video doubles its prize; every later one costs a video.
// No screen opens it at present.
#pragma once

#include <vector>

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/wallet/OwedReward.h"
#include "progression/rewards/DialRewardItem.h"

namespace solitaire {

struct PanelPopDrawData {};

class PanelPopDraw final : public Panel<PanelPopDrawData> {
 public:
  static constexpr std::string_view NAME = "PanelPopDraw";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  void SetRewardData();
  void OpenAnimation();
  void ChangeBtnsStatus() const;
  void ResetDial();
  void refreshTextCount() const;
  void TurnIdly();
  // A spin that was paid with a video is counted, and its prize is granted unasked.
  Routine StartDraw(OwedReward prize);
  void TakeFreePrize();
  void Reward(RewardData prize, Action then = {});

  Button BtnClose = Find<Button>("BtnClose");
  Node ImgRoller = Find("ImgRoller");
  Node ObjEffect = Find("ObjEffect");
  Text TextCountLeft = Find<Text>("TextCountLeft");
  Node BtnGroup = Find("BtnGroup");
  BtnBase& BtnSpin = Attach<BtnBase>("BtnSpin");
  BtnBase& BtnFreeSpin = Attach<BtnBase>("BtnFreeSpin");
  BtnBase& BtnFreeReward = Attach<BtnBase>("BtnFreeReward");
  BtnBase& BtnFreeDubleReward = Attach<BtnBase>("BtnFreeDubleReward");

  std::vector<DialItemData> slots_;
  std::vector<DialRewardItem*> slot_views_;
  int picked_ = 0;
  bool isDrawing = false;   // from the start of a spin until its prize has been granted
  bool isRewarded = false;  // the free spin's prize waits to be taken
  Tween idle_turn_;
};

}  // namespace solitaire
