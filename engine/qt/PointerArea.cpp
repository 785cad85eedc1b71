/*
 * Turns Qt mouse events into pointer phases for the game. The handlers update pointer_ and the
 * pressed and dragging flags at once, then queue a copy of pointer_ with its phase, which Deliver
 * emits when the queued input runs. A drag runs BeginDrag, Drag, EndDrag; a press that never
 * became a drag ends in Click if it is let go inside the area.
 */
#include "engine/qt/PointerArea.h"

#include <QPointer>

#include "engine/scene/Scene.h"

namespace solitaire {
namespace {

constexpr double DRAG_THRESHOLD = 6 / PIXELS_PER_UNIT;

}  // namespace

void PointerArea::mousePressEvent(QMouseEvent* event) {
  if (!interactable_) return;
  if (dragging_) mouseUngrabEvent();  // the release of the last press never arrived
  Track(*event);
  // Drops the delta and the is_cancelled mark of the last gesture; only the position just tracked
  // carries over.
  pointer_ = {.world = pointer_.world, .press_world = pointer_.world};
  setKeepMouseGrab(draggable_);
  SetPressed(true);
  Queue(PointerPhase::Down);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ || !draggable_) return;
  Track(*event);
  if (!dragging_ && Distance(pointer_.world, pointer_.press_world) < DRAG_THRESHOLD) return;
  if (!std::exchange(dragging_, true)) Queue(PointerPhase::BeginDrag);
  Queue(PointerPhase::Drag);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_) return;
  Track(*event);
  SetPressed(false);
  if (std::exchange(dragging_, false)) {
    Queue(PointerPhase::EndDrag);
  } else if (contains(event->position())) {
    Queue(PointerPhase::Click);
  }
}

void PointerArea::mouseUngrabEvent() {
  SetPressed(false);
  // Set before EndDrag is queued, since Queue copies pointer_ as it stands.
  pointer_.is_cancelled = true;
  if (std::exchange(dragging_, false)) Queue(PointerPhase::EndDrag);
}

void PointerArea::Click() {
  const QPointF centre = mapToScene(boundingRect().center());
  PointerEvent event;
  event.world = event.press_world = Stage().WindowToWorld({centre.x(), centre.y()});
  Deliver(PointerPhase::Click, event);
}

void PointerArea::Track(const QMouseEvent& event) {
  const Vec2 world = Stage().WindowToWorld({event.scenePosition().x(), event.scenePosition().y()});
  pointer_.delta = (world - pointer_.world) * PIXELS_PER_UNIT;
  pointer_.world = world;
}

void PointerArea::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) Q_EMIT pressedChanged();
}

void PointerArea::Queue(PointerPhase phase) {
  Stage().QueueInput([self = QPointer(this), phase, event = pointer_] {
    if (self) self->Deliver(phase, event);
  });
}

// EndDrag passes even when the area is off, so that a listener that saw BeginDrag can still
// finish.
void PointerArea::Deliver(PointerPhase phase, const PointerEvent& event) {
  // Earlier input of the same frame may have closed the panel or switched this area off.
  if (phase != PointerPhase::EndDrag && !(interactable_ && isEnabled() && isVisible())) return;
  if (phase == PointerPhase::Click) Q_EMIT clicked();
  signals_[phase].Emit(event);
}

}  // namespace solitaire
