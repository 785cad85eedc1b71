// Turns a Pager of the kit one page for each swipe.
#pragma once

#include <functional>

#include "engine/scene/Widgets.h"

namespace solitaire {

class ScrollViewListener final : public Component {
 public:
  explicit ScrollViewListener(const Node& node);

  // Takes the number of pages.
  void SetMaxIndex(int max) { MaxIndex = max - 1; }
  void SetCurIndex(int index);
  void ResetPosition();

  int CurIndex = 0;
  int MaxIndex = 4;
  // Told the new page after every move.
  std::function<void(int)> OnPageChange;

 private:
  void Track(const PointerEvent& event) { maxDeltaX = std::max(maxDeltaX, std::abs(event.delta.x)); }
  void OnEndDrag(const PointerEvent& event);

  int direction_ = 0;  // the page step that the drag asks for
  double maxDeltaX = 0;
  Tween move_;
};

}  // namespace solitaire
