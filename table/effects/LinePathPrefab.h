// A win figure on the screen: 52 invisible slots for the cards to ride, and the figure's own motion.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "table/effects/AutoCollectScriptable.h"

namespace solitaire {

class LinePathPrefab final : public Component {
 public:
  LinePathPrefab(const Node& node, const WinFigure& figure);

  LineType GetLineType() const { return _lineType; }
  const Node& Slot(int index) const { return AllImageList.at(index); }
  // The world positions of all slots from this one on, and back to it.
  std::vector<Vec2> PathArray(int index) const;

 private:
  void LayAlongLoops(const std::vector<WinFigure::Line>& lines);
  void LayAlongArms(const std::vector<WinFigure::Line>& arms);
  void LayAsFan(const Node& parent, const WinFigure::Line& points, int count);
  void AddSlot(const Node& parent, Vec2 position, double degrees);

  LineType _lineType;
  std::vector<Node> AllImageList;  // the slots, in card order
};

}  // namespace solitaire
