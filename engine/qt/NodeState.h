// What the engine keeps for each item that the game holds a Node on.
#pragma once

#include <QQuickItem>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace solitaire {

// The offset, turn and scale that code lays over an item's own layout, about the item's centre.
class Pose final : public QQuickTransform {
 public:
  explicit Pose(QQuickItem* item);

  void applyTo(QMatrix4x4* matrix) const override;

  template <typename T>
  void Change(T Pose::*member, T value) {
    if (std::exchange(this->*member, value) != value) update();
  }

  Vec2 offset;
  Vec2 scale = {1, 1};
  double rotation = 0;

 private:
  QQuickItem* item_;
};

struct NodeState : Owner {
  // Made on first use; ends when the item does.
  static std::shared_ptr<NodeState> Of(QQuickItem* item);
  // Ends the components of the item and of all below it while the items still stand, then deletes the item.
  static void DestroyNow(QQuickItem* item);

  Pose& EnsurePose();

  QQuickItem* item = nullptr;
  Pose* pose = nullptr;  // a child object of the item
  std::vector<std::unique_ptr<Component>> components;
};

// Passes a Qt signal on to a Signal. It lives as long as the sender.
class SignalRelay final : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  Signal<> Fired;

 public Q_SLOTS:
  void QueueAsInput();
};

}  // namespace solitaire
