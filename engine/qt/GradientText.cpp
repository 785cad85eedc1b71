/*
 * Turns the text into a path, so that stroke and gradient follow the ink of the letters, and
 * centres that ink in the item. A change of a property or of the item's size runs Refresh, which
 * sets the natural size and the texture's resolution and asks for the repaint.
 */
#include "engine/qt/GradientText.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/scene/Scene.h"

namespace solitaire {

GradientText::GradientText() {
  connect(this, &GradientText::lookChanged, this, &GradientText::Refresh);
  connect(this, &QQuickItem::widthChanged, this, &GradientText::Refresh);
  connect(this, &QQuickItem::heightChanged, this, &GradientText::Refresh);
}

void GradientText::paint(QPainter* painter) {
  QPainterPath letters;
  letters.setFillRule(Qt::WindingFill);
  letters.addText(0, 0, font_, text_);
  const QRectF ink = letters.boundingRect();
  if (ink.isEmpty()) return;

  QLinearGradient gradient(ink.topLeft(), ink.bottomLeft());
  for (qsizetype i = 0; i < colors_.size(); ++i) {
    // Three colours land at 0, 0.5 and 1; the divisor is at least 1, so a single colour lands at
    // 0.
    gradient.setColorAt(double(i) / double(std::max<qsizetype>(1, colors_.size() - 1)), colors_[i].value<QColor>());
  }
  // With an outline of 4, ink 200 wide needs 210, so an item 105 wide gives a fit of 0.5.
  const double margin = 2 * outline_width_ + 2;
  const double fit = std::min({1.0, width() / (ink.width() + margin), height() / (ink.height() + margin)});
  painter->setRenderHint(QPainter::Antialiasing);
  painter->translate(boundingRect().center());
  painter->scale(fit, fit);
  painter->translate(-ink.center());
  // The pen straddles the path, hence twice the width; the fill, drawn afterwards, covers the
  // inner half.
  if (outline_width_ > 0) {
    painter->strokePath(letters, QPen(outline_color_, 2 * outline_width_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter->fillPath(letters, gradient);
}

void GradientText::Refresh() {
  const QFontMetricsF metrics(font_);
  setImplicitSize(metrics.horizontalAdvance(text_) + 2 * outline_width_, metrics.height() + 2 * outline_width_);
  setTextureSize((size() * std::max(1.0, Stage().DevicePixelsPerCanvasPixel())).toSize());
  update();
}

}  // namespace solitaire
