// What shows of a face-up card that another covers: in a column its top strip, in the waste's fan its edge. That part
// must tell the card by its rank and its suit alone, in every skin and in both hands.
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include "progression/themes/ThemeManager.h"
#include "tests/table/play/TableTest.h"

namespace solitaire {
namespace {

// Two deals that between them cover every court card in a column, and two cards of the waste, one a ten.
const std::array<test::BoardText, 2> BOARDS = {{
    {.tables = {"KH 2S", "KD 3S", "KS 4H", "KC 5H", "QH 6S", "QD 7S", "QS 8H"}, .waste = "TH 2C 5D"},
    {.tables = {"QC 2S", "JH 3S", "JD 4H", "JS 5H", "JC 6S", "9H 8S", "9D 8C"}, .waste = "TC 7D 3C"},
}};

class CoveredFaceTest : public TableTest {
 protected:
  static QQuickItem* Part(const std::string& card, const char* part) {
    return View(card).node().Find(std::string("CardFrontItem/") + part).Item();
  }
  static QRectF Bounds(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
  static QImage Grab() { return Stage().Window().grabWindow(); }

  // The part of the card that the card above it leaves in sight, in the window's coordinates.
  static QRectF InSight(const std::string& card, const std::string& above) {
    QRectF sight = Bounds(View(card).node().Item());
    const QRectF cover = Bounds(View(above).node().Item());
    if (cover.top() > sight.top()) sight.setBottom(cover.top());
    if (cover.left() > sight.left()) sight.setRight(cover.left());
    if (cover.right() < sight.right()) sight.setLeft(cover.right());
    return sight;
  }

  static void ExpectRankAndSuitInSight(const std::string& card, const std::string& above) {
    SCOPED_TRACE(card + " under " + above);
    const QRectF sight = InSight(card, above).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const char* part : {"ImgCardValue", "ImgCardType"}) {
      QQuickItem* item = Part(card, part);
      EXPECT_TRUE(item->isVisible() && item->opacity() > 0) << part << " is hidden";
      EXPECT_TRUE(sight.contains(Bounds(item))) << part << " is not wholly in sight";
    }
  }

  // Each covered card with the card that covers it.
  static std::vector<std::pair<std::string, std::string>> Covered(const test::BoardText& board) {
    std::vector<std::pair<std::string, std::string>> covered;
    for (const std::string& column : board.tables) covered.emplace_back(column.substr(0, 2), column.substr(3, 2));
    for (size_t card = 0; card + 3 < board.waste.size(); card += 3) {
      covered.emplace_back(board.waste.substr(card, 2), board.waste.substr(card + 3, 2));
    }
    return covered;
  }
};

TEST_F(CoveredFaceTest, ShowsRankAndSuitAndNothingOfItsPictureInEverySkinAndHand) {
  ThemeManager& themes = ThemeManager::Instance();
  for (int skin = 0; skin < themes.GetFrontSkinTempletesCount(); ++skin) {
    themes.GotFrontSkin(skin);
    themes.SetCurFrontImg(skin);
    for (const bool right_handed : {true, false}) {
      Table::Instance().UpdatePortrait(right_handed);
      for (const test::BoardText& board : BOARDS) {
        SCOPED_TRACE(testing::Message() << "skin " << skin << (right_handed ? ", right" : ", left") << "-handed");
        Arrange(board);
        const auto covered = Covered(board);
        for (const auto& [card, above] : covered) ExpectRankAndSuitInSight(card, above);

        const QImage whole = Grab();
        for (const auto& [card, above] : covered) Part(card, "ImgCardDown")->setOpacity(0);
        EXPECT_TRUE(Grab() == whole) << "a covered card's large picture shows";
        for (const auto& [card, above] : covered) Part(card, "ImgCardDown")->setOpacity(1);
      }
    }
  }
}

}  // namespace
}  // namespace solitaire
