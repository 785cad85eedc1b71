// The one item that takes pointer input for the game. What it sees is delivered in the input phase of the next frame.
#pragma once

#include <QQuickItem>
#include <map>

#include "engine/scene/Widgets.h"

namespace solitaire {

class PointerArea : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool interactable MEMBER interactable_ NOTIFY interactableChanged)
  Q_PROPERTY(bool draggable MEMBER draggable_)
  Q_PROPERTY(bool pressed MEMBER pressed_ NOTIFY pressedChanged)

 public:
  PointerArea() { setAcceptedMouseButtons(Qt::LeftButton); }

  Signal<const PointerEvent&>& SignalOf(PointerPhase phase) { return signals_[phase]; }
  // A click that comes from elsewhere than the pointer, such as a key that stands for the button.
  // It happens at the area's centre.
  void Click();

 Q_SIGNALS:
  void interactableChanged();
  void pressedChanged();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
  void mouseUngrabEvent() override;

 private:
  void Track(const QMouseEvent& event);
  void SetPressed(bool pressed);
  void Queue(PointerPhase phase);
  void Deliver(PointerPhase phase, const PointerEvent& event);

  bool interactable_ = true;
  bool draggable_ = false;
  bool pressed_ = false;
  bool dragging_ = false;
  PointerEvent pointer_;
  std::map<PointerPhase, Signal<const PointerEvent&>> signals_;
};

}  // namespace solitaire
