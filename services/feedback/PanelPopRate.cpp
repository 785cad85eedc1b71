/*
 * Shows a row of stars and acts on the chosen one: the last star opens the store page, a lower one
 * the feedback form. ChooseStar keeps the zero-based index in _rate and repaints the row, and
 * Submit reports that index before it acts on it. The last star breathes until it is the one
 * chosen.
 */
#include "services/feedback/PanelPopRate.h"

#include "engine/native/SystemShell.h"
#include "engine/scene/ResourceKit.h"
#include "foundation/config/GameConfig.h"
#include "services/analytics/AnalyticManager.h"
#include "services/feedback/PanelPopFeedback.h"

namespace solitaire {

void PanelPopRate::OnInit() {
  BindCloseButton();
  OnButton(BtnSubmit.btn, [this] { Submit(); });
  for (int index = 0; const Node& star : _btnStarList) {
    // The index is captured by value, since the loop's own counter moves on and is gone when a
    // star is pressed.
    OnButton(Button(star), [this, index] { ChooseStar(index); });
    ++index;
  }
  lastStarBreatheAni.PlayBreatheAni();
}

void PanelPopRate::OnOpen() { AnalyticManager::Instance().LogEvent(GAnalyticKey::rate_us_show); }

void PanelPopRate::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::RATE_US_TITLE);
  UIExtension::LocalizationText(TextDes, GLanguageKey::RATE_US_HOW_DO_YOU_LIKE_SOLITAIRE);
  BtnSubmit.LocalizationText(GLanguageKey::COMMON_SUBMIT);
}

void PanelPopRate::ChooseStar(int index) {
  _rate = index;
  for (int shown = 0; const Node& star : _btnStarList) {
    // Index 2 colours stars 0, 1 and 2 and greys the rest, so a lower choice also takes colour
    // away.
    Image(star).SetSprite(Resources().LoadSprite(shown++ <= index ? "ic_star_color" : "ic_star_gray"));
  }
  IsTopRating() ? lastStarBreatheAni.StopBreatheAni() : lastStarBreatheAni.PlayBreatheAni();
}

void PanelPopRate::Submit() {
  AnalyticManager::Instance().AnalyticSubmitRate(_rate);
  if (IsTopRating()) {
    System().OpenUrl(GameConfig::Instance().URL_STORE);
  } else {
    Panels().Open<PanelPopFeedback>();
  }
  CloseSelf();
}

}  // namespace solitaire
