#include <QQuickItem>
#include <QTextDocumentFragment>
#include <nlohmann/json.hpp>

#include "engine/qt/GradientText.h"
#include "tools/pilot/Pilot.h"

namespace solitaire {
namespace {

constexpr double SLACK = 1.5;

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

void Collect(const QQuickItem& item, const QString& outer_name, Json& texts) {
  if (!item.isVisible() || item.opacity() == 0) return;
  const QString name = item.objectName().isEmpty() ? outer_name : item.objectName();
  if (item.inherits("QQuickText") || qobject_cast<const GradientText*>(&item)) {
    QString text = item.property("text").toString();
    if (item.property("styled").toBool()) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // The kit's controls all call their label "Title"; the control's own name says more.
    const QString& shown_name = name == "Title" ? outer_name : name;
    if (!text.isEmpty())
      texts.push_back({{"name", shown_name.toStdString()}, {"text", text.toStdString()}, {"fits", Fits(item)}});
  }
  for (const QQuickItem* child : item.childItems()) Collect(*child, name, texts);
}

}  // namespace

Json ShownTexts(const Node& root) {
  Json texts = Json::array();
  if (root) Collect(*root.Item(), {}, texts);
  return texts;
}

}  // namespace solitaire
