/*
 * Turns pages by swipe: the start of a drag fixes the direction, each drag event updates the
 * largest step, and the end decides whether to call SetCurIndex. CurIndex changes at once, while
 * OnPageChange waits for the tween to complete.
 */
#include "foundation/ui/ScrollViewListener.h"

#include "foundation/util/Util.h"

namespace solitaire {
namespace {

constexpr double DragMinValue = 5;
constexpr double MOVE_SECONDS = 0.3;

}  // namespace

ScrollViewListener::ScrollViewListener(const Node& node) : Component(node) {
  const Button area(node);
  area.OnPointer(*this, PointerPhase::BeginDrag, [this](const PointerEvent& event) {
    direction_ = event.delta.x < 0 ? 1 : event.delta.x > 0 ? -1 : 0;
  });
  area.OnPointer(*this, PointerPhase::Drag, [this](const PointerEvent& event) { Track(event); });
  area.OnPointer(*this, PointerPhase::EndDrag, [this](const PointerEvent& event) { OnEndDrag(event); });
}

void ScrollViewListener::SetCurIndex(int index) {
  CurIndex = index;
  move_.Kill();
  move_ = node().PropertyTo("page", index, MOVE_SECONDS).OnComplete([this] {
    ActionExtension::SafeInvoke(OnPageChange, CurIndex);
  });
}

void ScrollViewListener::ResetPosition() {
  CurIndex = 0;
  move_.Kill();
  node().Set("page", 0);
}

void ScrollViewListener::OnEndDrag(const PointerEvent& event) {
  Track(event);
  // The largest delta of a single event counts, not their sum: steps of 2, 6 and 1 make a swipe,
  // steps of 3 do not, however many. The exchange clears it for the next drag.
  const bool is_swipe = std::exchange(maxDeltaX, 0) > DragMinValue && !event.is_cancelled;
  const int page = CurIndex + direction_;
  if (is_swipe && !move_.IsActive() && page != CurIndex && page >= 0 && page <= MaxIndex) SetCurIndex(page);
}

}  // namespace solitaire
