/*
 * Starts games through GameData and checks which deck each one gets: the guide deal, a fixed or
 * database deal, or a shuffled deck, and which Vegas score it begins with. Start passes the wanted
 * id through DealChoice together with the id of the game before, so NEXT_DEAL and REPLAY depend on
 * the earlier Start calls of the same test. Preferences set in a test also hold for its later
 * games.
 */
#include "game/flow/GameData.h"

#include "engine/storage/Files.h"
#include "engine/storage/Sqlite.h"
#include "foundation/prefs/Contains.h"
#include "game/deals/DataUtiles.h"
#include "game/deals/DealChoice.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using DealChoice::NEXT_DEAL;
using DealChoice::REPLAY;
using GEnum::GameMode;
using GEnum::GameType;
using GEnum::PokerType;
using GEnum::ScoreMode;

class GameDataTest : public GameTest {
 protected:
  void SetUp() override { Launch(); }

  // Starts a game as the controller does.
  GameData Start(int levelId, const GameSetup& setup = {}) {
    GameData game(setup);
    game.PlayGameWithId(DealChoice::CheckGameLevel(levelId, currentId_));
    // The id is read back from the game, since the one asked for may be NEXT_DEAL or REPLAY, and a
    // shuffled deck reports 0.
    currentId_ = game.GetCurLevelId();
    // Whatever its source, a deck must hold exactly the cards of a sorted deck, with none missing
    // or doubled.
    EXPECT_THAT(game.CardSource(), testing::UnorderedElementsAreArray(SortedDeck()));
    return game;
  }

  static void SetScoreMode(ScoreMode mode) { Contains::ScoreMode.Set(static_cast<int>(mode)); }

  int currentId_ = 0;
};

TEST_F(GameDataTest, ANewPlayerGetsTheGuideDealThenNineFixedOnesThenShuffledDecks) {
  EXPECT_EQ(FormatDeal(Start(500001).CardSource()), GUIDE_DEAL);
  for (const int id : GConstDefine::NewPlayerGameDataLevel) EXPECT_EQ(Start(NEXT_DEAL).GetCurLevelId(), id);
  EXPECT_EQ(Start(REPLAY).GetCurLevelId(), 567718) << "a new-player deal is replayed from the database";

  // The fixed deals are used up here. Id 0 marks a deck that has no row in the database.
  const GameData shuffled = Start(NEXT_DEAL);
  EXPECT_EQ(shuffled.GetCurLevelId(), 0);
  EXPECT_NE(FormatDeal(shuffled.CardSource()), GUIDE_DEAL);

  // Id 0 cannot be looked up again, so a replay has to reuse the shuffled cards themselves.
  Contains::Transient::Instance().IsTotalRandomReplay = true;
  EXPECT_EQ(Start(REPLAY).CardSource(), shuffled.CardSource());
  EXPECT_NE(Start(NEXT_DEAL).CardSource(), shuffled.CardSource());

  EXPECT_EQ(Start(500777, {.gameType = GameType::Daily}).GetCurLevelId(), 500777);
  const int winnable = Start(NEXT_DEAL, {.gameMode = GameMode::Hard, .pokerType = PokerType::Database}).GetCurLevelId();
  EXPECT_TRUE(DataUtiles::Instance().GetSourceCards(1, winnable).is3Card);
}

TEST_F(GameDataTest, ABadRowIsLoggedAndAShuffledDeckStandsIn) {
  Contains::IsShowStartTutorial.Set(true);
  const CardList good = Start(500002).CardSource();
  EXPECT_EQ(Start(42).CardSource(), good) << "an id without a row deals the previous deal again";

  // The row stays but its deck is no longer a full one, a different case from the missing row 42
  // above.
  Sqlite(PersistentDataPath() / "Data/games_v1", Sqlite::Access::ReadWrite)
      .Run("UPDATE decks SET deck = '11;11' WHERE id = 500003");
  const CardList standIn = Start(500003).CardSource();
  EXPECT_NE(standIn, good);
  EXPECT_THAT(Logged(), testing::HasSubstr("in place of deal 500003"));
  EXPECT_EQ(Start(REPLAY).CardSource(), standIn);
  EXPECT_EQ(Start(500002).CardSource(), good);
}

TEST_F(GameDataTest, OnlyConsecutiveCumulativeGamesCarryTheVegasScoreOver) {
  // A Vegas game starts at -52. The stored -30 is added only if this game and the last are both
  // cumulative: -30 - 52 = -82. Other games leave the -30 alone.
  const struct {
    ScoreMode mode;
    bool wasCumulative;
    GameType type;
    int score;
    bool isVegas;
  } cases[] = {
      {ScoreMode::Normal, true, GameType::Normal, -30, false},
      {ScoreMode::Vegas, true, GameType::Normal, -52, true},
      {ScoreMode::VegasCumulate, false, GameType::Normal, -52, true},
      {ScoreMode::VegasCumulate, true, GameType::Normal, -82, true},
      {ScoreMode::Vegas, false, GameType::Daily, -30, false},
      {ScoreMode::VegasCumulate, true, GameType::FastivalChallenge, -30, false},
  };
  for (const auto& [mode, wasCumulative, type, score, isVegas] : cases) {
    SetScoreMode(mode);
    Contains::IsThisLevelVegasCumulateMode.Set(wasCumulative);
    Contains::VegasScore.Set(-30);
    const GameData game = Start(REPLAY, {.gameType = type});
    EXPECT_EQ(game.VegasScore(), score);
    EXPECT_EQ(game.IsVegasMode(), isVegas);
  }
}

}  // namespace
}  // namespace solitaire
