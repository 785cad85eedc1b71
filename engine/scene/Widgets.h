// Nodes of a known kind, as the templates' kit provides them:  Text title = Find<Text>("TextTitle");
#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace solitaire {

// A Label, or anything else with a `text`.
class Text : public Node {
 public:
  static constexpr const char* REQUIRED_PROPERTY = "text";
  explicit Text(const Node& node = {}) : Node(node) {}

  std::string Content() const { return GetText("text"); }
  // Shown exactly as given, so it is safe for what a server or a player wrote.
  void SetText(std::string_view text) const;
  // For the game's own texts: obeys <color=#RRGGBB>...</color> and <b>...</b>.
  void SetMarkup(std::string_view markup) const;
  void SetColor(Color color) const { Set("color", color); }
  Vec2 PreferredSize() const { return {GetNumber("implicitWidth"), GetNumber("implicitHeight")}; }
};

// A Picture. Unless its template sizes it, it takes the native size of its sprite.
class Image : public Node {
 public:
  static constexpr const char* REQUIRED_PROPERTY = "sprite";
  explicit Image(const Node& node = {}) : Node(node) {}

  Sprite GetSprite() const { return {GetText("sprite")}; }
  void SetSprite(const Sprite& sprite) const { Set("sprite", sprite); }
  // Multiplies the picture. Each tint makes a copy of it, so fade with alpha instead.
  void SetTint(Color tint) const { Set("tint", tint); }
  void SetGrey(bool grey) const { Set("grey", grey); }
};

struct PointerEvent {
  Vec2 world;
  Vec2 press_world;  // where the pointer went down
  Vec2 delta;        // canvas pixels since the last event
  // On the end of a drag: the pointer was taken away, not let go.
  bool is_cancelled = false;

  Vec2 Screen() const { return world * PIXELS_PER_UNIT; }
};

enum class PointerPhase { Down, Click, BeginDrag, Drag, EndDrag };

// A PointerArea, which every button of the kit is. A press ends in a click or, when the area is `draggable` and the
// pointer travels, in a drag; a drag that began always ends.
class Button : public Node {
 public:
  static constexpr const char* REQUIRED_PROPERTY = "interactable";
  explicit Button(const Node& node = {}) : Node(node) {}

  Job OnClick(const Owner& owner, Action action) const;
  Job OnPointer(const Owner& owner, PointerPhase phase, std::function<void(const PointerEvent&)> action) const;
  // Clicks it as the pointer would, if it is shown and takes input.
  void Click() const;
  // Off, it still keeps the pointer from what lies under it.
  void SetInteractable(bool interactable) const { Set("interactable", interactable); }
  bool IsInteractable() const { return GetBool("interactable"); }
};

class InputField : public Node {
 public:
  static constexpr const char* REQUIRED_PROPERTY = "placeholder";
  explicit InputField(const Node& node = {}) : Node(node) {}

  std::string Content() const { return GetText("text"); }
  void SetText(std::string_view text) const { Set("text", std::string(text)); }
  void SetPlaceholder(std::string_view text) const { Set("placeholder", std::string(text)); }
  Job OnChanged(const Owner& owner, Action action) const { return OnSignal(owner, "edited", std::move(action)); }
  Job OnEndEdit(const Owner& owner, Action action) const {
    return OnSignal(owner, "editingFinished", std::move(action));
  }
};

// A vertical ScrollView. Offsets are canvas pixels from the top of its content.
class ScrollView : public Node {
 public:
  static constexpr const char* REQUIRED_PROPERTY = "contentY";
  explicit ScrollView(const Node& node = {}) : Node(node) {}

  Node Content() const;
  void SetContentHeight(double height) const { Set("contentHeight", height); }
  double Offset() const { return GetNumber("contentY"); }
  // Stops any glide and stays within the content.
  void ScrollTo(double offset) const;
};

// A button with a `checked` mark that a click flips.
class Toggle final : public Component {
 public:
  explicit Toggle(const Node& node);

  bool IsOn() const { return node().GetBool("checked"); }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) const { node().Set("checked", on); }

  Signal<bool> ValueChanged;

 private:
  friend class ToggleGroup;

  bool may_click_off_ = true;
};

// Keeps exactly one of its toggles on, once one is. It must not outlive them.
class ToggleGroup final : public Owner {
 public:
  void Add(Toggle& toggle);

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace solitaire
