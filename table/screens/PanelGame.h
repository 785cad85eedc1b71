// The play screen, open for the whole run: the board, the table, the score line and the toolbars (PanelGame.cpp), and
// what follows the start of each game, the deal and the pop-ups that come before play (PanelGameDeal.cpp).
#pragma once

#include "foundation/ui/UIPanel.h"

namespace solitaire {

struct PanelGameData {};

class PanelGame final : public Panel<PanelGameData> {
 public:
  static constexpr std::string_view NAME = "PanelGame";
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  void AttachParts();
  void BindButtons();
  void BindEvents();
  // A button that opens a pop-up; it works while a game is being played or is over.
  void OnPopUpButton(std::string_view name, Action open);
  void OnPureModeClick();
  // True shows the toolbars.
  void SetPureMode(bool value);

  void UpdataTime();
  void OnUpdateScore();
  void OnShowMoveTimeChange();
  void OnItemInfoUpdate();
  void OnDailyGiftUpdate();
  void OnHowToPlayIconUpdata();
  void OnGameModeChangeBg();
  void OnUpdateThemeBoards();
  void UpdatePortrait();

  Routine DistributeTheCards();
  Routine CheckPanelPop();
  Routine OfferUpdate();

  Image ImgBaseBg = Find<Image>("ImgBaseBg");
  Image ImgGroundBg = Find<Image>("ImgGroundBg");
  Node BgParticle = Find("BgParticle");
  Text ScoreValueTxt = Find<Text>("ScoreValueTxt");
  Text MovesValueTxt = Find<Text>("MovesValueTxt");
  Text TimeValueTxt = Find<Text>("TimeValueTxt");
  int shown_second_ = -1;
  Button BtnFastWin = Find<Button>("BtnFastWin");
  Node BtnHowToPlay = Find("BtnHowToPlay");
  Node ObjRewardCenterRedPoint = Find("ObjRewardCenterRedPoint");
  Node ObjMagicAddPoint = Find("ObjMagicAddPoint");
  Text ObjMagicCount = Find<Text>("ObjMagicCount");

  bool _currentPureMode = false;
  bool _wasCheckedNeedUpdateApp = false;
  Tween toolbar_slide_;
};

}  // namespace solitaire
