/*
 * Checks what an undo restores, what it costs and when it is refused. The tests make moves through
 * the fixture, keep copies of the board record and compare them after the undos, with the score,
 * moves and other figures read from the reported state. Settling between steps decides the
 * outcome: an undo on a settled table runs, while one sent during a flight or during magic must
 * leave the board as it is.
 */
#include "tests/table/play/TableTest.h"

#include <Qt>

#include "engine/panels/PanelKit.h"
#include "game/undo/UndoManager.h"

namespace solitaire {
namespace {

using UndoTest = TableTest;

TEST_F(UndoTest, EachMoveAndItsUndoHaveTheirPriceAndTheBoardComesBack) {
  using Account = std::array<int, 4>;  // score, Vegas score, coins, IQ
  const auto account = [&] { return Account{State("score"), State("vegas"), State("coins"), State("iq")}; };
  // Gives the after-minus-before difference of the four figures, so a case needs no absolute
  // amounts.
  const auto change_by = [&](const Action& action) {
    const Account before = account();
    action();
    Account change = account();
    std::ranges::transform(change, before, change.begin(), std::minus());
    return change;
  };
  // An undo does not mirror the score: it costs 2, and 15 more if a card goes from a foundation
  // back to the waste or a table, hence -17 for 4H on FoundA. Vegas score and coins come back
  // exactly, and IQ ends one below the mirror: 4 turns into -5, and -5 into 4.
  const struct {
    const char* card;
    GamePos target;
    Account move;
    Account undo;
  } cases[] = {
      {"4H", FoundA, {10, 5, 2, 4}, {-17, -5, -2, -5}},  // from the waste
      {"4H", TableA, {5, 0, 0, 2}, {-2, 0, 0, -3}},
      {"AD", FoundC, {15, 5, 2, 6}, {-17, -5, -2, -7}},  // uncovers a card
      {"9S", TableD, {5, 0, 0, 1}, {-2, 0, 0, -2}},      // a run, which uncovers a card
      {"3H", TableE, {-15, -5, -2, -5}, {-2, 5, 2, 4}},
      {"AS", FoundD, {0, 0, 0, 0}, {-2, 0, 0, -1}},  // between foundations
  };
  for (const auto& [card, target, move, undo] : cases) {
    SCOPED_TRACE(card);
    table().Start(500001);
    // Otherwise covered, so that the chain leaves it alone.
    const char* waste = card == std::string("4H") ? "7D 4H" : "4H 7D";
    Arrange({.tables = {"#KC 5S", "#QC AD", "#JC 9S 8H", "TD", "4C"}, .founds = {"3H", "AS"}, .waste = waste});
    // Leaves room for the losses: at worst 100 - 15 - 2 = 83.
    GStaticDefine::Instance().GameScore = 100;
    const Board before = Record();
    EXPECT_EQ(change_by([&] { Drag(card, target); }), move);
    EXPECT_EQ(change_by([&] { Press("BtnUndo"); }), undo);
    EXPECT_EQ(Record(), before);
    // The undo counts as a move of its own.
    EXPECT_EQ(State("moves"), 2);
    ExpectSoundTable();
  }
}

TEST_F(UndoTest, DrawsOfThreeAndTurningTheWasteOverAreTakenBackInTheirOrder) {
  Do("pref IsThreeCardMode 0");
  table().Start(500001);
  std::vector<Board> boards;
  for (int tap = 0; tap < 10; ++tap) {
    boards.push_back(Record());
    table().TapStock();
  }
  // The 24 stock cards go in eight draws, the ninth tap turns the waste over and the tenth draws
  // three again.
  ASSERT_EQ(Record().Waste().size(), 3);
  for (; !boards.empty(); boards.pop_back()) {
    Press("BtnUndo");
    ASSERT_EQ(Record(), boards.back());
  }
  ExpectSoundTable();
}

TEST_F(UndoTest, FiftyMovesAreKeptAndAnUndoOfNothingStillCosts) {
  // Fifty more draws follow this one, so it drops out of the history and the 50 undos stop at the
  // board after it.
  table().TapStock();
  const Board oldest = Record();
  for (int tap = 0; tap < 50; ++tap) table().TapStock();
  for (int undo = 0; undo < 50; ++undo) Press("BtnUndo");
  GStaticDefine::Instance().GameScore = 10;
  const int moves = State("moves");
  pilot().Tap("PanelGame/BtnUndo");
  pilot().Tap("PanelGame/BtnUndo");  // too soon
  EXPECT_EQ(Record(), oldest);
  // The first undo cost 2, the second nothing.
  EXPECT_EQ(State("score"), 8);
  EXPECT_EQ(State("moves"), moves + 1);
}

// Ctrl+Z does what the button does, at its price, also with the toolbars tucked away; over a pop-up it does nothing.
TEST_F(UndoTest, CtrlZOnTheTableIsTheUndoButton) {
  const auto undo_by_key = [&] {
    pilot().PressKey(Qt::Key_Z, "\x1a", Qt::ControlModifier);
    Settle();
  };
  table().TapStock();
  const Board first = Record();
  table().TapStock();
  table().TapStock();
  GStaticDefine::Instance().GameScore = 100;
  Press("BtnUndo");
  EXPECT_EQ(State("score"), 98);
  undo_by_key();
  EXPECT_EQ(Record(), first);
  EXPECT_EQ(State("score"), 96);

  for (int tap = 0; tap < 2 && IsShown("PanelGame/BtnUndo"); ++tap) {
    Press("BtnPureMode");
    Do("wait 0.3");
  }
  ASSERT_FALSE(IsShown("PanelGame/BtnUndo"));
  undo_by_key();
  EXPECT_EQ(State("score"), 94);
  const Board start = Record();

  table().TapStock();
  Do("open PanelPopSetting");
  undo_by_key();
  // The stock was tapped once since start was recorded; an undo let through would have made the
  // two equal again.
  EXPECT_NE(Record(), start);
  EXPECT_EQ(State("score"), 94);
}

TEST_F(UndoTest, IsIgnoredWhileACardIsInTheAirOrMagicRuns) {
  Arrange({.tables = {"#2C #QC AH"}});
  table().TapCard(Code("AH"));
  pilot().Tap("PanelGame/BtnUndo");
  Settle();
  pilot().Tap("PanelGame/BtnMagic");
  pilot().Tap("PanelGame/BtnUndo");
  // Both undos were refused: one that ran would have taken the ace back or added a move.
  EXPECT_EQ(View("AH").CardPos, FoundA);
  EXPECT_EQ(State("moves"), 1);
}

// Only an undo that runs makes the deal one with undo: one refused while the last card flies, by the button or by
// Ctrl+Z, leaves the win one without undo; an undo of nothing, which runs at its price, does not.
TEST_F(UndoTest, OnlyAnUndoThatRunsTakesAWinOffTheWinsWithoutUndo) {
  const struct {
    const char* what;
    Action before;
    Action in_the_air;
    int without_undo;
  } cases[] = {
      {"the button, refused", [] {}, [&] { pilot().Tap("PanelGame/BtnUndo"); }, 1},
      {"Ctrl+Z, refused", [] {}, [&] { pilot().PressKey(Qt::Key_Z, "\x1a", Qt::ControlModifier); }, 1},
      {"an undo of nothing", [&] { Press("BtnUndo"); }, [] {}, 0},
  };
  int wins = 0;
  int wins_without_undo = 0;
  // The counts run on from case to case: wins go 1, 2, 3 and those without undo 1, 2, 2.
  for (const auto& [what, before, in_the_air, without_undo] : cases) {
    SCOPED_TRACE(what);
    Panels().Close(Panels().Get("PanelPopComboWin"));
    table().Start(500001);
    Arrange({.tables = {"KS"}, .founds = {"KH", "KC", "KD", "QS"}});
    before();
    table().TapCard(Code("KS"));
    // The input that comes next tests a refusal only while the king still flies.
    ASSERT_FALSE(UndoManager::Instance().MayUndo()) << "the king has landed";
    in_the_air();
    pilot().WaitUntil([] { return Game().IsGameEnd(); }, 10);
    EXPECT_EQ(Contains::GetToalCompleteLevelCount(), ++wins);
    EXPECT_EQ(Contains::GetPlayerPrefsInt("WITHOUTUNDO", 0), wins_without_undo += without_undo);
  }
}

}  // namespace
}  // namespace solitaire
