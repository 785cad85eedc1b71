// The item that shows a sprite.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <optional>
#include <set>
#include <string>

#include "engine/qt/PictureLibrary.h"

namespace solitaire {

class Picture : public QQuickItem {
  Q_OBJECT
  // "name" or "bundle/name".
  Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
  Q_PROPERTY(bool grey MEMBER grey_ NOTIFY lookChanged)
  Q_PROPERTY(FillMode fillMode MEMBER fill_mode_ NOTIFY lookChanged)
  // Rounds the corners of the whole sprite.
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
  // The part of the sprite to show, in fractions of its size from its top left.
  Q_PROPERTY(QRectF region MEMBER region_ NOTIFY lookChanged)
  // The largest scale at which the picture should still be sharp.
  Q_PROPERTY(qreal oversample MEMBER oversample_ NOTIFY lookChanged)

 public:
  enum FillMode { Fit, Stretch, Crop };
  Q_ENUM(FillMode)

  explicit Picture(QQuickItem* parent = nullptr);

  // Loads together all that the window's next frame will show for the first time.
  static void LoadChanged(QQuickWindow& window);
  // The textures that the pictures under `root` would show as they lie, were it shown in the window.
  static std::set<PictureLibrary::Variant> WantedUnder(const QQuickItem& root);

  QString sprite() const { return QString::fromStdString(id_); }
  void setSprite(const QString& name);

 Q_SIGNALS:
  void spriteChanged();
  void lookChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* /*data*/) override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  struct Showing;

  // Empty when there is nothing to draw; `is_shown` says whether the item and all above it are visible.
  std::optional<Showing> WhatToShow(bool is_shown) const;
  // Whether it comes into sight anew, faded or small, while its texture is still being made on another core. Such a
  // picture holds up no frame: it shows from the first frame after its texture is made, which is too soon to be seen
  // missing. One that shows already, or shows at its full size and opacity, waits for its texture in the frame.
  bool ShowsLater(const PictureLibrary::Variant& variant) const;
  // Has the library begin to make what the item will show in the window's next frame, as soon as it is known, so that
  // the frame finds it made or under way.
  void MakeAhead() const;

  std::string id_;
  bool has_node_ = false;
  QColor tint_ = Qt::white;
  bool grey_ = false;
  FillMode fill_mode_ = Fit;
  qreal radius_ = 0;
  QRectF region_ = {0, 0, 1, 1};
  qreal oversample_ = 1;
};

}  // namespace solitaire
