/*
 * Turns calls on typed nodes into QML property writes and pointer-signal connections. A click on a
 * Toggle goes through SetIsOn, whose ValueChanged lets a ToggleGroup switch the others off.
 */
#include "engine/scene/Widgets.h"

#include <QRegularExpression>

#include "engine/qt/Convert.h"
#include "engine/qt/PointerArea.h"

namespace solitaire {
namespace {

std::string ToStyledText(std::string_view markup) {
  static const QRegularExpression COLOR("&lt;color=(#[0-9A-Fa-f]{6}|[a-z]+)&gt;");
  static const QRegularExpression BOLD("&lt;(/?b)&gt;");
  // Escaping comes first, so the patterns look for escaped brackets and restore only the known
  // tags; other markup shows as plain text.
  QString styled = ToQt(markup).toHtmlEscaped();
  styled.replace(COLOR, R"(<font color="\1">)").replace("&lt;/color&gt;", "</font>").replace(BOLD, "<\\1>");
  return styled.replace("\n", "<br>").toStdString();
}

}  // namespace

void Text::SetText(std::string_view text) const {
  if (HasProperty("styled")) Set("styled", false);
  Set("text", std::string(text));
}

void Text::SetMarkup(std::string_view markup) const {
  // Text with no closing tag is shown literally, even if it holds an opening one.
  if (markup.find("</") == std::string_view::npos) return SetText(markup);
  Set("styled", true);
  Set("text", ToStyledText(markup));
}

Job Button::OnClick(const Owner& owner, Action action) const {
  return OnPointer(owner, PointerPhase::Click, [action = std::move(action)](const PointerEvent&) { action(); });
}

Job Button::OnPointer(const Owner& owner, PointerPhase phase, std::function<void(const PointerEvent&)> action) const {
  auto* area = qobject_cast<PointerArea*>(Item());
  return area ? area->SignalOf(phase).Connect(owner, std::move(action)) : Job();
}

void Button::Click() const {
  if (auto* area = qobject_cast<PointerArea*>(Item())) area->Click();
}

Node ScrollView::Content() const { return *this ? Node(Item()->property("contentItem").value<QQuickItem*>()) : Node(); }

void ScrollView::ScrollTo(double offset) const {
  if (!*this) return;
  QMetaObject::invokeMethod(Item(), "cancelFlick");
  // Content 300 high in a view of 500 gives -200, which the inner max lifts to 0, as std::clamp
  // needs ordered bounds.
  Set("contentY", std::clamp(offset, 0.0, std::max(0.0, GetNumber("contentHeight") - Size().y)));
}

Toggle::Toggle(const Node& node) : Component(node) {
  Button(node).OnClick(*this, [this] { SetIsOn(!IsOn() || !may_click_off_); });
}

void Toggle::SetIsOn(bool on) {
  if (on == IsOn()) return;
  SetIsOnWithoutNotify(on);
  ValueChanged.Emit(on);
}

void ToggleGroup::Add(Toggle& toggle) {
  // A click on the toggle that is on now asks for on again, which SetIsOn drops.
  toggle.may_click_off_ = false;
  toggles_.push_back(&toggle);
  toggle.ValueChanged.Connect(*this, [this, &toggle](bool on) {
    for (Toggle* other : toggles_) {
      // The false that this emits switches nothing further, so the changes do not cascade.
      if (on && other != &toggle) other->SetIsOn(false);
    }
  });
}

}  // namespace solitaire
