// A weak handle on one object of the scene. Once the object is gone every call does nothing and answers a default.
//
// Space: y points up and a node's position is that of its centre. Local positions are canvas pixels from the centre
// of the parent; world positions are world units from the centre of the screen. What the code sets is laid over the
// template's own layout, so an anchored object can be moved, scaled and turned without losing its anchors.
// Later siblings draw on top.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/scene/Sprite.h"
#include "engine/time/Tween.h"

class QQuickItem;

namespace solitaire {

class Component;
struct NodeState;

// What a template's property can be set to. Texts arrive as plain strings, lists as arrays.
using PropertyValue =
    std::variant<bool, int, double, std::string, Color, Sprite, std::vector<double>, std::vector<std::string>>;

class Node {
 public:
  enum class Keep { World, Local };

  Node() = default;
  explicit Node(QQuickItem* item);
  // An empty object of no size, as the last child of `parent`.
  static Node Create(const Node& parent, std::string_view name);

  explicit operator bool() const { return Item() != nullptr; }
  bool operator==(const Node& other) const { return Item() == other.Item(); }
  QQuickItem* Item() const;
  Lifeline Life() const;
  // The object, its children and their components go at the end of the frame.
  void Destroy() const;

  // The tree. A name is an `objectName`; a path "A/B" finds the nearest B anywhere below the nearest A.
  std::string Name() const;
  void SetName(std::string_view name) const;
  Node TryFind(std::string_view path) const;
  // Throws, naming the template, when there is no such object or it is no such widget.
  template <typename Widget = Node>
  Widget Find(std::string_view path) const {
    return Widget(FindWith(path, Widget::REQUIRED_PROPERTY));
  }
  Node Parent() const;
  std::vector<Node> Children() const;
  int ChildCount() const;
  // Becomes the last child of `parent`, keeping either its place, turn and size on screen or its local values.
  void SetParent(const Node& parent, Keep keep = Keep::World) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index) const;
  void SetAsLastSibling() const;

  bool IsActive() const;  // its own switch
  bool IsShown() const;   // and those of all its ancestors
  void SetActive(bool active) const;
  // Off, neither it nor anything below it takes input, and the pointer passes through.
  void SetInputEnabled(bool enabled) const;
  // Applies to everything below it as well.
  double Alpha() const;
  void SetAlpha(double alpha) const;

  Vec2 Size() const;
  void SetSize(Vec2 size) const;
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position) const;
  void SetLocalX(double x) const { SetLocalPosition({x, LocalPosition().y}); }
  void SetLocalY(double y) const { SetLocalPosition({LocalPosition().x, y}); }
  Vec2 Position() const;
  void SetPosition(Vec2 world) const;
  Vec2 Scale() const;
  void SetScale(Vec2 scale) const;
  void SetScale(double scale) const { SetScale({scale, scale}); }
  double Rotation() const;
  void SetRotation(double degrees) const;
  // Local position zero, no rotation, scale 1.
  void ResetTransform() const;

  // Tweens that belong to this node.
  Tween MoveTo(Vec2 world, double seconds) const;
  Tween LocalMoveTo(Vec2 position, double seconds) const;
  Tween LocalMoveXTo(double x, double seconds) const;
  Tween LocalMoveYTo(double y, double seconds) const;
  // Along straight lines from its place through the world positions, at an even speed under a linear ease.
  Tween FollowPath(std::vector<Vec2> points, double seconds) const;
  Tween ScaleTo(Vec2 scale, double seconds) const;
  Tween ScaleTo(double scale, double seconds) const { return ScaleTo({scale, scale}, seconds); }
  // Through every degree between the present angle and this one, whole turns included.
  Tween RotateTo(double degrees, double seconds) const;
  Tween FadeTo(double alpha, double seconds) const;
  Tween PropertyTo(const char* property, double value, double seconds) const;
  // These leave out tweens that have become part of a sequence.
  bool IsTweening() const { return Tweens().HasAnyOf(Life()); }
  void KillTweens() const { Tweens().KillAllOf(Life()); }
  void CompleteTweens() const { Tweens().CompleteAllOf(Life()); }

  // The template's own properties, signals and clips. A name that it lacks throws.
  void Set(const char* property, const PropertyValue& value) const;
  bool GetBool(const char* property) const;
  double GetNumber(const char* property) const;
  std::string GetText(const char* property) const;
  bool HasProperty(const char* property) const;
  // Hears a signal without arguments, as input of the next frame.
  Job OnSignal(const Owner& owner, const char* signal, Action action) const;
  // Called at once whenever IsShown() changes.
  Job OnShownChanged(const Owner& owner, std::function<void(bool)> action) const;
  // Restarts the named Clip, Particles or other animation at or below this node. Answers its length in seconds.
  double Play(std::string_view clip) const;
  void Stop(std::string_view clip) const;
  double ClipLength(std::string_view clip) const;

  // Components: C++ objects that live and die with the node. One is constructed from the node and `arguments`.
  template <typename T, typename... Arguments>
  T& Add(Arguments&&... arguments) const {
    return static_cast<T&>(Adopt(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...)));
  }
  template <typename T>
  T* Get() const {
    for (const auto& component : Components()) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The property by which Find recognises a kind of widget.
  static constexpr const char* REQUIRED_PROPERTY = "visible";

 private:
  NodeState* State() const;
  Node FindWith(std::string_view path, const char* required_property) const;
  Component& Adopt(std::unique_ptr<Component> component) const;
  const std::vector<std::unique_ptr<Component>>& Components() const;

  std::weak_ptr<NodeState> state_;
};

// The point at `fraction` of the length of the straight lines through `points`.
Vec2 PointAlong(const std::vector<Vec2>& points, double fraction);

}  // namespace solitaire
