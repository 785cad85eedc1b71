#include <QtQuick/private/qquicktext_p_p.h>

#include <QFont>
#include <QQuickItem>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/qt/GradientText.h"
#include "engine/qt/PointerArea.h"
#include "tools/pilot/Pilot.h"

namespace solitaire {
namespace {

constexpr double SLACK = 1.5;
// Reported as the gap of a text that no control lies beside.
constexpr double NO_CONTROL_NEAR = 1e6;
// The controls that a text must keep clear of: the ways out of a dialog, which stand beside its title.
const QString WAYS_OUT[] = {"BtnClose", "BtnBack"};

// A label that sizes itself is always within its own box, so the box that counts is that of its parent.
bool StaysWithinParent(const QQuickItem& label, double content_width) {
  const QQuickItem* parent = label.parentItem();
  return label.width() != label.implicitWidth() || parent->width() == 0 || content_width <= parent->width() + SLACK;
}

bool Fits(const QQuickItem& label) {
  if (qobject_cast<const GradientText*>(&label)) return true;  // it shrinks as far as it must
  const double width = label.property("contentWidth").toDouble();
  const double height = label.property("contentHeight").toDouble();
  return !label.property("truncated").toBool() && width <= label.width() + SLACK && height <= label.height() + SLACK &&
         StaysWithinParent(label, width);
}

// The size that a label that shrinks to fit shows its letters at, against the size it asks for.
double ShownScale(const QQuickItem& label) {
  const double asked = label.property("font").value<QFont>().pixelSize();
  auto* text = qobject_cast<QQuickText*>(const_cast<QQuickItem*>(&label));
  const double shown = text ? QQuickTextPrivate::get(text)->layout.font().pixelSize() : asked;
  return asked > 0 && shown > 0 ? shown / asked : 1;
}

// Where the letters of a label stand, in the root's units.
QRectF InkOf(const QQuickItem& label, const QQuickItem& root) {
  const QSizeF ink(label.property("contentWidth").toDouble(), label.property("contentHeight").toDouble());
  const int horizontal = label.property("effectiveHorizontalAlignment").toInt();
  const int vertical = label.property("verticalAlignment").toInt();
  const double x = horizontal == Qt::AlignLeft    ? 0
                   : horizontal == Qt::AlignRight ? label.width() - ink.width()
                                                  : (label.width() - ink.width()) / 2;
  const double y = vertical == Qt::AlignTop      ? 0
                   : vertical == Qt::AlignBottom ? label.height() - ink.height()
                                                 : (label.height() - ink.height()) / 2;
  QRectF shown = label.mapRectToItem(&root, QRectF(QPointF(x, y), ink));
  // Only what a scrolling list leaves in sight.
  for (const QQuickItem* item = label.parentItem(); item && item != &root; item = item->parentItem()) {
    if (item->clip()) shown &= item->mapRectToItem(&root, item->boundingRect());
  }
  return shown;
}

// How close the letters come, along their line, to a control that lies beside them and is not the one they belong
// to: a text that runs up to a button reads as if it ran under it.
double GapToControls(const QQuickItem& label, const QQuickItem& root, const std::vector<const QQuickItem*>& controls) {
  const QRectF ink = InkOf(label, root);
  double gap = NO_CONTROL_NEAR;
  if (ink.isEmpty()) return gap;
  for (const QQuickItem* control : controls) {
    if (control->isAncestorOf(&label)) continue;
    const QRectF box = control->mapRectToItem(&root, control->boundingRect());
    const bool side_by_side = box.top() < ink.bottom() && ink.top() < box.bottom();
    // A text that lies on a control is its caption, whatever the template's tree says.
    if (box.contains(ink.center())) continue;
    if (side_by_side) gap = std::min(gap, std::max(box.left() - ink.right(), ink.left() - box.right()));
  }
  return gap;
}

bool IsShown(const QQuickItem& item) { return item.isVisible() && item.opacity() > 0; }

void CollectControls(const QQuickItem& item, std::vector<const QQuickItem*>& controls) {
  if (!IsShown(item)) return;
  if (qobject_cast<const PointerArea*>(&item) && std::ranges::count(WAYS_OUT, item.objectName()) > 0)
    controls.push_back(&item);
  for (const QQuickItem* child : item.childItems()) CollectControls(*child, controls);
}

struct Scope {
  const QQuickItem& root;
  std::vector<const QQuickItem*> controls;
  // The nearest row, column or grid that lays the label out among others.
  const QQuickItem* group = nullptr;
};

void Collect(const QQuickItem& item, const QString& outer_name, const Scope& scope, Json& texts) {
  if (!IsShown(item)) return;
  const QString name = item.objectName().isEmpty() ? outer_name : item.objectName();
  if (item.inherits("QQuickText") || qobject_cast<const GradientText*>(&item)) {
    QString text = item.property("text").toString();
    if (item.property("styled").toBool()) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The kit's controls all call their label "Title"; the control's own name says more.
    const QString& shown_name = name == "Title" ? outer_name : name;
    const bool is_plain = item.inherits("QQuickText");
    if (!text.isEmpty())
      texts.push_back({{"name", shown_name.toStdString()},
                       {"text", text.toStdString()},
                       {"fits", Fits(item)},
                       {"scale", ShownScale(item)},
                       {"size", item.property("font").value<QFont>().pixelSize()},
                       {"group", reinterpret_cast<std::uintptr_t>(scope.group)},
                       {"gap", is_plain ? GapToControls(item, scope.root, scope.controls) : NO_CONTROL_NEAR}});
  }
  Scope inner = scope;
  if (item.inherits("QQuickBasePositioner")) inner.group = &item;
  for (const QQuickItem* child : item.childItems()) Collect(*child, name, inner, texts);
}

}  // namespace

Json ShownTexts(const Node& root) {
  Json texts = Json::array();
  if (!root) return texts;
  Scope scope{*root.Item(), {}};
  CollectControls(*root.Item(), scope.controls);
  Collect(*root.Item(), {}, scope, texts);
  return texts;
}

}  // namespace solitaire
