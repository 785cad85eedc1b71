// Announces the level just reached. OK hands its reward to the reward pop-up.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/wallet/OwedReward.h"
#include "progression/levels/LevelBadge.h"

namespace solitaire {

struct PanelPopLevelUpData {};

class PanelPopLevelUp final : public Panel<PanelPopLevelUpData> {
 public:
  static constexpr std::string_view NAME = "PanelPopLevelUp";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnLanguageChange() override;
  void OnOk();

  Text TextTitle = Find<Text>("TextTitle");
  LevelBadge ImgLevelTitle = Find<LevelBadge>("ImgLevelTitle");
  Text TextLevelUp = Find<Text>("TextLevelUp");
  Text TextLevelUpDes = Find<Text>("TextLevelUpDes");
  BtnBase& BtnOk = Attach<BtnBase>("BtnOk");

  LevelUpData level_up_ = LevelUpManager::Instance().GetRewardInfo();
  OwedReward reward_{level_up_.Bundle()};  // the level is stored already
};

}  // namespace solitaire
