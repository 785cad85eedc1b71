// Answers a drop that breaks a rule with a banner that explains the rule.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "table/cards/FeedType.h"

namespace solitaire {

class FeedbackManager final : public Singleton<FeedbackManager> {
 private:
  void OnSingletonInit() override;
  void ShowFeedback(FeedType rule);

  Node _feedbackUIPanel;  // made for the first tip, then kept
};

}  // namespace solitaire
