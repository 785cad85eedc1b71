// At a window size other than the canvas's, a rounded shape of the kit looks as it would drawn whole: no hairline
// crosses it where the pieces that a renderer may draw it in meet.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "tests/table/screens/ScreenTest.h"

namespace solitaire {
namespace {

constexpr QSize OFF_CANVAS_SIZES[] = {{759, 1350}, {546, 972}, {820, 1460}};
// How far a pixel inside the shape may stray from the whole picture: a little, for smoothing.
constexpr int TOLERANCE = 6;

class DrawnWholeTest : public ScreenTest {
 protected:
  void SetUp() override { LaunchToTable(); }

  static QImage Grab() { return Stage().Window().grabWindow().convertToFormat(QImage::Format_ARGB32); }

  // Makes the items transparent, which moves nothing in a layout, and opaque again when it goes.
  struct Hiding {
    explicit Hiding(std::vector<QQuickItem*> items) : hidden(std::move(items)) {
      for (QQuickItem* item : hidden) item->setOpacity(0);
    }
    ~Hiding() {
      for (QQuickItem* item : hidden) item->setOpacity(1);
    }
    std::vector<QQuickItem*> hidden;
  };

  // The largest difference in any channel between the shape as the window draws it and the shape painted whole over
  // what lies under it, over the pixels well inside its outline.
  int LargestStray(QQuickItem* shape) {
    // Its children, and the later siblings, which are drawn over it.
    std::vector<QQuickItem*> over;
    for (QQuickItem* child : shape->childItems()) over.push_back(child);
    const QList<QQuickItem*> siblings = shape->parentItem()->childItems();
    std::copy(std::find(siblings.begin(), siblings.end(), shape) + 1, siblings.end(), std::back_inserter(over));
    const Hiding children(std::move(over));
    pilot().Frame();
    const QImage drawn = Grab();
    QImage whole;
    {
      const Hiding itself({shape});
      pilot().Frame();
      whole = Grab();
    }

    const QRectF place = shape->mapRectToScene(shape->boundingRect());
    const double scale = place.width() / shape->width();
    const double radius = std::min(shape->property("radius").toDouble(), shape->height() / 2) * scale;
    const double border = shape->property("border").value<QObject*>()->property("width").toDouble() * scale;
    const auto colour = [&](const char* name) { return shape->property(name).value<QColor>(); };
    QPainterPath outline;
    outline.addRoundedRect(place, radius, radius);
    {
      QPainter painter(&whole);
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      const QRectF inner = place.adjusted(border, border, -border, -border);
      QPainterPath fill;
      fill.addRoundedRect(inner, std::max(0.0, radius - border), std::max(0.0, radius - border));
      if (border > 0) {
        painter.setBrush(shape->property("border").value<QObject*>()->property("color").value<QColor>());
        painter.drawPath(outline.subtracted(fill));
      }
      painter.setBrush(colour("color"));
      painter.drawPath(fill);
    }

    // Away from the outline and the border, where two ways of smoothing an edge may differ.
    const double margin = border + 2;
    QPainterPath well_inside;
    const QRectF inset = place.adjusted(margin, margin, -margin, -margin);
    well_inside.addRoundedRect(inset, std::max(0.0, radius - margin), std::max(0.0, radius - margin));
    int largest = 0;
    for (int y = static_cast<int>(inset.top()); y <= inset.bottom(); ++y) {
      for (int x = static_cast<int>(inset.left()); x <= inset.right(); ++x) {
        if (!well_inside.contains(QPointF(x + 0.5, y + 0.5))) continue;
        const QRgb a = drawn.pixel(x, y);
        const QRgb b = whole.pixel(x, y);
        largest = std::max(
            {largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      }
    }
    return largest;
  }

  void ExpectDrawnWhole(const std::vector<std::string>& shapes) {
    for (const QSize size : OFF_CANVAS_SIZES) {
      Stage().Window().resize(size);
      pilot().Wait(0.1);
      for (const std::string& path : shapes) {
        QQuickItem* shape = Object(path).Item();
        ASSERT_TRUE(shape) << path;
        EXPECT_LE(LargestStray(shape), TOLERANCE) << path << " at " << size.width() << "x" << size.height();
      }
    }
  }
};

TEST_F(DrawnWholeTest, TheToolbars) { ExpectDrawnWhole({"PanelGame/ObjBottomHud", "PanelGame/ObjLeftHud"}); }

TEST_F(DrawnWholeTest, ASwitchOfTheSettings) {
  Tap("PanelGame/BtnSetting");
  // The track of the first switch that shows, under its knob.
  const QList<QQuickItem*> switches = Object("PanelPopSetting").Item()->findChildren<QQuickItem*>("ImgSwitch");
  const auto shown = std::ranges::find_if(switches, &QQuickItem::isVisible);
  ASSERT_NE(shown, switches.end());
  (*shown)->childItems().front()->setObjectName("SwitchTrack");
  ExpectDrawnWhole({"PanelPopSetting/SwitchTrack"});
}

TEST_F(DrawnWholeTest, TheTabsOfTheThemeShop) {
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/BtnTheme");
  ExpectDrawnWhole({"PanelPopSkin/Tabs", "PanelPopSkin/Tabs/Marker"});
}

}  // namespace
}  // namespace solitaire
