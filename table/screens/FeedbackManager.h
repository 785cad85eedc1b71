// Answers a drop that breaks a rule with a banner that explains the rule.
#pragma once

#include <array>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "table/cards/FeedType.h"

namespace solitaire {

class FeedbackManager final : public Singleton<FeedbackManager> {
 public:
  // The rules that the tips explain, in the order of their pages, which are numbered from 1.
  static constexpr std::array TIPS = {FeedType::SameColorMove, FeedType::CardValueNoContinuous,
                                      FeedType::NoAceFoundation, FeedType::NoKingEmptyColumn};
  static constexpr int PAGE_COUNT = static_cast<int>(TIPS.size());

  // The language key of tip page `index`.
  static std::string GetFeedback(int index);
  // The page that explains a rule; 0 when none does.
  static int PageOf(FeedType rule);

 private:
  void OnSingletonInit() override;
  void ShowFeedback(FeedType rule);

  Node _feedbackUIPanel;  // made for the first tip, then kept
};

}  // namespace solitaire
