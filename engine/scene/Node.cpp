/*
 * Carries out the calls of a weak scene handle on the QQuickItem behind it. Each call first asks
 * State or Item whether the object still exists, and otherwise does nothing or answers a default;
 * Find and Adopt throw instead. Position, scale and rotation are not written to the item itself
 * but to a pose in the shared NodeState, laid over the item's own layout. Conversions between the
 * two flip y and measure from centres. Tweens are built from the same getters and setters, so they
 * follow the same rules.
 */
#include "engine/scene/Node.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QColor>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <numbers>
#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/qt/Convert.h"
#include "engine/qt/NodeState.h"
#include "engine/scene/Scene.h"

namespace solitaire {
namespace {

// A null item is allowed, as when a search starts from an object that is gone: the message then
// says "the scene" and leaves the object's name empty.
[[noreturn]] void ThrowMissing(const QQuickItem* item, std::string_view kind, std::string_view name) {
  const QQmlContext* context = item ? qmlContext(item) : nullptr;
  const QString file = context ? context->baseUrl().fileName() : "the scene";
  throw std::runtime_error(Format("{0}: no {1} \"{2}\" in \"{3}\"", file.toStdString(), kind, name,
                                  item ? item->objectName().toStdString() : ""));
}

// Searches breadth first: the list grows while it is walked, so a child is tested before any
// grandchild, and the first of equally deep matches wins. The root itself is not tested.
QQuickItem* Nearest(const QQuickItem* root, const QString& name) {
  QList<QQuickItem*> queue = root->childItems();
  for (qsizetype i = 0; i < queue.size(); ++i) {
    if (queue[i]->objectName() == name) return queue[i];
    queue += queue[i]->childItems();
  }
  return nullptr;
}

QPointF CentreOf(const QQuickItem* item) { return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF(); }

// Where the template's layout puts the item.
Vec2 LayoutPosition(const QQuickItem* item) {
  // From Qt's top-left corner with y down to centre from centre with y up. An item of 40 by 20 at
  // (10, 20) in a parent of 200 by 100 has its centre at (30, 30), less (100, 50) is (-70, -20),
  // which gives (-70, 20).
  const QPointF position = item->position() + CentreOf(item) - CentreOf(item->parentItem());
  return {position.x(), -position.y()};
}

QTransform ToScene(const QQuickItem* item) { return item->itemTransform(nullptr, nullptr); }

struct ToVariant {
  QVariant operator()(const std::string& text) const { return ToQt(text); }
  QVariant operator()(const Sprite& sprite) const { return ToQt(sprite.id); }
  QVariant operator()(const Color& c) const { return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)); }
  template <typename T>
  QVariant operator()(const std::vector<T>& items) const {
    QVariantList list;
    for (const T& item : items) list.push_back((*this)(item));
    return list;
  }
  QVariant operator()(auto number) const { return number; }
};

// An item that is gone gives an invalid variant, which the getters turn into false, 0 or an empty
// text. A name that a living item lacks throws.
QVariant Property(const QQuickItem* item, const char* name) {
  if (!item) return {};
  QVariant value = item->property(name);
  if (!value.isValid()) ThrowMissing(item, "property", name);
  return value;
}

QObject* ClipOf(const QQuickItem* item, std::string_view name) {
  auto* clip = item->findChild<QObject*>(ToQt(name));
  if (!clip) ThrowMissing(item, "clip", name);
  return clip;
}

// A tween of `node` from what `get` answers when it begins.
template <typename T, typename Get, typename Set>
Tween Between(const Node& node, Get get, Set set, T target, double seconds) {
  // The outer function runs when the tween begins and fixes `from`; the inner one runs at each
  // step. From 0.2 to 1, a progress of 0.5 sets 0.6. The captured node is a weak handle, so a
  // tween does not keep its object alive.
  return {node.Life(), seconds,
          [=] { return [=, from = get(node)](double progress) { set(node, Lerp(from, target, progress)); }; }};
}

}  // namespace

Node::Node(QQuickItem* item) {
  if (item) state_ = NodeState::Of(item);
}

Node Node::Create(const Node& parent, std::string_view name) {
  if (!parent) return {};
  Node node(new QQuickItem(parent.Item()));
  node.SetName(name);
  // A new item lies at its parent's top-left corner, so this call is needed to centre it. In a
  // parent of 200 by 100 the layout position is (-100, 50), and the stored offset becomes (100,
  // -50).
  node.SetLocalPosition({});
  return node;
}

// An object counts as gone both when the state has been freed and when the state remains but its
// item is null. The lock is released before this returns, so use the pointer at once and do not
// keep it.
NodeState* Node::State() const {
  NodeState* state = state_.lock().get();
  return state && state->item ? state : nullptr;
}

QQuickItem* Node::Item() const {
  const NodeState* state = State();
  return state ? state->item : nullptr;
}

Lifeline Node::Life() const { return *this ? State()->Life() : Lifeline(); }

void Node::Destroy() const {
  if (*this) Stage().DestroyLater(*this);
}

std::string Node::Name() const { return *this ? Item()->objectName().toStdString() : std::string(); }

void Node::SetName(std::string_view name) const {
  if (*this) Item()->setObjectName(ToQt(name));
}

Node Node::TryFind(std::string_view path) const {
  QQuickItem* item = Item();
  for (const std::string& name : SplitText(path, "/")) {
    // Each name is sought below the hit for the last one, without going back: if the nearest A
    // holds no B, "A/B" fails even when a farther A holds one. After a miss the item stays null
    // through the remaining names.
    if (item) item = Nearest(item, ToQt(name));
  }
  return Node(item);
}

// Unlike most calls, this throws on a handle whose object is gone, so a widget that Find returns
// did exist when it was found.
Node Node::FindWith(std::string_view path, const char* required_property) const {
  Node found = TryFind(path);
  if (!found) ThrowMissing(Item(), "object", path);
  if (!found.HasProperty(required_property)) ThrowMissing(found.Item(), "property", required_property);
  return found;
}

Node Node::Parent() const { return *this ? Node(Item()->parentItem()) : Node(); }

std::vector<Node> Node::Children() const {
  std::vector<Node> children;
  if (!*this) return children;
  for (QQuickItem* child : Item()->childItems()) children.emplace_back(child);
  return children;
}

int Node::ChildCount() const { return *this ? static_cast<int>(Item()->childItems().size()) : 0; }

void Node::SetParent(const Node& parent, Keep keep) const {
  QQuickItem* item = Item();
  if (!item || !parent) return;
  // Under the same parent only the drawing order changes; place, scale and rotation are left
  // alone.
  if (parent == Parent()) return SetAsLastSibling();

  // Both are read before the move, because they depend on the old parent.
  const Vec2 local = LocalPosition();
  const QTransform on_screen = ToScene(item);
  item->setParentItem(parent.Item());
  // The QObject parent must follow the visual one, or the item would still be deleted together
  // with its old parent.
  item->setParent(parent.Item());

  // A parent that is squeezed flat, as in mid-flip, has no inside to measure in.
  bool is_measurable = false;
  // Reads left to right: from the item to the scene, then from the scene into the new parent.
  const QTransform inside = on_screen * ToScene(parent.Item()).inverted(&is_measurable);
  if (keep == Keep::Local || !is_measurable) return SetLocalPosition(local);

  const QPointF centre = inside.map(CentreOf(item)) - CentreOf(parent.Item());
  SetLocalPosition({centre.x(), -centre.y()});
  // Rounding keeps the error of each move between equal parents from adding up.
  const auto tidy = [](double value) { return std::round(value * 1e4) / 1e4; };
  // The rows of the matrix are the images of the item's unit x and y, so their lengths are its
  // whole scale within the new parent. The item's own scale is divided out because the pose comes
  // on top of it: a length of 3 with an own scale of 2 leaves 1.5.
  SetScale({tidy(std::hypot(inside.m11(), inside.m12()) / item->scale()),
            tidy(std::hypot(inside.m21(), inside.m22()) / item->scale())});
  // Qt turns clockwise for positive angles, the pose the other way. An item that appears turned 30
  // degrees clockwise, with no rotation of its own, has m21 = -0.5 and m22 = 0.87, which gives
  // -30.
  SetRotation(tidy(item->rotation() + std::atan2(inside.m21(), inside.m22()) * 180 / std::numbers::pi));
}

int Node::SiblingIndex() const {
  return Parent() ? static_cast<int>(Item()->parentItem()->childItems().indexOf(Item())) : 0;
}

void Node::SetSiblingIndex(int index) const {
  if (!Parent()) return;
  const QList<QQuickItem*> siblings = Item()->parentItem()->childItems();
  // An index out of range means the nearest end.
  const qsizetype wanted = std::clamp<qsizetype>(index, 0, siblings.size() - 1);
  const qsizetype present = siblings.indexOf(Item());
  // The item is itself in the list, so the side depends on the direction. In A, B, C, D, moving A
  // to 2 puts it after C, giving B, C, A, D; moving D to 1 puts it before B, giving A, D, B, C. At
  // its present index nothing happens.
  if (wanted < present) Item()->stackBefore(siblings[wanted]);
  if (wanted > present) Item()->stackAfter(siblings[wanted]);
}

// The count is one past the last index, and SetSiblingIndex clamps it.
void Node::SetAsLastSibling() const { SetSiblingIndex(Parent().ChildCount()); }

// isVisible() also depends on the ancestors; the item's own switch is found only in Qt's private
// data.
bool Node::IsActive() const { return *this && QQuickItemPrivate::get(Item())->explicitVisible; }

bool Node::IsShown() const { return *this && Item()->isVisible(); }

void Node::SetActive(bool active) const {
  if (*this) Item()->setVisible(active);
}

void Node::SetInputEnabled(bool enabled) const {
  if (*this) Item()->setEnabled(enabled);
}

double Node::Alpha() const { return *this ? Item()->opacity() : 0; }

void Node::SetAlpha(double alpha) const {
  if (*this) Item()->setOpacity(alpha);
}

Vec2 Node::Size() const { return *this ? Vec2{Item()->width(), Item()->height()} : Vec2{}; }

void Node::SetSize(Vec2 size) const {
  if (*this) Item()->setSize({size.x, size.y});
}

Vec2 Node::LocalPosition() const {
  if (!*this) return {};
  return LayoutPosition(Item()) + (State()->pose ? State()->pose->offset : Vec2{});
}

void Node::SetLocalPosition(Vec2 position) const {
  // Stores the distance from the layout's place rather than the place itself, so the node still
  // moves along when its anchors move it.
  if (*this) State()->EnsurePose().Change(&Pose::offset, position - LayoutPosition(Item()));
}

Vec2 Node::Position() const {
  if (!*this) return {};
  const QPointF on_screen = Item()->mapToScene(CentreOf(Item()));
  return Stage().WindowToWorld({on_screen.x(), on_screen.y()});
}

// Goes through the parent's transform and not the node's own, so the node's scale and rotation do
// not disturb the result. Under a parent squeezed flat, which has no inverse, the call leaves the
// node where it is.
void Node::SetPosition(Vec2 world) const {
  const QQuickItem* parent = *this ? Item()->parentItem() : nullptr;
  if (!parent) return;
  const Vec2 on_screen = Stage().WorldToWindow(world);
  bool is_measurable = false;
  const QPointF inside =
      ToScene(parent).inverted(&is_measurable).map(QPointF(on_screen.x, on_screen.y)) - CentreOf(parent);
  if (is_measurable) SetLocalPosition({inside.x(), -inside.y()});
}

Vec2 Node::Scale() const { return *this && State()->pose ? State()->pose->scale : Vec2{1, 1}; }

void Node::SetScale(Vec2 scale) const {
  if (*this) State()->EnsurePose().Change(&Pose::scale, scale);
}

double Node::Rotation() const { return *this && State()->pose ? State()->pose->rotation : 0; }

void Node::SetRotation(double degrees) const {
  if (*this) State()->EnsurePose().Change(&Pose::rotation, degrees);
}

void Node::ResetTransform() const {
  SetLocalPosition({});
  SetRotation(0);
  SetScale(1);
}

Tween Node::MoveTo(Vec2 world, double seconds) const {
  return Between(*this, std::mem_fn(&Node::Position), std::mem_fn(&Node::SetPosition), world, seconds);
}

Tween Node::LocalMoveTo(Vec2 position, double seconds) const {
  return Between(*this, std::mem_fn(&Node::LocalPosition), std::mem_fn(&Node::SetLocalPosition), position, seconds);
}

// Each step reads y afresh through SetLocalX, so this can run beside LocalMoveYTo on the same node
// without either undoing the other.
Tween Node::LocalMoveXTo(double x, double seconds) const {
  const auto get = [](const Node& node) { return node.LocalPosition().x; };
  return Between(*this, get, std::mem_fn(&Node::SetLocalX), x, seconds);
}

Tween Node::LocalMoveYTo(double y, double seconds) const {
  const auto get = [](const Node& node) { return node.LocalPosition().y; };
  return Between(*this, get, std::mem_fn(&Node::SetLocalY), y, seconds);
}

Tween Node::FollowPath(std::vector<Vec2> points, double seconds) const {
  return {Life(), seconds, [node = *this, points = std::move(points)] {
            // The path starts where the node is when the tween begins, not where it was when the
            // tween was made.
            std::vector<Vec2> path = {node.Position()};
            path.insert(path.end(), points.begin(), points.end());
            return [node, path](double progress) { node.SetPosition(PointAlong(path, progress)); };
          }};
}

Tween Node::ScaleTo(Vec2 scale, double seconds) const {
  // SetScale is overloaded, so std::mem_fn could not tell which one is meant.
  const auto set = [](const Node& node, Vec2 value) { node.SetScale(value); };
  return Between(*this, std::mem_fn(&Node::Scale), set, scale, seconds);
}

Tween Node::RotateTo(double degrees, double seconds) const {
  return Between(*this, std::mem_fn(&Node::Rotation), std::mem_fn(&Node::SetRotation), degrees, seconds);
}

Tween Node::FadeTo(double alpha, double seconds) const {
  return Between(*this, std::mem_fn(&Node::Alpha), std::mem_fn(&Node::SetAlpha), alpha, seconds);
}

// Only the pointer to the name is kept, so the text must outlive the tween, as a string literal
// does.
Tween Node::PropertyTo(const char* property, double value, double seconds) const {
  const auto get = [property](const Node& node) { return node.GetNumber(property); };
  const auto set = [property](const Node& node, double number) { node.Set(property, number); };
  return Between(*this, get, set, value, seconds);
}

void Node::Set(const char* property, const PropertyValue& value) const {
  if (!*this) return;
  if (!HasProperty(property)) ThrowMissing(Item(), "property", property);
  // Through QML, so that a binding on the property gives way instead of undoing the write later.
  QQmlProperty::write(Item(), property, std::visit(ToVariant(), value));
}

bool Node::GetBool(const char* property) const { return Property(Item(), property).toBool(); }

double Node::GetNumber(const char* property) const { return Property(Item(), property).toDouble(); }

std::string Node::GetText(const char* property) const { return Property(Item(), property).toString().toStdString(); }

// Inherited properties count too, so the "visible" that a plain Node requires is found on every
// item.
bool Node::HasProperty(const char* property) const {
  return *this && Item()->metaObject()->indexOfProperty(property) >= 0;
}

Job Node::OnSignal(const Owner& owner, const char* signal, Action action) const {
  if (!*this) return {};
  const QMetaObject* type = Item()->metaObject();
  // The signature is looked up with empty brackets, so a signal that takes arguments is not found
  // and throws.
  const int index = type->indexOfSignal((QByteArray(signal) + "()").constData());
  if (index < 0) ThrowMissing(Item(), "signal", signal);
  auto* relay = new SignalRelay(Item());
  const QMetaObject& relay_type = SignalRelay::staticMetaObject;
  QObject::connect(Item(), type->method(index), relay, relay_type.method(relay_type.indexOfSlot("QueueAsInput()")));
  return relay->Fired.Connect(owner, std::move(action));
}

Job Node::OnShownChanged(const Owner& owner, std::function<void(bool)> action) const {
  if (!*this) return {};
  auto* relay = new SignalRelay(Item());
  // Emits directly instead of through QueueAsInput, so the action runs during the change itself
  // and reads IsShown() at that moment.
  QObject::connect(Item(), &QQuickItem::visibleChanged, relay, [relay] { relay->Fired.Emit(); });
  return relay->Fired.Connect(owner, [node = *this, action = std::move(action)] { action(node.IsShown()); });
}

double Node::Play(std::string_view clip) const {
  // Called by name, so any object with a "restart" method will do as a clip.
  if (*this) QMetaObject::invokeMethod(ClipOf(Item(), clip), "restart");
  return ClipLength(clip);
}

void Node::Stop(std::string_view clip) const {
  if (*this) QMetaObject::invokeMethod(ClipOf(Item(), clip), "stop");
}

// A clip without a "length" property answers 0, as does a node that is gone.
double Node::ClipLength(std::string_view clip) const {
  return *this ? ClipOf(Item(), clip)->property("length").toDouble() : 0;
}

// Has to answer a reference, so it cannot quietly do nothing for a missing object. Add has already
// run the component's constructor by then; the component is destroyed as the exception leaves.
Component& Node::Adopt(std::unique_ptr<Component> component) const {
  if (!*this) throw std::logic_error("a component needs a node that exists");
  return *State()->components.emplace_back(std::move(component));
}

const std::vector<std::unique_ptr<Component>>& Node::Components() const {
  static const std::vector<std::unique_ptr<Component>> NONE;
  return *this ? State()->components : NONE;
}

// Measures the whole path, then walks it leg by leg. Through (0, 0), (3, 0), (3, 4) at 0.5 the
// length is 7 and 3.5 are left; the first leg takes 3, and 0.5 of the second leg's 4 gives (3,
// 0.5). From fraction 1 on, as when an ease overshoots, the answer is the last point; without
// points it is zero.
Vec2 PointAlong(const std::vector<Vec2>& points, double fraction) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
  double left = length * fraction;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const double leg = Distance(points[i - 1], points[i]);
    // The strict comparison passes over a leg of length zero when nothing is left, which would
    // otherwise divide by zero.
    if (left < leg) return Lerp(points[i - 1], points[i], left / leg);
    left -= leg;
  }
  return points.empty() ? Vec2{} : points.back();
}

}  // namespace solitaire
