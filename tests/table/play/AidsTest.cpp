/*
 * Checks the help a player gets: hints on request, the automatic hint, the verdict that no move is
 * left, and the wand. Each test lays out a board as text, where # marks a face-down card and the
 * last card of a column is its top one, then plays through the pilot. Results are read from the
 * board record, the state and the ghost that acts out a hint. The exact waits matter, as many
 * checks sit just before or just after a change.
 */
#include <set>
#include <utility>

#include "tests/table/play/TableTest.h"

namespace solitaire {
namespace {

using test::Cards;
using AidsTest = TableTest;

TEST_F(AidsTest, HintsAreShownInTurnForOnePointOfIQ) {
  // Two moves are open: 9S with 8H onto the ten, then 5D onto the six. The second tap comes before
  // the first hint has played out and must not cost another point.
  Arrange({.tables = {"#2C #3C 9S 8H", "TD", "#4C 5D", "6S"}});
  const Node ghost = Table::Instance().node().Find("Ghost");
  pilot().Tap("PanelGame/BtnHint");
  pilot().Tap("PanelGame/BtnHint");
  EXPECT_EQ(State("iq"), 99);
  // One face for each card of the run, 9S and 8H.
  EXPECT_EQ(ghost.Find("Faces").ChildCount(), 2);
  pilot().Wait(0.9);
  EXPECT_LT(Distance(ghost.Position(), Table::Pile(TableB).NextPosition()), 0.05);
  pilot().Wait(1);
  EXPECT_LT(Distance(ghost.Position(), Table::Pile(TableD).NextPosition()), 0.05);
  pilot().Wait(0.2);
  EXPECT_FALSE(ghost.IsShown());
}

// Over a still table the ghost's frames are all that the window draws, so it steps at half the screen's rate, on a
// steady beat that a frame coming late does not put off.
TEST_F(AidsTest, TheGhostGlidesInThirtyStepsASecond) {
  const std::pair<const char*, std::function<void(double)>> passings[] = {
      {"as the window lets time pass", [&](double seconds) { pilot().Idle(seconds); }},
      {"in frames that come late",
       [&](double seconds) {
         // At 0.021 seconds a frame is longer than a sixtieth, so 0.9 seconds take 43 late frames.
         for (double left = seconds; left > 0; left -= 0.021) pilot().Frame(0.021);
       }},
  };
  for (const auto& [what, pass] : passings) {
    SCOPED_TRACE(what);
    Arrange({.tables = {"#2C #3C 9S 8H", "TD", "#4C 5D", "6S"}});
    const Node ghost = Table::Instance().node().Find("Ghost");
    pilot().Tap("PanelGame/BtnHint");
    std::set<std::pair<double, double>> places;
    pilot().AfterStep = [&] { places.emplace(ghost.Position().x, ghost.Position().y); };
    pass(0.9);
    // The callback refers to places, which goes away at the end of this round, so it must be
    // removed first.
    pilot().AfterStep = {};
    // Thirty steps a second make 27 in 0.9 seconds; the bounds leave a little room for how the
    // beat falls and for places that coincide.
    EXPECT_GE(places.size(), 24u);
    EXPECT_LE(places.size(), 28u);
    EXPECT_LT(Distance(ghost.Position(), Table::Pile(TableB).NextPosition()), 0.05);
  }
}

TEST_F(AidsTest, TheAutomaticHintWaitsTwentySecondsAfterTheLastTouch) {
  Arrange({.tables = {"#2C 9S"}, .stock = "#4H #4C"});
  const Node& felt = Table::Instance().node();
  // The tap at 15 seconds restarts the count. The stock is still quiet 19.8 seconds after it,
  // though 34.8 have passed in all, and blinks by 20.2.
  pilot().Wait(15);
  table().TapStock();
  pilot().Wait(19.8);
  EXPECT_FALSE(felt.GetBool("isStockBlinking"));
  pilot().Wait(0.4);
  EXPECT_TRUE(felt.GetBool("isStockBlinking"));
  table().TapStock();
  EXPECT_FALSE(felt.GetBool("isStockBlinking"));
}

// Each way that a pop-up comes over the table while a game is played, and the way back.
struct PopUp {
  const char* what;
  const char* open;
  const char* close;
};
constexpr PopUp POP_UPS[] = {
    {"the quit dialog", "back", "tap PanelPopQuit/BtnClose"},
    {"the pause sheet", "background 5", "tap PanelPopPause/BtnContinue"},
};

TEST_F(AidsTest, TheAutomaticHintWaitsBehindAPopUpAndChargesNothingThere) {
  for (const auto& [what, open, close] : POP_UPS) {
    SCOPED_TRACE(what);
    Arrange({.tables = {"#2C 9S"}, .stock = "#4H #4C #5H"});
    const Node& felt = Table::Instance().node();
    table().TapStock();
    const int iq = State("iq");
    // Only time at the open table counts: 10 seconds before the pop-up and 9.8 after it make 19.8,
    // and the next 0.4 passes twenty. The 40 seconds behind the pop-up neither count nor reset the
    // count.
    pilot().Wait(10);
    Do(open);
    pilot().Wait(40);
    EXPECT_FALSE(felt.GetBool("isStockBlinking"));
    EXPECT_EQ(State("iq"), iq);
    Do(close);
    pilot().Wait(9.8);
    EXPECT_FALSE(felt.GetBool("isStockBlinking"));
    pilot().Wait(0.4);
    EXPECT_TRUE(felt.GetBool("isStockBlinking"));
    EXPECT_EQ(State("iq"), iq - 1);
  }
}

TEST_F(AidsTest, AHintOnShowStopsWhenAPopUpOpens) {
  for (const auto& [what, open, close] : POP_UPS) {
    SCOPED_TRACE(what);
    Arrange({.tables = {"#2C #3C 9S 8H", "TD", "#4C 5D", "6S"}});
    const Node ghost = Table::Instance().node().Find("Ghost");
    pilot().Tap("PanelGame/BtnHint");
    pilot().Wait(0.5);
    ASSERT_TRUE(ghost.IsShown());
    Do(open);
    pilot().Wait(0.1);
    EXPECT_FALSE(ghost.IsShown());
    const Node toast = Stage().Canvas().TryFind("ImgToastHint");
    EXPECT_TRUE(!toast.IsShown() || toast.Alpha() == 0) << "the hint's toast plays on";
    // Longer than the whole hint, which is over within 2.1 seconds, so a ghost that was merely
    // delayed would show up here.
    pilot().Wait(3);
    EXPECT_FALSE(ghost.IsShown());
    Do(close);
  }
}

TEST_F(AidsTest, NoMoveIsLeftOnlyWhenNothingUsefulCanBePlayed) {
  // With this preference at 0 a tap on the stock turns three cards, so of a waste of three only
  // the last one ever comes on top. It is set before the deal starts.
  Do("pref IsThreeCardMode 0");
  table().Start(500001);
  // JH is the waste card that fits, on QS. In the second case it lies under QH, which has no
  // face-up black king to go to; in the third it is on top.
  const struct {
    const char* what;
    test::BoardText board;
    bool is_stuck;
  } cases[] = {
      {"a column card that fits a foundation",
       {.tables = {"#9S #TS #JS #9H #KS QS", "#KC #QC #JC #KH #TC #9C 8H"}, .waste = "JH TH QH"},
       false},
      {"a waste card that never comes on top",
       {.tables = {"#9S #TS #JS #9H #8H #9C #KS QS", "#KC #QC #JC #KH TC"}, .waste = "JH TH QH"},
       true},
      {"one that does",
       {.tables = {"#9S #TS #JS #9H #8H #9C #KS QS", "#KC #QC #JC TC", "KH"}, .waste = "TH QH JH"},
       false},
  };
  for (auto [what, board, is_stuck] : cases) {
    // Hearts, clubs and spades now wait for 8H, 9C and 9S, and diamonds are complete. Only the
    // first case has one of the three face up, the 8H.
    board.founds = {"7H", "8C", "KD", "8S"};
    Arrange(board);
    ASSERT_TRUE(Record().Stock().empty()) << what;
    EXPECT_EQ(Game().IsCanotMove(), is_stuck) << what;
  }
}

TEST_F(AidsTest, MagicFetchesTwoCardsClosesTheGapsAndEmptiesTheHistory) {
  Arrange({.tables = {"#QH #2C #3C KS", "#JC 2D"}});
  // Gives the history a move, so that the undo below would have something to take back if the wand
  // had not emptied it.
  table().TapStock();
  Press("BtnMagic");
  // KS takes QH from the bottom of its own column, and QH then takes JC from under 2D.
  EXPECT_EQ(Record().Tables()[0], Cards("#2C #3C KS QH JC"));
  EXPECT_EQ(State("score"), 0);
  ExpectSoundTable();

  const Board after = Record();
  Press("BtnUndo");
  EXPECT_EQ(Record(), after);
}

TEST_F(AidsTest, TheStockWaitsForTheWand) {
  Arrange({.tables = {"#QH #2C #3C KS", "#JC 2D"}, .stock = "4H 5H 6H"});
  pilot().Tap("PanelGame/BtnMagic");
  for (int tap = 0; tap < 3; ++tap) {
    pilot().Wait(0.3);
    table().TapStock();
  }
  Settle();
  EXPECT_EQ(Record().Tables()[0], Cards("#2C #3C KS QH JC"));
  EXPECT_TRUE(Record().Waste().empty());
  // Both are the wand's, one for each card it fetched; the three taps on the stock added none.
  EXPECT_EQ(State("moves"), 2);
  ExpectSoundTable();
}

TEST_F(AidsTest, ARefusedMagicMoveLeavesTheTableAlive) {
  Arrange({.tables = {"KS", "#QH 2D"}});
  pilot().Tap("PanelGame/BtnMagic");
  // While the wand is on its way, the king stops taking the queen, and so it stays for the second try.
  TurnOver("KS", false);
  pilot().Wait(5);
  // The queen was not moved and the wand is no longer in use, so the refusal has not left the game
  // waiting.
  EXPECT_EQ(View("QH").CardPos, TableB);
  EXPECT_FALSE(Game().IsUsingMagic());
  TurnOver("KS", true);
  Settle();
  ExpectSoundTable();
}

}  // namespace
}  // namespace solitaire
