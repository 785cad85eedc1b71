/*
 * Checks the deal generator against the rules of the game: what the solver finds or offers is
 * replayed on a Referee or put to Board::Judge, which serve as the standard. Deals come from fixed
 * seeds or ids, so a failure can be repeated from the numbers in its message. The last tests cover
 * the finished rows, where FindFault must notice each altered field, and the text list, which must
 * give back the same scores after being written and read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "tools/dealgen/DealMaker.h"
#include "tools/dealgen/Position.h"
#include "tools/dealgen/Solver.h"
#include "tools/dealgen/SplitMix.h"

namespace solitaire::dealgen {
namespace {

// Parsed before any test runs; value() throws if the text does not parse.
const CardList GUIDE_CARDS = ParseDeal(GUIDE_DEAL).value();

TEST(Solver, ItsWinsHoldUnderTheRulesOfTheGame) {
  for (const int drawCount : {DRAW_ONE, DRAW_THREE}) {
    int wins = 0;
    for (uint32_t seed = 0; seed < 100; ++seed) {
      const CardList deal = DealFromSeed(seed);
      const std::optional<Solution> solution = Solve(deal, drawCount, QUICK_SEARCH);
      // No solution means only that the quick search found none, so the deal is skipped rather
      // than counted as a failure.
      if (!solution) continue;
      EXPECT_TRUE(Replay(deal, drawCount, *solution)) << "seed " << seed << ", draw " << drawCount;
      ++wins;
    }
    // Wins are counted for each draw count apart. The bounds catch a search that has become much
    // weaker as well as one that claims too much.
    EXPECT_GT(wins, 50);
    EXPECT_LT(wins, 90);
  }
}

// The solver keeps a compact move generator of its own. Along random games, every move that it offers is one that the
// board record's judge allows, and playing it leaves the two agreeing on whether the game is won.
TEST(Solver, OffersOnlyMovesThatTheBoardRecordAllows) {
  constexpr int GAMES = 40;
  constexpr int MOVES_PER_GAME = 150;
  int checked = 0;
  for (const int drawCount : {DRAW_ONE, DRAW_THREE}) {
    for (uint32_t seed = 0; seed < GAMES; ++seed) {
      const CardList deal = DealFromSeed(seed);
      Position position(deal, drawCount);
      Referee referee(deal, drawCount);
      SplitMix random(seed);
      for (int step = 0; step < MOVES_PER_GAME && !position.IsWon(); ++step) {
        std::vector<Position::Move> moves;
        position.AppendMoves(moves);
        if (moves.empty()) break;
        std::optional<Referee> played;
        const size_t chosen = random.Next() % moves.size();
        // Every offered move is tried on its own copy of the referee, so one trial cannot affect
        // the next. Only the copy that played the chosen move is kept, and it becomes the referee
        // of the next step.
        for (size_t index = 0; index < moves.size(); ++index) {
          Solution actions;
          position.Describe(moves[index], actions);
          Referee tried = referee;
          // One move of the solver can describe several actions, and each must be legal after
          // those before it.
          const bool isLegal = std::ranges::all_of(actions, [&](const Action& action) { return tried.Play(action); });
          ASSERT_TRUE(isLegal) << "seed " << seed << ", draw " << drawCount << ", step " << step << ", move " << index;
          if (index == chosen) played = tried;
          ++checked;
        }
        position.Play(moves[chosen]);
        referee = *played;
        ASSERT_EQ(referee.GetBoard().IsAllCollected(), position.IsWon()) << "seed " << seed << ", step " << step;
      }
    }
  }
  // Guards against games that break off early and leave the checks above with almost nothing to
  // do.
  EXPECT_GT(checked, 10000);
}

// Card by card, the solver's rules are the board record's.
TEST(Solver, KeepsTheRulesOfTheBoardRecord) {
  CardList tops = SortedDeck();
  // NO_CARD stands for an empty pile, so the rules for a first card are compared too.
  tops.push_back(NO_CARD);
  for (const int card : SortedDeck()) {
    for (const int top : tops) {
      EXPECT_EQ(Position::ColumnTakes(card, top), Board::Judge(GamePos::TableA, top, card, 1) == BrokenRule::None)
          << card << " onto the column of " << top;
      EXPECT_EQ(Position::FoundationTakes(card, top), Board::Judge(GamePos::FoundA, top, card, 1) == BrokenRule::None)
          << card << " onto the foundation of " << top;
    }
  }
}

TEST(Referee, RefusesWhatTheTableWould) {
  Referee referee(GUIDE_CARDS, DRAW_THREE);
  EXPECT_FALSE(referee.Play({12, GamePos::TableA})) << "an ace onto a king";
  EXPECT_FALSE(referee.Play({122, GamePos::TableD})) << "a face-down card";
  EXPECT_FALSE(referee.Play({11, GamePos::FoundA})) << "a card of the stock";

  for (int tap = 0; tap < 5; ++tap) ASSERT_TRUE(referee.Play(Action::TapStock()));
  EXPECT_FALSE(referee.Play({11, GamePos::FoundA})) << "a covered card of the waste";

  // The ace uncovers the two of clubs, which follows by itself, and so do the three and the four.
  EXPECT_TRUE(referee.Play({12, GamePos::FoundC}));
  // Five stock taps and four cards to the foundation make the nine moves below, so the refused
  // plays above have not been counted.
  EXPECT_EQ(referee.GetBoard().Founds()[2].size(), 4u);
  EXPECT_EQ(referee.GetTally().moves, 9);
  EXPECT_EQ(referee.GetTally().score, 55);

  Solution unfinished = Solve(GUIDE_CARDS, DRAW_ONE, THOROUGH_SEARCH).value();
  // Without its last action the solution stays legal but ends short of a win, which Replay must
  // refuse.
  unfinished.pop_back();
  EXPECT_FALSE(Replay(GUIDE_CARDS, DRAW_ONE, unfinished));
}

TEST(DealMaker, FindsTheFaultInARow) {
  const LevelData good = ToLevelData(MakeDeal(500002));
  EXPECT_EQ(FindFault(good), std::nullopt);

  LevelData row = good;
  ++row.m_step;
  EXPECT_TRUE(FindFault(row));

  row = good;
  row.deck += ";11";
  EXPECT_TRUE(FindFault(row));

  const std::function<void(LevelData&)> misListings[] = {
      [](LevelData& listed) { listed.m_score += 5; },
      [](LevelData& listed) { listed.time += 1; },
      [](LevelData& listed) { listed.is3Card = !listed.is3Card; },
      [](LevelData& listed) { listed.isVegas = true; },
      [](LevelData& listed) { listed.isWin = false; },
  };
  for (const auto& misList : misListings) {
    row = good;
    misList(row);
    EXPECT_TRUE(FindFault(row));
  }

  // Looks for the first seed without a quick win at draw three. The solver test above expects
  // fewer than 90 wins in the first 100 seeds, so one turns up early.
  uint32_t lostSeed = 0;
  while (Solve(DealFromSeed(lostSeed), DRAW_THREE, QUICK_SEARCH)) ++lostSeed;
  row.deck = FormatDeal(DealFromSeed(lostSeed));
  EXPECT_EQ(FindFault(row), "not won in both draw counts");
}

TEST(DealList, AWinsScoreIsWorkedOutFromItsCountsAsTheGameScoresIt) {
  for (const int id : {500001, 500002, 500003}) {
    const ListedDeal made = MakeDeal(id);
    // Without a move from the waste, the comparison of scores would say nothing about how such
    // moves are counted.
    EXPECT_GT(made.win.wasteToColumn + made.win.wasteToFoundation, 0) << id;
    std::stringstream list;
    WriteDealList({made}, list);
    const std::vector<ListedDeal> read = ReadDealList(list);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().win.score, made.win.score) << id;
    EXPECT_EQ(ToLevelData(read.front()).m_score, ToLevelData(made).m_score) << id;
  }
}

TEST(DealList, ADamagedLineIsAnError) {
  std::istringstream list("# comment\n7 120 11 0 0\n8 oops\n");
  // The comment line takes no number: the damaged line is the second deal, so the message names
  // 500002.
  EXPECT_THAT([&] { ReadDealList(list); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("500002")));
}

}  // namespace
}  // namespace solitaire::dealgen
