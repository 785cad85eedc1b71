/*
 * Checks how presses, drags and taps on cards turn into moves, and that a refused or interrupted
 * one leaves the board as it was. Boards are laid out as text and the pointer is driven by the
 * pilot in table units, with Pixels converting distances. Tests compare the board record with the
 * cards' views, and call Settle first where cards may still be on their way.
 */
#include <QQuickWindow>

#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "tests/table/play/TableTest.h"

namespace solitaire {
namespace {

using test::Cards;
using CardInputTest = TableTest;

TEST_F(CardInputTest, ADraggedRunFollowsThePointerExactlyAndGoesHomeWhenDroppedOnNothing) {
  Arrange({.tables = {"#2C 9S 8H"}});
  const Vec2 press = Grip("9S") + Pixels(30, 0);
  // The offset from pointer to card at the press, which must stay the same through the whole drag.
  // Pressing 30 pixels off the usual grip shows a card that jumps to centre itself under the
  // pointer.
  const Vec2 grip = View("9S").node().Position() - press;
  pilot().Press(press);
  // The first step, 9 pixels, is still short enough to count as a tap, yet the card must follow
  // already.
  for (const Vec2 pointer : {press + Pixels(9, 0), press + Pixels(300, -411)}) {
    pilot().Move(pointer);
    EXPECT_LT(Distance(View("9S").node().Position(), pointer + grip), 1e-4);
    EXPECT_LT(Distance(View("8H").node().Position(), pointer + grip - Vec2{0, 0.35}), 1e-4);
  }
  pilot().Release(press + Pixels(300, -411));
  Settle();
  ExpectSoundTable();
  EXPECT_EQ(State("moves"), 0);
}

TEST_F(CardInputTest, ACardInTheHandPassesOverTheToolbars) {
  Arrange({.tables = {"9D"}});
  const Vec2 press = Grip("9D");
  const Vec2 grip = View("9D").node().Position() - press;
  // Puts the card's centre at the given place and reads the colour drawn there. Anything painted
  // over the card would make it differ from the colour on the open board.
  const auto middle_of_card_at = [&](Vec2 centre) {
    pilot().Move(centre - grip);
    const Vec2 pixel = Stage().WorldToWindow(centre);
    return Stage().Window().grabWindow().pixelColor(int(pixel.x), int(pixel.y)).rgb();
  };
  pilot().Press(press);
  const QRgb on_the_board = middle_of_card_at(Pixels(0, -100));
  EXPECT_EQ(middle_of_card_at(Stage().Canvas().Find("BtnHint").Position()), on_the_board);
  pilot().Release(press);
  Settle();
  ExpectSoundTable();
}

// The longest column that can be built reaches down past the side buttons above the toolbar.
TEST_F(CardInputTest, TheLongestColumnsLastCardsLieOverTheSideButtons) {
  for (const int column : {0, 6}) {
    std::vector<std::string> tables(7);
    // Six face-down cards and a full run from king to ace, 19 in all. Columns 0 and 6 are the
    // outermost.
    tables[column] = "#2H #3H #5H #6H #7H #9H KS QH JC TD 9S 8H 7C 6D 5S 4H 3C 2D AS";
    Arrange({.tables = tables});
    Tap("AS");
    EXPECT_EQ(Do("state")["panels"].size(), 1) << "a side button took the tap";
    EXPECT_EQ(View("AS").CardPos, FoundA) << "column " << column;
  }
}

TEST_F(CardInputTest, ADragOfUnderTwentyPixelsIsATap) {
  Arrange({.tables = {"#2C AH"}});
  // The order matters: the 20-pixel drag drops the ace on nothing and it returns to its column,
  // from where the 19-pixel one, taken as a tap, sends it to the foundation.
  for (const int distance : {20, 19}) {
    pilot().Drag(Grip("AH"), Grip("AH") + Pixels(distance, 0));
    Settle();
    EXPECT_EQ(View("AH").CardPos, distance == 19 ? FoundA : TableA);
  }
}

TEST_F(CardInputTest, ARefusedDropNamesTheBrokenRuleAndChangesNothing) {
  Arrange({.tables = {"#KC 8S", "7C", "6H", "2D", "", "2S AH"}, .founds = {"AS"}});
  Contains::IsFeedbackNoMorePrompt.Set(true);
  const Board before = Record();
  Owner listener;
  FeedType broken{};
  Events().On<FeedType>(listener, GEvent::Show_Feedback_Index, [&](FeedType rule) { broken = rule; });
  // Each drop breaks one rule: 7C on 8S is black on black, 6H on 8S differs in colour but skips a
  // value, and 7C is no king for the empty column. Dropping 7C on its own pile or on the stock
  // reports nothing.
  const std::tuple<const char*, GamePos, FeedType> cases[] = {
      {"7C", TableA, FeedType::SameColorMove},
      {"6H", TableA, FeedType::CardValueNoContinuous},
      {"7C", TableE, FeedType::NoKingEmptyColumn},
      {"2D", FoundA, FeedType::NoAceFoundation},
      {"2S", FoundA, FeedType::NoAceFoundation},  // it fits, but carries a card
      {"7C", TableB, FeedType::None},
      {"7C", StockA, FeedType::None},
  };
  for (const auto& [card, pile, rule] : cases) {
    // Cleared each time, so that a drop that reports nothing is not judged by the rule of the one
    // before.
    broken = FeedType::None;
    Drag(card, pile);
    EXPECT_EQ(broken, rule) << card;
    EXPECT_EQ(Record(), before);
  }
  ExpectSoundTable();
}

// The table judges a drop on the board record, where a face-down top card is no empty pile.
TEST_F(CardInputTest, NoCardIsLaidOnAFaceDownCard) {
  Arrange({.tables = {"#QH", "KS", "#KC", "QD"}});
  const Board before = Record();
  // KS would be taken if the first column passed for empty, and QD would fit KC by colour and
  // value, so being face down is all that refuses them.
  const std::tuple<const char*, GamePos, GamePos> cases[] = {{"KS", TableA, TableB}, {"QD", TableC, TableD}};
  for (const auto& [card, pile, home] : cases) {
    Drag(card, pile);
    EXPECT_EQ(Record(), before) << card;
    EXPECT_EQ(View(card).CardPos, home) << card;
  }
}

TEST_F(CardInputTest, ADragThatIsCutShortPutsItsCardsBack) {
  Arrange({.tables = {"#2C 9S 8H", "TD"}});
  const Board before = Record();
  const std::vector<Action> interruptions = {
      [] { Stage().ReleasePointer(); },
      [] { Game().SetGameState(GEnum::GameState::Pause); },
      [&] { pilot().Background(0); },
      [] { Table::Instance().UpdatePortrait(false); },
  };
  for (const Action& interrupt : interruptions) {
    // The pointer position that lays 9S exactly on its next place over TD. This is a legal move,
    // so the release would play it if the interruption had not ended the drag.
    const Vec2 over_the_ten = Grip("9S") + Table::Pile(TableB).NextPosition() - View("9S").node().Position();
    pilot().Press(Grip("9S"));
    pilot().Move(over_the_ten);
    ASSERT_TRUE(View("9S").IsDragged());
    interrupt();
    pilot().Release(over_the_ten);
    // One of the interruptions leaves the game paused, which would spoil the rounds after it.
    Game().SetGameState(GEnum::GameState::Playing);
    Settle();
    EXPECT_EQ(Record(), before);
    ExpectSoundTable();
  }
}

TEST_F(CardInputTest, TheChainPlaysColumnsThenTheWasteButNoAce) {
  Arrange({.tables = {"5H", "6H", "AS", "8H 2C"}, .founds = {"4H"}, .waste = "7H"});
  // 5H goes up on 4H, 6H follows from its column and 7H from the waste, three moves at 10 points
  // each. 8H would be next but lies under 2C.
  Tap("5H");
  EXPECT_EQ(Record().Founds()[0].back(), Cards("7H")[0]);
  EXPECT_EQ(View("AS").CardPos, TableC);
  EXPECT_EQ(State("moves"), 3);
  EXPECT_EQ(State("score"), 30);
}

TEST_F(CardInputTest, AVegasStockIsGoneThroughOnlyOnce) {
  Do("pref ScoreMode 1");
  Do("pref IsThreeCardMode 0");
  table().Start(500001);
  // Eight taps turn all 24 cards, three at a time. The ninth finds the stock empty and brings up
  // the reminder instead of a new round, so the moves stay at 8.
  for (int tap = 0; tap < 9; ++tap) table().TapStock();
  EXPECT_EQ(Record().Waste().size(), 24);
  EXPECT_EQ(State("moves"), 8);
  EXPECT_EQ(Do("state")["panels"].back(), "PanelPopVegasScoreRemind");
}

TEST_F(CardInputTest, OnlyACardThatCanMoveGlowsAndOnlyForAMoment) {
  Contains::Eureka.Set(true);
  Arrange({.tables = {"#2C 9S"}, .stock = "#8H #8C"});
  // The last card listed in the stock is turned first. 8C cannot go on 9S, black on black, but the
  // 8H that follows can.
  table().TapStock();
  EXPECT_FALSE(View("8C").node().Find("ImgEureka").IsShown());
  table().TapStock();
  EXPECT_TRUE(View("8H").node().Find("ImgEureka").IsShown());
  pilot().Wait(0.7);
  EXPECT_FALSE(View("8H").node().Find("ImgEureka").IsShown());
}

}  // namespace
}  // namespace solitaire
