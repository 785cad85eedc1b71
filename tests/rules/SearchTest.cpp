/*
 * Checks the two move searches, the rated hints and the single magic move, on boards written as
 * text. MoveText turns a found path into a short string and Hints joins a whole result, so one
 * comparison covers choice, order and priority. Hints also depend on a HintMemory, which the tests
 * fill through RecordMove in the order of play, so later checks in a test still see the earlier
 * records.
 */
#include <gmock/gmock.h>

#include "rules/HintManager.h"
#include "rules/MagicSearch.h"
#include "tests/rules/BoardText.h"

namespace solitaire::test {
namespace {

using enum GamePos;

std::string MoveText(const HintPath& path) {
  if (path.StockAction != HintStockAction::None) return path.StockAction == HintStockAction::Draw ? "draw" : "turn";
  return CardText(path.From.MoveCards.front()) + ">" + std::string(GameUtils::GetGamePosName(path.Target));
}

// Each hint as its lowest card, its target and its priority.
std::string Hints(const BoardText& board, const HintMemory& memory = {}, const HintOptions& options = {}) {
  std::string text;
  for (const HintPath& path : HintManager::GetHintPath(board.ToBoard(), memory, options)) {
    text += (text.empty() ? "" : " ") + MoveText(path) + ":" + std::to_string(path.Property);
  }
  return text;
}

// Hints come with the lowest number first, and a number can depend on what a move makes possible.
// With 5H on a foundation, 6S over #2C and 4C over #3C, moving 5H onto 6S makes a place for 4C,
// which then uncovers 3C; that is rated 4.
TEST(HintSearch, RatesAndOrdersMoves) {
  const struct {
    const char* what;
    BoardText board;
    const char* hints;
    HintOptions options;
  } cases[] = {
      {"an ace is offered once", {.waste = "AH"}, "AH>FoundA:1"},
      {"face-down cards break a tie", {.tables = {"#9C AS"}, .waste = "AH"}, "AS>FoundA:1 AH>FoundA:1"},
      {"then the pile further right", {.tables = {"9C AS"}, .waste = "AH"}, "AH>FoundA:1 AS>FoundA:1"},
      {"a good move keeps lesser ones but skips the look-ahead",
       {.tables = {"#2C 8H", "9S", "6C 5H", "6S", "7D"}, .founds = {"4H"}, .waste = "8D"},
       "8H>TableB:2 6S>TableE:5 6C>TableE:5 8D>TableB:6 5H>FoundA:9"},
      {"a king leaves only face-down cards",
       {.tables = {"KH QS", "#3C KS QD", "", "9C", "9H", "9S", "9D"}},
       "KS>TableC:2"},
      {"an emptied column counts", {.tables = {"8H", "#2C 9S"}}, "8H>TableB:5"},
      {"unless it needs a king and has none", {.tables = {"8H", "#2C 9S"}}, "", {.isUseFromHasK = true}},
      {"a move that frees a two", {.tables = {"2S 8H", "#4C 9S"}, .founds = {"AS"}}, "8H>TableB:3"},
      {"a foundation card that lets a card be uncovered",
       {.tables = {"#2C 6S", "#3C 4C"}, .founds = {"5H"}},
       "5H>TableA:4"},
      {"a foundation card that takes the waste's",
       {.tables = {"#2C 6S"}, .founds = {"5H"}, .waste = "4C"},
       "5H>TableA:8"},
      {"the card under the waste's top", {.tables = {"#2C 9S"}, .waste = "AC 8H"}, "8H>TableA:3"},
      {"a pointless move gives way to the stock", {.tables = {"#2C 9S 8H", "#3C 9C"}, .stock = "#4D"}, "draw:10"},
      {"and then to turning the waste over", {.waste = "4D"}, "turn:11"},
      {"auto-collection takes only the best top cards",
       {.tables = {"3S 2H", "4D", "6C 5D"}, .founds = {"AH", "4D"}},
       "2H>FoundA:1",
       {.autoCollection = true}},
  };
  for (const auto& [what, board, hints, options] : cases) EXPECT_EQ(Hints(board, {}, options), hints) << what;
}

TEST(HintSearch, NeverTakesTheLastMoveBack) {
  HintMemory memory;
  const BoardText freesAnAce{.tables = {"#2C 9S", "AC 8H"}};
  // The move is offered while the memory is empty, so the empty answer below comes from the
  // records alone.
  EXPECT_EQ(Hints(freesAnAce, memory), "8H>TableA:3");
  memory.RecordMove(TableA, TableB, Cards("8H"));
  // Turning the waste over comes later than the column move but does not make the search forget
  // it.
  memory.RecordMove(WasteA, StockA, Cards("4D"));
  EXPECT_EQ(Hints(freesAnAce, memory), "");
}

TEST(HintSearch, StopsHintingAStockThatHasNothingNew) {
  HintMemory memory;
  memory.RecordMove(StockA, WasteA, Cards("4D"));
  memory.RecordMove(StockA, WasteA, Cards("7C"));
  EXPECT_EQ(Hints({.waste = "4D 7C", .stock = "#9H"}, memory), "draw:10");
  // 4D and 7C lie on top of the stock again, and no other move was recorded since they were drawn.
  EXPECT_EQ(Hints({.stock = "#9H #JH #QH #7C #4D"}, memory), "") << "both draws were undone";

  // A column move after the draws makes the same stock worth a draw again.
  memory.RecordMove(TableA, TableB, Cards("8H"));
  EXPECT_EQ(Hints({.stock = "#9H #JH #QH #7C #4D"}, memory), "draw:10");

  memory.flipBottomCardCount = 1;
  EXPECT_EQ(Hints({.waste = "4D"}, memory), "turn:11");
  // Board and memory are the same as above; the Vegas option alone stops the offer to turn the
  // waste over.
  EXPECT_EQ(Hints({.waste = "4D"}, memory, {.isVegas = true}), "");
}

TEST(HintSearch, AutoCollectionAlwaysHasAMoveItCanPlay) {
  const auto firstStep = [](const BoardText& board, const HintMemory& memory) {
    return MoveText(HintManager::GetCollectPaths(board.ToBoard(), memory, false).at(0));
  };
  const BoardText runFreesATwo{.tables = {"KD 2S 8H 7C", "TD 9S"}, .founds = {"AS"}, .stock = "#AH"};
  // The plain search moves the run 8H 7C onto 9S to free 2S. Collecting starts with a draw on the
  // same board, so one search cannot stand in for the other.
  ASSERT_EQ(Hints(runFreesATwo), "8H>TableB:3");
  EXPECT_EQ(firstStep(runFreesATwo, {}), "draw");

  HintMemory justTakenDown;
  // The rule that keeps a hint from taking the last move back does not hold for collecting: QH
  // goes up again onto JH.
  justTakenDown.RecordMove(FoundA, TableA, Cards("QH"));
  EXPECT_EQ(firstStep({.tables = {"KS QH"}, .founds = {"JH"}}, justTakenDown), "QH>FoundA");
}

// Where several cards fit, their place decides: for KS the search takes QD from the waste before
// the QH above it and the QH in the stock. A foundation is served only when none is shorter, so 2S
// goes onto AS although the buried 3H would fit on 2H.
TEST(MagicSearch, TakesTheFirstCardInOrderOfPreference) {
  const struct {
    const char* what;
    BoardText board;
    const char* move;
  } cases[] = {
      {"the highest column is served first", {.tables = {"KD", "KS", "#QC #QH 5C"}}, "QH>TableB"},
      {"face-down cards come before the stock", {.tables = {"KS", "#4H 5C"}, .stock = "#QH"}, "4H>TableB"},
      {"the waste from its bottom, before the stock",
       {.tables = {"KS"}, .waste = "3C QD QH", .stock = "#QH"},
       "QD>TableA"},
      {"face-up column cards never go to a column", {.tables = {"KS", "QH 2C"}}, ""},
      {"only the shortest foundation is served",
       {.tables = {"#3H AC"}, .founds = {"AH 2H", "AS", "AD", "AC"}, .stock = "#2D #2S"},
       "2S>FoundB"},
      {"a covered face-up card is the last resort", {.tables = {"AS 9H"}, .stock = "#3C"}, "AS>FoundA"},
  };
  for (const auto& [what, board, move] : cases) {
    const std::optional<MagicMove> found = FindMagicMove(board.ToBoard());
    EXPECT_EQ(found ? MoveText(found->path) : "", move) << what;
  }
}

TEST(MagicSearch, SaysWhereTheCardLay) {
  const MagicMove move = FindMagicMove(BoardText{.tables = {"", "#9C #AD AS"}}.ToBoard()).value();
  EXPECT_EQ(move.path.From.Source, TableB);
  EXPECT_FALSE(move.toTable);
  // The first line reads "column 2, card 2: ace of diamonds", so columns and cards are counted
  // from 1 here, whereas TablePos counts from 0.
  EXPECT_THAT(move.logLines, testing::ElementsAre("第2列，第2张：方片A", "来自于play"));
}

}  // namespace
}  // namespace solitaire::test
