// The hint layer: a ghost of the hinted run that glides to its destination again and again. Also the automatic hint,
// which comes when the table has been left alone for a while.
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "table/cards/CardViews.h"

namespace solitaire {

class HintCardsController final : public Component, public SceneSingleton<HintCardsController> {
 public:
  explicit HintCardsController(const Node& node);

  // The positions are those of the run's first card, in world units.
  void ShowHint(Vec2 startPosition, Vec2 endPosition, const CardViews& run);
  void DisableHint();

  // Starts the wait afresh, if the setting is on.
  void AddAutoHint();
  void RemoveAutoHint() const { auto_hint_.Cancel(); }
  void ResetAutoHint();

 private:
  Routine Glide(Vec2 start, Vec2 end);

  Node Ghost = Find("Ghost");
  Node Faces = Find("Faces");
  std::vector<Node> faces_;
  Job glide_;
  Job auto_hint_;
};

}  // namespace solitaire
