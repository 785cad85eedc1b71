// A Rectangle, rounded or not, drawn whole: the templates use it wherever a rectangle has round corners.
//
// Qt's software renderer draws a rounded Rectangle in pieces (four corners, three strips of fill, the border's
// sides), and rounds each piece to whole pixels on its own. At any scale of the canvas but 1 the pieces part or
// overlap by a pixel, and hairlines cross the shape where they meet. A Box paints its whole shape, smoothed, at the
// size it takes on the screen and shows it as one texture, so both renderers draw it alike; Boxes that look alike
// show the same one. It takes the properties of Rectangle: color, gradient, border, radius.
#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

#include <QFuture>
#include <QImage>
#include <optional>

namespace solitaire {

class Box : public QQuickRectangle {
  Q_OBJECT

 public:
  // What a Box shows, in device pixels.
  struct Look {
    QSizeF size;       // in the item's units
    double scale = 1;  // device pixels to a unit
    QSize pixels;      // the size, rounded up to whole device pixels
    QColor color;
    QGradientStops stops;
    Qt::Orientation orientation = Qt::Vertical;
    double radius = 0;
    double border = 0;
    QColor border_color;

    bool operator==(const Look&) const = default;
  };

  explicit Box(QQuickItem* parent = nullptr);

  // A large shape is the same in every row, or every column, between its rounded ends: it is painted as those
  // ends and a few lines between them, which are drawn over and over along its length.
  struct Bands {
    bool is_in_rows = true;  // the ends are at the top and the bottom
    int end = 0;             // the rows, or columns, of each end; 0 when the shape is painted whole
    int middle = 0;          // those painted between the ends
  };
  static Bands BandsOf(const Look& look);
  // The shape, smoothed, on a transparent ground: whole, or in bands.
  static QImage Paint(const Look& look);
  static QImage Paint(const Look& look, const Bands& bands);
  // Begins to paint the changed Boxes that the window's next frame shows, side by side on other cores, so that the
  // frame takes up what they painted.
  static void PaintChanged(QQuickWindow& window);

 protected:
  QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  struct Painting {
    Look look;
    QFuture<QImage> image;
  };

  Look WhatToShow() const;

  Look shown_;
  std::optional<Painting> painting_;
};

}  // namespace solitaire
