#include "engine/qt/Box.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/qt/ChangedItems.h"
#include "engine/scene/Scene.h"

namespace solitaire {
namespace {

// A smaller shape is painted whole, in a single picture.
constexpr int LEAST_BANDED = 64 * 1024;
// The rows, or columns, painted between a banded shape's ends, all alike. The middle is drawn as copies of them side by
// side, each at its own size: the software renderer draws a stretched picture smoothed, several times as slowly.
constexpr int MIDDLE = 64;

// Keeps the texture alive for as long as the image node below shows it.
struct TextureHolder final : QSGNode {
  std::shared_ptr<QSGTexture> texture;
};

// Boxes that look alike, such as the rows of a list or the tiles of a grid, show one texture: a window's Boxes find
// here the textures that others show. A texture lives as long as a Box shows it. The render thread keeps them while
// the window's own thread asks, hence the lock.
class SharedTextures {
 public:
  std::shared_ptr<QSGTexture> Find(const QQuickWindow* window, const Box::Look& look) {
    const std::scoped_lock lock(mutex_);
    const auto [first, last] = entries_.equal_range(HashOf(look));
    for (auto entry = first; entry != last; ++entry) {
      if (entry->second.window == window && entry->second.look == look) {
        if (std::shared_ptr<QSGTexture> texture = entry->second.texture.lock()) return texture;
      }
    }
    return nullptr;
  }

  void Keep(const QQuickWindow* window, const Box::Look& look, const std::shared_ptr<QSGTexture>& texture) {
    const std::scoped_lock lock(mutex_);
    if (entries_.size() >= sweep_at_) {
      std::erase_if(entries_, [](const auto& entry) { return entry.second.texture.expired(); });
      sweep_at_ = std::max(LEAST_SWEPT, 2 * entries_.size());
    }
    entries_.emplace(HashOf(look), Entry{window, look, texture});
  }

 private:
  static constexpr std::size_t LEAST_SWEPT = 64;

  struct Entry {
    const QQuickWindow* window;
    Box::Look look;
    std::weak_ptr<QSGTexture> texture;
  };

  static std::size_t HashOf(const Box::Look& look) {
    return qHashMulti(0, look.pixels.width(), look.pixels.height(), look.color.rgba(), look.radius, look.border,
                      look.stops.size());
  }

  std::mutex mutex_;
  std::unordered_multimap<std::size_t, Entry> entries_;
  std::size_t sweep_at_ = LEAST_SWEPT;
};

SharedTextures& Shared() {
  static SharedTextures textures;
  return textures;
}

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

Box::Bands Box::BandsOf(const Look& look) {
  // A gradient from top to bottom is the same in every column between the rounded ends, any other look in every row.
  // Rows are taken where they may be: a band drawn longer is smoothed across as well, where it does not lie on whole
  // pixels of the screen, and the seams of a row's ends show less there than those of a column's.
  const bool is_in_rows = look.stops.isEmpty() || look.orientation == Qt::Horizontal;
  const int end = static_cast<int>(std::ceil(std::max(look.radius, look.border) * look.scale)) + 2;
  const int length = is_in_rows ? look.pixels.height() : look.pixels.width();
  const bool is_worth_it = length - 2 * end > 2 * MIDDLE && look.pixels.width() * look.pixels.height() >= LEAST_BANDED;
  if (!is_worth_it) return {.is_in_rows = is_in_rows};
  return {.is_in_rows = is_in_rows, .end = end, .middle = MIDDLE};
}

QImage Box::Paint(const Look& look) { return Paint(look, BandsOf(look)); }

QImage Box::Paint(const Look& look, const Bands& bands) {
  // Only the shape's ends and a few lines between them are painted, and the lines are drawn over and over along the
  // straight part. The far edge keeps its place within its last pixel, so the ends are the very pixels of the whole
  // shape.
  QSize pixels = look.pixels;
  QSizeF size = look.size;
  if (bands.end > 0 && bands.is_in_rows) {
    pixels.setHeight(2 * bands.end + bands.middle);
    size.setHeight(size.height() - (look.pixels.height() - pixels.height()) / look.scale);
  } else if (bands.end > 0) {
    pixels.setWidth(2 * bands.end + bands.middle);
    size.setWidth(size.width() - (look.pixels.width() - pixels.width()) / look.scale);
  }
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (image.isNull()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(look.scale, look.scale);

  const QRectF outer(QPointF(0, 0), size);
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
  std::vector<Painting> begun;  // Boxes that change alike take one painting
  for (Box* box : ChangedItems<Box>(window)) {
    if (!box->isVisible()) continue;
    Look look = box->WhatToShow();
    if (look.pixels.isEmpty() || look == box->shown_ || (box->painting_ && box->painting_->look == look)) continue;
    if (Shared().Find(&window, look)) continue;
    auto alike = std::ranges::find(begun, look, &Painting::look);
    if (alike == begun.end()) {
      begun.push_back({look, QtConcurrent::run([look] { return Paint(look); })});
      alike = std::prev(begun.end());
    }
    box->painting_ = *alike;
  }
}

QSGNode* Box::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/) {
  std::unique_ptr<TextureHolder> holder(static_cast<TextureHolder*>(old_node));
  Look look = WhatToShow();
  const std::optional<Painting> painting = std::exchange(painting_, std::nullopt);
  if (look.pixels.isEmpty()) return nullptr;
  if (holder && look == shown_) return holder.release();

  if (!holder) holder = std::make_unique<TextureHolder>();
  std::shared_ptr<QSGTexture> texture = Shared().Find(window(), look);
  if (!texture) {
    const QImage painted = painting && painting->look == look ? painting->image.result() : Paint(look);
    texture.reset(window()->createTextureFromImage(painted));
    Shared().Keep(window(), look, texture);
  }
  const QRect painted(QPoint(0, 0), texture->textureSize());
  // The picture covers whole device pixels, so that one of them maps to one of the screen's; a shape painted in
  // bands is drawn in parts that meet on whole device pixels too, none of them stretched.
  std::vector<std::pair<QRect, QRect>> parts;  // each part of the picture and where it goes, in device pixels
  if (const Bands bands = BandsOf(look); bands.end == 0 || painted.size() == look.pixels) {
    parts.emplace_back(painted, QRect(QPoint(0, 0), look.pixels));
  } else {
    const int length = bands.is_in_rows ? look.pixels.height() : look.pixels.width();
    const auto add = [&](int from, int count, int to, int drawn) {
      if (bands.is_in_rows) {
        parts.emplace_back(QRect(0, from, look.pixels.width(), count), QRect(0, to, look.pixels.width(), drawn));
      } else {
        parts.emplace_back(QRect(from, 0, count, look.pixels.height()), QRect(to, 0, drawn, look.pixels.height()));
      }
    };
    add(0, bands.end, 0, bands.end);
    for (int to = bands.end; to < length - bands.end; to += bands.middle) {
      const int count = std::min(bands.middle, length - bands.end - to);
      add(bands.end, count, to, count);
    }
    add(bands.end + bands.middle, bands.end, length - bands.end, bands.end);
  }
  while (holder->childCount() > static_cast<int>(parts.size())) delete holder->lastChild();
  // A node joins the tree only once it has all it shows: the renderer takes it up as it joins.
  auto* image = static_cast<QSGImageNode*>(holder->firstChild());
  for (const auto& [source, target] : parts) {
    const bool is_new = image == nullptr;
    if (is_new) image = window()->createImageNode();
    image->setTexture(texture.get());
    image->setFiltering(QSGTexture::Linear);
    image->setSourceRect(source);
    image->setRect(QRectF(QPointF(target.topLeft()) / look.scale, QSizeF(target.size()) / look.scale));
    if (is_new) holder->appendChildNode(image);
    image = static_cast<QSGImageNode*>(image->nextSibling());
  }
  holder->texture = std::move(texture);
  shown_ = std::move(look);
  return holder.release();
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickRectangle::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace solitaire
