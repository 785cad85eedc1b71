// The strip of the five periods' bests, which pops up and rolls to the longest period that a game has beaten.
#pragma once

#include <vector>

#include "engine/scene/Widgets.h"
#include "engine/time/Routine.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

class CompleteRecordItem final : public Component {
 public:
  // `trumpets` has the clips that salute a new best.
  CompleteRecordItem(const Node& node, Node trumpets) : Component(node), trumpets_(std::move(trumpets)) {}

  // A time reads "mm:ss". A best that is not set reads "-".
  static std::string ValueText(GEnum::BestRecordContent content, int value);
  static std::string BestText(GEnum::BestRecordContent content, int best);

  void OnLanguageChange() const;
  void SetValue(GEnum::BestRecordType type, GEnum::BestRecordContent content, int performance) const;
  // Ends a moment before the strip comes to rest, when the next result may begin.
  Routine StartRolling(int target);

 private:
  Node trumpets_;
  Node Scaler = Find("Scaler");
  Node Mover = Find("Mover");
  Node Effect = Find("Effect");
  std::vector<Node> Items = Mover.Children();  // by BestRecordType
};

}  // namespace solitaire
