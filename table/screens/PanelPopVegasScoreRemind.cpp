/*
 * Wires a Vegas pop-up whose one button just closes it, while the other asks for an interstitial,
 * starts the next normal game and then closes.
 */
#include "table/screens/PanelPopVegasScoreRemind.h"

#include "ads/policy/AdManager.h"
#include "game/flow/GameManager.h"

namespace solitaire {

void PanelPopVegasScoreRemind::OnInit() {
  BindCloseButton();
  OnButton(BtnOK.btn, [this] { CloseSelf(); });
  OnButton(BtnNewGame.btn, [this] { OnNewGameClick(); });
}

void PanelPopVegasScoreRemind::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::VEGAS_SCORE_REMIND_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::VEGAS_SCORE_REMIND_DES);
  BtnOK.LocalizationText(GLanguageKey::PAUSE_CONTINUE);
  BtnNewGame.LocalizationText(GLanguageKey::MENU_NEW_GAME);
}

void PanelPopVegasScoreRemind::OnNewGameClick() {
  // The result is not looked at, so a refused ad does not hold up the new game.
  AdManager::Instance().ShowInterstitial(InterstitialType::VegasNewGame);
  GameManager::Instance().StartNextNormalGame();
  CloseSelf();
}

}  // namespace solitaire
