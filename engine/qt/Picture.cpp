/*
 * Works out which baked texture a sprite item needs and shows it through a scene graph image node.
 * Changes of name, look, size, visibility or window ask for a redraw or let MakeAhead start
 * baking; LoadChanged then loads a window's changed pictures in one batch, and updatePaintNode
 * takes up the texture. These paths share WhatToShow, so they ask the library for the same
 * variant. The flag has_node_ records whether the item already draws, which decides whether
 * ShowsLater may put it off.
 */
#include "engine/qt/Picture.h"

#include <QtQuick/private/qquickitem_p.h>

#include <QSGImageNode>
#include <cmath>

#include "engine/qt/ChangedItems.h"
#include "engine/qt/PictureLibrary.h"
#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

// Sizes are rounded up to this fraction of the source, so resizing a window does not bake a texture for every pixel.
constexpr double SIZE_STEPS = 24;

// Keeps a shared texture alive for as long as the image node below shows it.
struct TextureHolder final : QSGNode {
  std::shared_ptr<QSGTexture> texture;
};

QRectF Centred(QSizeF size, const QRectF& within) {
  QRectF rect({}, size);
  rect.moveCenter(within.center());
  return rect;
}

}  // namespace

struct Picture::Showing {
  PictureLibrary::Variant variant;
  QRectF source;  // in the variant's pixels
  QRectF target;
};

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  // The look properties are bound straight to their fields and have no setter, so this signal is
  // what turns a change of them into a redraw.
  connect(this, &Picture::lookChanged, this, [this] {
    update();
    MakeAhead();
  });
}

void Picture::setSprite(const QString& name) {
  PictureLibrary& library = Resources().Pictures();
  const std::string id = library.Resolve(name.toStdString());
  // QML is no place to throw from; the next frame does it.
  if (id.empty() && !name.isEmpty()) Jobs().Post([name] { Resources().LoadSprite(name.toStdString()); });
  // An unknown name leaves the id empty, so the item draws nothing and sprite() reads back empty.
  if (std::exchange(id_, id) == id) return;
  if (!id.empty()) library.Prefetch(id);

  const QSizeF native = id.empty() ? QSizeF(0, 0) : QSizeF(library.SourceSize(id)) / PictureLibrary::SOURCE_SCALE;
  setImplicitSize(native.width(), native.height());
  update();
  MakeAhead();
  Q_EMIT spriteChanged();
}

void Picture::LoadChanged(QQuickWindow& window) {
  std::set<PictureLibrary::Variant> variants;
  for (Picture* picture : ChangedItems<Picture>(window)) {
    const auto showing = picture->WhatToShow(picture->isVisible());
    if (!showing) continue;
    if (picture->ShowsLater(showing->variant)) {
      Resources().Pictures().Await(showing->variant, *picture, window);
    } else {
      variants.insert(showing->variant);
    }
  }
  // Await comes before this because EndFrame drops what is left of the textures begun ahead, and a
  // postponed one must have been moved out by then. The set bakes a variant that several pictures
  // share only once.
  Resources().Pictures().Load(variants, window);
  Resources().Pictures().EndFrame();
}

std::set<PictureLibrary::Variant> Picture::WantedUnder(const QQuickItem& root) {
  std::set<PictureLibrary::Variant> variants;
  // This reads the item's own flag, since isVisible() is also false when a parent is hidden, as it
  // may be above `root`.
  if (!QQuickItemPrivate::get(&root)->explicitVisible) return variants;
  const auto* picture = qobject_cast<const Picture*>(&root);
  if (const auto showing = picture ? picture->WhatToShow(true) : std::nullopt) variants.insert(showing->variant);
  for (const QQuickItem* child : root.childItems()) variants.merge(WantedUnder(*child));
  return variants;
}

std::optional<Picture::Showing> Picture::WhatToShow(bool is_shown) const {
  if (id_.empty() || !is_shown || size().isEmpty() || region_.isEmpty()) return std::nullopt;

  // A size that could not be read is invalid, and becomes 1 by 1 here to keep the divisions below
  // sound.
  const QSizeF whole = Resources().Pictures().SourceSize(id_).expandedTo({1, 1});
  QRectF source = QTransform::fromScale(whole.width(), whole.height()).mapRect(region_);
  QRectF target = boundingRect();
  // For a 200x100 source in a 50x50 item, Fit narrows the target to 50x25, and Crop narrows the
  // source to its middle 100x100. Stretch changes neither.
  if (fill_mode_ == Fit) target = Centred(source.size().scaled(size(), Qt::KeepAspectRatio), target);
  if (fill_mode_ == Crop) source = Centred(size().scaled(source.size(), Qt::KeepAspectRatio), source);

  const double shown = std::max(target.width() / source.width(), target.height() / source.height());
  const double wanted = shown * oversample_ * Stage().DevicePixelsPerCanvasPixel();
  // A wanted scale of 0.26 gives 6.24 steps, hence 7/24. The 0.01 keeps rounding noise on an exact
  // step from reaching the next, and the upper bound never bakes above the source's size.
  const double factor = std::clamp(std::ceil(wanted * SIZE_STEPS - 0.01), 1.0, SIZE_STEPS) / SIZE_STEPS;
  const QSize baked = (whole * factor).toSize().expandedTo({1, 1});
  // The radius goes from item units to source pixels to baked pixels: 8 at a shown scale of 0.5
  // and a factor of 1 becomes 16.
  return Showing{{id_, baked.width(), baked.height(), tint_.rgba(), grey_, qRound(radius_ / shown * factor)},
                 QTransform::fromScale(baked.width() / whole.width(), baked.height() / whole.height()).mapRect(source),
                 target};
}

QSGNode* Picture::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/) {
  // Owning the old node here deletes it on the early return, as Qt expects when null replaces a
  // node.
  std::unique_ptr<TextureHolder> holder(static_cast<TextureHolder*>(old_node));
  const std::optional<Showing> showing = WhatToShow(isVisible());
  if (!showing || (!holder && ShowsLater(showing->variant))) {
    if (showing) Resources().Pictures().Await(showing->variant, *this, *window());
    has_node_ = false;
    return nullptr;
  }
  has_node_ = true;

  if (!holder) {
    holder = std::make_unique<TextureHolder>();
    holder->appendChildNode(window()->createImageNode());
  }
  auto texture = Resources().Pictures().Texture(showing->variant, *window());
  auto* image = static_cast<QSGImageNode*>(holder->firstChild());
  // The node turns to the new texture before the holder drops the old one, so it never points at a
  // freed texture.
  image->setTexture(texture.get());
  holder->texture = std::move(texture);
  image->setFiltering(QSGTexture::Linear);
  image->setRect(showing->target);
  image->setSourceRect(showing->source);
  return holder.release();
}

bool Picture::ShowsLater(const PictureLibrary::Variant& variant) const {
  if (has_node_ || !Resources().Pictures().IsUnderWay(variant)) return false;
  double opacity = 1;
  double scale = 1;
  const QQuickItem* canvas = Stage().Canvas().Item();
  for (const QQuickItem* item = this; item && item != canvas; item = item->parentItem()) {
    opacity *= item->opacity();
    scale *= item->scale();
  }
  // The factors multiply along the parents, so an item at scale 0.5 inside one at 2 counts as full
  // size.
  return opacity < 1 || scale < 1;
}

void Picture::MakeAhead() const {
  // Until the component is complete its properties are still being set, and a texture begun now
  // could be for a look that never shows; componentComplete calls again.
  if (!isComponentComplete() || !window()) return;
  if (const auto showing = WhatToShow(isVisible())) Resources().Pictures().MakeAhead(showing->variant);
}

void Picture::componentComplete() {
  QQuickItem::componentComplete();
  MakeAhead();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // A mere move leaves the variant as it was.
  if (now.size() == before.size()) return;
  update();
  MakeAhead();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged) update();
  if (change == ItemSceneChange) has_node_ = false;  // the window that drew it lets go of what it drew
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) MakeAhead();
}

}  // namespace solitaire
