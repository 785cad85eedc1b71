// Answers a drop that breaks a rule with a banner that explains the rule.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"
#include "table/cards/FeedType.h"

namespace solitaire {

class FeedbackManager final : public Singleton<FeedbackManager> {
 public:
  // The language key of tip page `index`.
  static std::string GetFeedback(int index);

 private:
  void OnSingletonInit() override;
  void ShowFeedback(FeedType rule);

  Node _feedbackUIPanel;  // made for the first tip, then kept
};

}  // namespace solitaire
