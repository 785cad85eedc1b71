#include "engine/qt/Box.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrentRun>
#include <cmath>

#include "engine/qt/ChangedItems.h"
#include "engine/scene/Scene.h"

namespace solitaire {
namespace {

// Keeps the texture alive for as long as the image node below shows it.
struct TextureHolder final : QSGNode {
  std::unique_ptr<QSGTexture> texture;
};

QPainterPath RoundedRect(const QRectF& rect, double radius) {
  QPainterPath path;
  radius = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
  path.addRoundedRect(rect, radius, radius);
  return path;
}

}  // namespace

// The border and the gradient tell of their changes through the base, which calls update().
Box::Box(QQuickItem* parent) : QQuickRectangle(parent) {}

Box::Look Box::WhatToShow() const {
  Look look;
  const double scale = Stage().DevicePixelsPerCanvasPixel();
  look.size = size();
  look.scale = scale;
  look.pixels = QSize(static_cast<int>(std::ceil(width() * scale)), static_cast<int>(std::ceil(height() * scale)));
  if (look.pixels.isEmpty()) return {};
  look.color = color();
  if (const auto* gradient = qobject_cast<QQuickGradient*>(const_cast<Box*>(this)->gradient().toQObject())) {
    look.stops = gradient->gradientStops();
    look.orientation = static_cast<Qt::Orientation>(gradient->orientation());
  }
  look.radius = radius();
  QQuickPen* pen = const_cast<Box*>(this)->border();
  if (pen->isValid()) {
    look.border = pen->width();
    look.border_color = pen->color();
  }
  return look;
}

QImage Box::Paint(const Look& look) {
  QImage image(look.pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (image.isNull()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(look.scale, look.scale);

  const QRectF outer(QPointF(0, 0), look.size);
  const double border = std::min({look.border, outer.width() / 2, outer.height() / 2});
  const QRectF inner = outer.adjusted(border, border, -border, -border);
  const QPainterPath fill = RoundedRect(inner, look.radius - border);
  if (border > 0) {
    painter.setBrush(look.border_color);
    painter.drawPath(RoundedRect(outer, look.radius).subtracted(fill));
  }
  if (look.stops.isEmpty()) {
    painter.setBrush(look.color);
  } else {
    const bool is_vertical = look.orientation == Qt::Vertical;
    QLinearGradient gradient(outer.topLeft(), is_vertical ? outer.bottomLeft() : outer.topRight());
    gradient.setStops(look.stops);
    painter.setBrush(gradient);
  }
  painter.drawPath(fill);
  return image;
}

void Box::PaintChanged(QQuickWindow& window) {
  for (Box* box : ChangedItems<Box>(window)) {
    if (!box->isVisible()) continue;
    Look look = box->WhatToShow();
    if (look.pixels.isEmpty() || look == box->shown_ || (box->painting_ && box->painting_->look == look)) continue;
    QFuture<QImage> image = QtConcurrent::run([look] { return Paint(look); });
    box->painting_ = Painting{std::move(look), std::move(image)};
  }
}

QSGNode* Box::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/) {
  std::unique_ptr<TextureHolder> holder(static_cast<TextureHolder*>(old_node));
  Look look = WhatToShow();
  const std::optional<Painting> painting = std::exchange(painting_, std::nullopt);
  if (look.pixels.isEmpty()) return nullptr;
  if (holder && look == shown_) return holder.release();

  if (!holder) {
    holder = std::make_unique<TextureHolder>();
    holder->appendChildNode(window()->createImageNode());
  }
  const QImage painted = painting && painting->look == look ? painting->image.result() : Paint(look);
  std::unique_ptr<QSGTexture> texture(window()->createTextureFromImage(painted));
  auto* image = static_cast<QSGImageNode*>(holder->firstChild());
  image->setTexture(texture.get());
  image->setFiltering(QSGTexture::Linear);
  // The picture covers whole device pixels, so that one of them maps to one of the screen's.
  image->setRect(QRectF(QPointF(0, 0), QSizeF(look.pixels) / look.scale));
  holder->texture = std::move(texture);
  shown_ = std::move(look);
  return holder.release();
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickRectangle::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace solitaire
