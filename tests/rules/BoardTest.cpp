/*
 * Checks the card codes, deal text, move rules, undo and score prices by comparing what the rules
 * answer with positions written as text. BoardText makes the boards, while Cards makes the runs
 * and the expected piles. MovePath links the steps: PlayMove, PlayMagicMove and TapStock return
 * it, TakeBack reverses a board from it and Scoring::ForMove prices it. Each test builds its own
 * boards and shares no state.
 */
#include "rules/Board.h"

#include <gmock/gmock.h>

#include <functional>

#include "rules/Deal.h"
#include "rules/Scoring.h"
#include "tests/rules/BoardText.h"

namespace solitaire::test {
namespace {

using namespace GameUtils;
using enum GamePos;
using testing::ElementsAre;
using testing::IsEmpty;

// The run is not looked up in the source pile: a test asks about AS from an empty waste and still
// gets targets. The order of CheckMovePaths is kept, because the tests compare it.
std::vector<GamePos> Targets(const Board& board, GamePos source, const std::string& run) {
  std::vector<GamePos> targets;
  for (const MovePath& path : board.CheckMovePaths(source, Cards(run))) targets.push_back(path.target);
  return targets;
}

TEST(CardCode, TextsAndSentinels) {
  // A code is rank times ten plus suit, with 256 added while the card is face up: 7H is 71 + 256 =
  // 327, and the face-down 8S stays 84.
  EXPECT_EQ(Cards("7H #8S"), (CardList{327, 84}));
  EXPECT_EQ(GetCardPoint(NO_CARD), -1);
  EXPECT_EQ(GetCardColor(NO_CARD), -1);
  EXPECT_EQ(GetCard(GetCardPoint("10"), GetCardType("Spade")), 104);
  EXPECT_EQ(GetCardPoint("1") + GetCardType("Spades"), 0);
  EXPECT_EQ(GetCardName(AddVisible(123, true), true), "方片Q");
  EXPECT_EQ(GetCardName(NO_CARD, true), "");
  EXPECT_EQ(GetGamePosName(static_cast<GamePos>(13)), "GamePosError");
  EXPECT_TRUE(IsSamePosZone(TableA, TableG));
  EXPECT_FALSE(IsSamePosZone(FoundD, TableA));
}

TEST(Deal, OnlyFiftyTwoDifferentCardsParse) {
  const std::string good(GUIDE_DEAL);
  EXPECT_EQ(FormatDeal(ParseDeal(good).value()), good);
  EXPECT_EQ(FormatDeal(CardList{11, 21, 11}), "11;21;11") << "a code equal to the last keeps its separator";

  const std::string shortOfOne = good.substr(0, good.rfind(';'));
  // shortOfOne holds 51 codes, so a code added to it is judged as the 52nd: 22 repeats a card, 25
  // has a suit beyond 1 to 4, and 277 is 21 with the face-up 256 still in it.
  for (const std::string& bad : {std::string(), shortOfOne, good + ";", good + ";21", shortOfOne + ";22",
                                 shortOfOne + ";25", shortOfOne + ";277", shortOfOne + ",21", shortOfOne + ";x"}) {
    EXPECT_FALSE(ParseDeal(bad)) << bad;
  }
}

TEST(Board, DealsColumnsAndStockAndGathersThemInDealingOrder) {
  const CardList deal = SortedDeck();
  Board board;
  board.DealCards(deal);

  // The list fills one column after another. The columns take 1 + 2 + ... + 7 = 28 cards, so the
  // seventh ends with the 28th, after 13 hearts, 13 clubs and AD.
  EXPECT_EQ(board.Tables()[0], Cards("AH"));
  EXPECT_EQ(board.Tables()[6], Cards("#9C #TC #JC #QC #KC #AD 2D"));
  // The remaining 24 are laid in reverse, which puts the 29th card, 3D, at the back as the stock's
  // top.
  EXPECT_EQ(board.Stock(), CardList(deal.rbegin(), deal.rbegin() + 24));

  const CardList stack = board.GetTotalStockCard();
  ASSERT_EQ(stack.size(), 52u);
  // Gathering reverses a deal made row by row, not column by column. After the stock's 24 cards
  // comes 2D, the seventh row, then #AD and 8C, the sixth row from right to left; AH ends the
  // stack.
  EXPECT_EQ(CardList(stack.begin() + 23, stack.begin() + 27), Cards("#3D 2D #AD 8C"));
  EXPECT_EQ(CardList(stack.end() - 3, stack.end()), Cards("#4H #2H AH"));
}

TEST(Board, OffersFoundationsBeforeColumnsAndLeftBeforeRight) {
  const Board board =
      BoardText{.tables = {"", "6S", "5H", "6D", "6C", "", "#2C KD QS"}, .founds = {"", "4H"}}.ToBoard();

  EXPECT_THAT(Targets(board, TableC, "5H"), ElementsAre(FoundB, TableB, TableE));
  // A run of two cards is not offered to FoundB, although its lowest card, 5H, would fit on 4H.
  EXPECT_THAT(Targets(board, TableC, "5H 4S"), ElementsAre(TableB, TableE));
  EXPECT_THAT(Targets(board, TableG, "KD QS"), ElementsAre(TableA, TableF));
  EXPECT_THAT(Targets(board, TableG, "QS"), IsEmpty());
  EXPECT_THAT(Targets(board, WasteA, "AS"), ElementsAre(FoundA, FoundC, FoundD));
  EXPECT_THAT(Targets(board, FoundC, "5D"), ElementsAre(TableB, TableE));
  // The empty foundations C and D would take an ace, but a card coming from a foundation is not
  // offered to another one.
  EXPECT_THAT(Targets(board, FoundA, "AS"), IsEmpty());
  EXPECT_THAT(Targets(board, StockA, "5H"), IsEmpty());
  EXPECT_THAT(Targets(board, WasteA, ""), IsEmpty());
}

// A pile whose top card lies face down is not empty, and takes no card by its rank and suit either.
TEST(Board, APileWhoseTopLiesFaceDownTakesNothing) {
  const Board board = BoardText{.tables = {"#KS", "QH", "KD", "#QC"}, .founds = {"#AH"}}.ToBoard();
  EXPECT_EQ(board.CheckMove(Cards("QH"), TableA), BrokenRule::FaceDownTop);
  // An empty column would take KD, so this shows that a face-down top is not mistaken for a
  // missing one.
  EXPECT_EQ(board.CheckMove(Cards("KD"), TableD), BrokenRule::FaceDownTop);
  EXPECT_EQ(board.CheckMove(Cards("2H"), FoundA), BrokenRule::FaceDownTop);
  EXPECT_THAT(Targets(board, TableB, "QH"), IsEmpty());
  EXPECT_THAT(Targets(board, TableC, "KD"), ElementsAre(TableE, TableF, TableG));
}

TEST(Board, ChainTakesColumnsBeforeTheWasteAndLeavesAces) {
  // 3D lies on a column and on the waste, so the order of the search alone picks the source. 5S
  // has to wait, as the 4S before it is face down, and it covers 6H.
  BoardText text{.tables = {"AC", "6H 5S", "#4S", "3D"}, .founds = {"5H", "3S", "2D"}, .waste = "3D"};
  EXPECT_EQ(text.ToBoard().NextChainMove(), (MovePath{.source = TableD, .target = FoundC, .cards = Cards("3D")}));

  text.tables[3] = "";
  EXPECT_EQ(text.ToBoard().NextChainMove().value().source, WasteA);

  text.waste = "";
  EXPECT_FALSE(text.ToBoard().NextChainMove());
}

TEST(Board, PlayingAMoveTurnsUpOnlyTheColumnCardThatItUncovers) {
  struct Case {
    const char* what;
    GamePos source;
    GamePos target;
    const char* run;
    int flip;
    const char* sourceAfter;
  };
  const Case cases[] = {
      {"a run off a covered card", TableB, TableC, "6H 5S", FLIP, "#9C 8D"},
      {"the last card of a column", TableA, FoundA, "AC", NO_FLIP, ""},
      {"a card off a face-up one", TableD, TableC, "6D", NO_FLIP, "7S"},
      {"the waste's top", WasteA, TableC, "6H", NO_FLIP, "KH"},
  };
  for (const Case& c : cases) {
    Board board = BoardText{.tables = {"AC", "#9C #8D 6H 5S", "7C", "7S 6D"}, .waste = "KH 6H"}.ToBoard();
    const MovePath played = board.PlayMove(c.source, c.target, Cards(c.run));
    EXPECT_EQ(played, (MovePath{.source = c.source, .target = c.target, .flipCard = c.flip, .cards = Cards(c.run)}))
        << c.what;
    EXPECT_EQ(board.Pile(c.source), Cards(c.sourceAfter)) << c.what;
    const CardList& target = board.Pile(c.target);
    EXPECT_EQ(CardList(target.end() - std::ssize(Cards(c.run)), target.end()), Cards(c.run)) << c.what;
  }
}

TEST(Board, TappingTheStockDrawsInTurnAndTurnsTheWasteOver) {
  Board board = BoardText{.stock = "#2H #3H #4H #5H"}.ToBoard();  // 5H is on top

  // The record lists cards as drawn, the stock's top first, so the last one drawn, 3H, becomes the
  // waste's top. The next tap finds a single card and draws just that.
  EXPECT_EQ(board.TapStock(3), (MovePath{.source = StockA, .target = WasteA, .cards = Cards("5H 4H 3H")}));
  EXPECT_EQ(board.TapStock(3), (MovePath{.source = StockA, .target = WasteA, .cards = Cards("2H")}));
  EXPECT_EQ(board.Waste(), Cards("5H 4H 3H 2H"));
  EXPECT_THAT(board.Stock(), IsEmpty());

  // The waste goes back as it lies, bottom first, so that its bottom card is drawn first again.
  EXPECT_EQ(board.TapStock(3), (MovePath{.source = WasteA, .target = StockA, .cards = Cards("#5H #4H #3H #2H")}));
  EXPECT_EQ(board.Stock(), Cards("#2H #3H #4H #5H"));
  EXPECT_THAT(board.Waste(), IsEmpty());

  board = Board();
  EXPECT_TRUE(board.TapStock(1).Empty());
}

TEST(Board, TakingBackAMoveOrATapLeavesTheBoardAsItWas) {
  const BoardText position{.tables = {"AC", "#9C #8D 6H 5S", "7C", "7S 6D"}, .waste = "KH 6H", .stock = "#2H #3H #4H"};
  const BoardText noStock{.tables = {"7C"}, .waste = "KH 6H 2S"};
  const struct {
    const char* what;
    const BoardText& start;
    std::function<MovePath(Board&)> play;
  } cases[] = {
      {"a run that turns a card up", position, [](Board& b) { return b.PlayMove(TableB, TableC, Cards("6H 5S")); }},
      {"a card onto a foundation", position, [](Board& b) { return b.PlayMove(TableA, FoundA, Cards("AC")); }},
      {"the waste's top onto a column", position, [](Board& b) { return b.PlayMove(WasteA, TableC, Cards("6H")); }},
      {"a draw of three", position, [](Board& b) { return b.TapStock(3); }},
      {"turning the waste over", noStock, [](Board& b) { return b.TapStock(3); }},
  };
  for (const auto& [what, start, play] : cases) {
    Board board = start.ToBoard();
    const MovePath played = play(board);
    // Without this check a play that changed nothing would pass the comparison below.
    ASSERT_NE(board, start.ToBoard()) << what;
    board.TakeBack(played);
    EXPECT_EQ(board, start.ToBoard()) << what;
  }
}

TEST(Board, AMagicMoveTakesABuriedCardAndTurnsUpWhatItUncoversUnscored) {
  Board board = BoardText{.tables = {"#KH #9C 6H", "7C"}, .stock = "#6D #2H"}.ToBoard();
  const MovePath buried = board.PlayMagicMove(StockA, TableB, Cards("#6D").front());
  EXPECT_EQ(board.Stock(), Cards("#2H"));
  EXPECT_EQ(board.Tables()[1], Cards("7C 6D"));
  EXPECT_EQ(buried.flipCard, NO_FLIP);

  // 6H goes onto an empty foundation, so a magic move is not held to the order of ranks there.
  const MovePath top = board.PlayMagicMove(TableA, FoundA, Cards("6H").front());
  EXPECT_EQ(board.Tables()[0], Cards("#KH 9C")) << "the card under it is turned up";
  EXPECT_EQ(board.Founds()[0], Cards("6H"));
  // 9C was turned up, yet the price stays at 10 standard points; a recorded FLIP would make it 15.
  EXPECT_EQ(Scoring::ForMove(top), Scoring::ForMove(TableA, FoundA)) << "a magic uncover earns nothing";
}

TEST(Scoring, MovesAndTheirUndoing) {
  // An undo is not the move's price negated. Vegas and coins are reversed exactly, but the
  // standard score loses 17 for undoing a foundation move that earned 10, and loses 2 even when
  // the undone move had cost 15.
  const struct {
    GamePos source, target;
    Scoring::Change move, undo;
  } cases[] = {
      {WasteA, TableA, {5, 0, 0}, {-2, 0, 0}},     {TableA, TableB, {0, 0, 0}, {-2, 0, 0}},
      {FoundA, TableA, {-15, -5, -2}, {-2, 5, 2}}, {WasteA, FoundA, {10, 5, 2}, {-17, -5, -2}},
      {FoundA, FoundB, {0, 0, 0}, {-2, 0, 0}},     {TableA, FoundA, {10, 5, 2}, {-17, -5, -2}},
      {StockA, WasteA, {0, 0, 0}, {-2, 0, 0}},     {WasteA, StockA, {0, 0, 0}, {-2, 0, 0}},
  };
  for (const auto& [source, target, move, undo] : cases) {
    SCOPED_TRACE(testing::Message() << GetGamePosName(source) << " to " << GetGamePosName(target));
    EXPECT_EQ(Scoring::ForMove(source, target), move);
    EXPECT_EQ(Scoring::ForUndo(source, target), undo);
  }
  // The card that a move turns up is priced with the move, as the board record answers it.
  EXPECT_EQ(Scoring::ForMove(MovePath{.source = TableA, .target = TableB, .flipCard = FLIP}),
            (Scoring::Change{5, 0, 0}));
  EXPECT_EQ(Scoring::ForMove(MovePath{.source = TableA, .target = FoundA, .flipCard = FLIP}),
            (Scoring::Change{15, 5, 2}));
  EXPECT_EQ(Scoring::ForMove(MovePath{.source = WasteA, .target = TableA}), Scoring::ForMove(WasteA, TableA));
  // The standard score is held between 0 and 999999, so 1 - 2 gives 0 and 999998 + 10 stops at the
  // upper end.
  EXPECT_EQ(Scoring::AddStandard(1, -2), 0);
  EXPECT_EQ(Scoring::AddStandard(999998, 10), 999999);
  EXPECT_EQ(Scoring::ForWin(100, 0), 23433);
}

}  // namespace
}  // namespace solitaire::test
