// The in-game menu: the player's level above; below, a new game, a replay, the challenges, themes and statistics.
#pragma once

#include "foundation/ui/BtnBase.h"
#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelPopMenuData {};

class PanelPopMenu final : public Panel<PanelPopMenuData> {
 public:
  static constexpr std::string_view NAME = "PanelPopMenu";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  void ShowLevel() const;
  void OnDailyGiftUpdate();
  void OnThemeUpdateInfo();
  void OpenAni();
  void CloseAni();

  void OnNewGameClick();
  void OnReplayClick();
  void OnDailyChallengeClick();

  Button ImgBaseBg = Find<Button>("ImgBaseBg");
  Node ImgHeaderBg = Find("ImgHeaderBg");
  Node ImgBottomHolder = Find("ImgBottomHolder");
  BtnBase& BtnWiningDeal = Attach<BtnBase>("BtnWiningDeal");
  BtnBase& BtnReplay = Attach<BtnBase>("BtnReplay");
  Button BtnDailyChallengeBg = Find<Button>("BtnDailyChallengeBg");
  Tween slide_;
};

}  // namespace solitaire
