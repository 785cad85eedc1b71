/*
 * Fills the banner with one tip page, then lets a timed sequence slide it out and hide it. The
 * next button goes through the same method as the first showing, so paging also restarts the wait.
 * The close button and the end of the sequence share one way out.
 */
#include "table/screens/FeedbackUIPanel.h"

#include <optional>

#include "engine/panels/PanelKit.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/ui/CheckBoxButton.h"
#include "foundation/ui/UITraits.h"
#include "table/screens/FeedbackManager.h"

namespace solitaire {
namespace {

constexpr int PAGE_COUNT = FeedbackManager::PAGE_COUNT;
constexpr double STAY_SECONDS = 5;
constexpr double SLIDE_SECONDS = 0.3;

}  // namespace

FeedbackUIPanel::FeedbackUIPanel(const Node& node) : Component(node) {
  // The remainder wraps the last page to the first: from page 3 it gives 3 % 4 + 1 = 4, from page
  // 4 it gives 4 % 4 + 1 = 1.
  Find<Button>("ButtonNext").OnClick(*this, [this] { showContent(_index % PAGE_COUNT + 1); });
  Find<Button>("ButtonClose").OnClick(*this, [this] { closeFeedback(); });
  Attach<CheckBoxButton>("CheckBoxButton").SetChkBoxButtonStatusChangeListener([](bool isSelected) {
    Contains::IsFeedbackNoMorePrompt.Set(isSelected);
  });
}

void FeedbackUIPanel::showContent(int index) {
  _index = index;
  node().Set("page", index);
  // It keeps clear of the controls below the table, which the screens mark.
  if (const std::optional<double> top = Panels().TopOfShownMarked(PanelTraits::IS_LOW_CONTROL)) {
    // When no marked control is shown, the node keeps the value it had.
    node().Set("controlsTop", *top);
  }
  refreshLanguage();
  // The last slide-out may have left the background a full width to the left, where a new page
  // would not be seen.
  bg.SetLocalX(0);
  node().SetActive(true);

  // Without this, the sequence of the page before would go on and close the new page too early.
  _seq.Kill();
  _seq = Sequence(*this)
             .Wait(STAY_SECONDS)
             .Then(bg.LocalMoveXTo(-node().Size().x, SLIDE_SECONDS).SetEase(Ease::Linear))
             .Call([this] { closeFeedback(); });
}

void FeedbackUIPanel::refreshLanguage() const {
  using UIExtension::LocalizationText;
  LocalizationText(TextTitle, GLanguageKey::HOW_TO_PLAY_DES_TITLE);
  LocalizationText(TextDes, FeedbackManager::GetFeedback(_index));
  LocalizationText(TextNoFeedback, GLanguageKey::HOW_TO_PLAY_FEEDBACK_NO_MORE_PROMPT);
  LocalizationText(TextNext, GLanguageKey::HOW_TO_PLAY_FEEDBACK_NEXT_PAGE);
  LocalizationText(TextClose, GLanguageKey::COMMOM_CLOSE);
  TextPages.SetText(Format("{0}/{1}", _index, PAGE_COUNT));
}

// Also called as the last step of the sequence that it kills; the close button calls it while that
// sequence is still waiting.
void FeedbackUIPanel::closeFeedback() const {
  _seq.Kill();
  node().SetActive(false);
}

}  // namespace solitaire
