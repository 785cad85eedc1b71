/*
 * Keeps one NodeState per item in a table keyed by the item's address. NodeState::Of makes the
 * entry, and the item's destroyed signal takes it out and ends its components. DestroyNow ends
 * those of the whole subtree beforehand, while the items can still be used.
 */
#include "engine/qt/NodeState.h"

#include <QMatrix4x4>
#include <QPointer>
#include <unordered_map>

#include "engine/scene/Scene.h"

namespace solitaire {
namespace {

using States = std::unordered_map<const QObject*, std::shared_ptr<NodeState>>;

States& AllStates() {
  static States states;
  return states;
}

void EndComponents(NodeState& state) {
  state.EndAll();
  while (!state.components.empty()) {
    // Each component is off the list before its EndAll runs, and the list is checked afresh each
    // time round, so one added meanwhile is ended too.
    const std::unique_ptr<Component> last = std::move(state.components.back());
    state.components.pop_back();
    last->EndAll();
  }
}

void EndComponentsBelow(QQuickItem* item) {
  if (const auto found = AllStates().find(item); found != AllStates().end()) EndComponents(*found->second);
  for (QQuickItem* child : item->childItems()) EndComponentsBelow(child);
}

}  // namespace

Pose::Pose(QQuickItem* item) : QQuickTransform(item), item_(item) {
  appendToItem(item);
  connect(item, &QQuickItem::widthChanged, this, &Pose::update);
  connect(item, &QQuickItem::heightChanged, this, &Pose::update);
}

void Pose::applyTo(QMatrix4x4* matrix) const {
  const QPointF centre(item_->width() / 2, item_->height() / 2);
  QTransform pose;
  // Offsets count y upwards and turns run counter-clockwise, against Qt's, hence the minus signs.
  // The translation added last applies first: it brings the centre to the origin, so turn and
  // scale keep it in place.
  pose.translate(centre.x() + offset.x, centre.y() - offset.y).rotate(-rotation).scale(scale.x, scale.y);
  pose.translate(-centre.x(), -centre.y());
  *matrix *= QMatrix4x4(pose);
}

std::shared_ptr<NodeState> NodeState::Of(QQuickItem* item) {
  std::shared_ptr<NodeState>& state = AllStates()[item];
  if (state) return state;
  state = std::make_shared<NodeState>();
  state->item = item;
  QObject::connect(item, &QObject::destroyed, [](QObject* gone) {
    // The local pointer keeps the state alive once its entry has left the table.
    const std::shared_ptr<NodeState> ended = std::move(AllStates().extract(gone).mapped());
    ended->item = nullptr;
    EndComponents(*ended);
  });
  return state;
}

void NodeState::DestroyNow(QQuickItem* item) {
  EndComponentsBelow(item);
  delete item;
}

Pose& NodeState::EnsurePose() {
  if (!pose) pose = new Pose(item);
  return *pose;
}

void SignalRelay::QueueAsInput() {
  // The relay may be deleted before the queued call runs; the QPointer is null then and nothing
  // fires.
  Stage().QueueInput([self = QPointer(this)] {
    if (self) self->Fired.Emit();
  });
}

}  // namespace solitaire
