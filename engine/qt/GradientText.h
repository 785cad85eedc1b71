// One line of headline text with a vertical gradient and an outline. It shrinks to fit its box.
#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

namespace solitaire {

class GradientText : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text_ NOTIFY lookChanged)
  Q_PROPERTY(QFont font MEMBER font_ NOTIFY lookChanged)
  // From the top of the letters to their foot, evenly spaced.
  Q_PROPERTY(QVariantList colors MEMBER colors_ NOTIFY lookChanged)
  Q_PROPERTY(QColor outlineColor MEMBER outline_color_ NOTIFY lookChanged)
  Q_PROPERTY(qreal outlineWidth MEMBER outline_width_ NOTIFY lookChanged)

 public:
  GradientText();

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void lookChanged();

 private:
  void Refresh();

  QString text_;
  QFont font_;
  QVariantList colors_;
  QColor outline_color_ = Qt::transparent;
  qreal outline_width_ = 0;
};

}  // namespace solitaire
