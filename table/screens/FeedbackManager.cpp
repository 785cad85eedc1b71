/*
 * Turns a broken rule into a tip page and shows it on a banner, which is built on first need and
 * reused afterwards.
 */
#include "table/screens/FeedbackManager.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/panels/PanelKit.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "table/screens/FeedbackUIPanel.h"

namespace solitaire {

std::string FeedbackManager::GetFeedback(int index) { return Format("HOW_TO_PLAY_FEEDBACK_DES_{0}", index); }

int FeedbackManager::PageOf(FeedType rule) {
  const auto tip = std::ranges::find(TIPS, rule);
  // Index 0 becomes page 1, which leaves 0 free for "no tip": NoAceFoundation stands at index 2
  // and gives page 3.
  return tip == TIPS.end() ? 0 : static_cast<int>(tip - TIPS.begin()) + 1;
}

void FeedbackManager::OnSingletonInit() {
  if (Contains::IsFeedbackNoMorePrompt.Get()) return;
  Events().On<FeedType>(*this, GEvent::Show_Feedback_Index, [this](FeedType rule) { ShowFeedback(rule); });
}

void FeedbackManager::ShowFeedback(FeedType rule) {
  const int page = PageOf(rule);
  // The preference is read again for each event, because the banner's own check box can set it
  // after the subscription was made.
  if (page == 0 || Contains::IsFeedbackNoMorePrompt.Get()) return;
  if (!_feedbackUIPanel) {
    _feedbackUIPanel = PanelKit::Place("feedbackuipanel", UILevel::Top);
    _feedbackUIPanel.Add<FeedbackUIPanel>();
  }
  _feedbackUIPanel.Get<FeedbackUIPanel>()->showContent(page);
}

}  // namespace solitaire
