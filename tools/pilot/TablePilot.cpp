/*
 * Turns card codes and piles into world positions and has the Pilot click or drag there, so moves
 * pass through the game's own input. New games are instead set up directly on the game's
 * singletons, which hold all the state; a TablePilot keeps only its Pilot and can be made afresh
 * for each call. Waiting means running frames: Settle wants a still table, AwaitTurn only a
 * finished move. Wait before taking positions, since they are read from the cards as they stand.
 */
#include "tools/pilot/TablePilot.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/panels/PanelKit.h"
#include "engine/time/Clock.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/undo/UndoManager.h"
#include "table/cards/CardBehaviour.h"
#include "table/cards/CardDeck.h"
#include "table/piles/ResultCardsController.h"
#include "table/piles/Table.h"
#include "tools/dealgen/Solver.h"

namespace solitaire {
namespace {

// About 18 frames of 1/60 s.
constexpr double STILL_SECONDS = 0.3;
// 52 cards less the 28 of the seven columns (1 + 2 + ... + 7).
constexpr std::size_t DEALT_STOCK = 24;

GameManager& Game() { return GameManager::Instance(); }

void RequireTable() {
  if (!Table::Exists() || !Game().GetGameData()) throw PilotError("no game has been dealt");
}

bool IsAnyCardInTheAir() { return std::ranges::any_of(CardDeck::Instance().GetAllCards(), &CardBehaviour::IsMoving); }

// Start-up counts as busy, and that test must come first because the later ones need the table.
// Waiting alone is not dealing: a dealt table with 24 cards in stock is at rest, one with 25 is
// not.
bool IsBusy() {
  if (!Game().IsInited() || !Table::Exists()) return true;
  const bool is_dealing =
      Game().GetGameState() == GEnum::GameState::Waiting && Table::Pile(GamePos::StockA).Cards().size() > DEALT_STOCK;
  return is_dealing || Game().IsUsingMagic() || Game().IsAutoCollecting() || UndoManager::Instance().IsUndoing() ||
         IsAnyCardInTheAir();
}

std::vector<Vec2> CardPositions() {
  std::vector<Vec2> positions;
  for (const CardBehaviour* card : CardDeck::Instance().GetAllCards()) positions.push_back(card->node().Position());
  return positions;
}

}  // namespace

void TablePilot::Settle() {
  std::vector<Vec2> positions;
  double still_since = Clock().RealTime();
  pilot_.WaitUntil([&] {
    // The exchange stores the new snapshot and compares the old one with it. It stands before
    // IsBusy so that busy frames refresh the snapshot too. Any change restarts the 0.3 s.
    if (std::exchange(positions, CardPositions()) != positions || IsBusy()) still_since = Clock().RealTime();
    return Clock().RealTime() - still_since >= STILL_SECONDS;
  });
}

void TablePilot::AwaitTurn() {
  pilot_.WaitUntil([] {
    // Ends the wait at once when no move can be made, so that the caller fails on its own check
    // and not on the time limit.
    if (!Table::Exists() || !Game().IsGameReady()) return true;
    return !IsAnyCardInTheAir() && !ResultCardsController::Instance().IsChainPending();
  });
}

CardBehaviour& TablePilot::View(int card) {
  RequireTable();
  CardBehaviour* view = CardDeck::Instance().FindCards(CardList{card}).front();
  // A code that carries the visible mark is refused too.
  if (!view || card != GameUtils::RemoveVisible(card)) throw PilotError(Format("{0} is not a card", card));
  return *view;
}

Vec2 TablePilot::VisiblePartOf(int card) {
  const CardBehaviour& view = View(card);
  const Vec2 centre = view.node().Position();
  const CardViews run = Table::Pile(view.CardPos).RunFrom(view);
  if (run.size() < 2) return centre;

  // Target positions give the fan's final spacing even while cards move.
  const Vec2 shift = run[1]->TargetPositionCards - view.TargetPositionCards;
  if (shift.Length() * PIXELS_PER_UNIT < 1) throw PilotError(Format("card {0} is covered", card));
  // The middle of the strip that the next card leaves free.
  const Vec2 half = view.node().Size() / (2 * PIXELS_PER_UNIT);
  // With a half height of 1 and the next card 0.4 lower, the free strip runs from 0.6 to 1 above
  // the centre, and the press lands at 1 - 0.2 = 0.8. The vertical case counts on the next card
  // lying lower; the sideways one works in both directions.
  const Vec2 far_edge =
      std::abs(shift.y) > std::abs(shift.x) ? Vec2{0, half.y} : Vec2{-std::copysign(half.x, shift.x), 0};
  return centre + far_edge + shift / 2;
}

void TablePilot::TapStock() {
  RequireTable();
  // The anchor does not depend on the cards, so an empty stock can be tapped too.
  pilot_.Click(Table::Pile(GamePos::StockA).Anchor().Position());
}

void TablePilot::Drag(int card, GamePos pile) {
  if (!Board::PosOK(pile)) throw PilotError("there is no such pile");
  const Vec2 grip = VisiblePartOf(card);
  // The pointer travels as far as the card must, wherever it is gripped. Whether the game accepts
  // the move is not checked.
  pilot_.Drag(grip, grip + Table::Pile(pile).NextPosition() - View(card).node().Position());
}

void TablePilot::Deal(std::string_view codes) {
  const std::optional<CardList> deck = ParseDeal(codes);
  if (!deck) throw PilotError("a deal names each of the 52 cards once");
  pilot_.WaitUntil([] { return Game().IsInited(); });
  // All of this must be set before StartGame, and it stays set afterwards.
  GStaticDefine::Instance().RandomDeck = *deck;
  Contains::Transient::Instance().IsFinishedNewerGuide = true;
  Contains::Transient::Instance().IsTotalRandomReplay = true;
  Game().SetPokerType(GEnum::PokerType::Random);
  // Any id but those of the new player's deals now gives the shuffled deck.
  Game().StartGame(GEnum::GameType::Normal, GConstDefine::FIRST_DEAL_ID);
  Settle();
}

void TablePilot::Start(int id) {
  const bool is_listed = id >= GConstDefine::FIRST_DEAL_ID && id <= GConstDefine::LAST_DEAL_ID;
  if (!is_listed && id != GUIDE_DEAL_ID && id != ANY_DEAL_ID) throw PilotError(Format("there is no deal {0}", id));
  pilot_.WaitUntil([] { return Game().IsInited(); });
  // To the game an id of 0 means a replay; it deals the guide deal only as the first game.
  if (id == GUIDE_DEAL_ID) Contains::IsShowStartTutorial.Set(false);
  // Replaces the Random type that an earlier Deal leaves behind, which would give its deck again.
  if (id != ANY_DEAL_ID && Contains::Transient::Instance().IsFinishedNewerGuide) {
    Game().SetPokerType(GEnum::PokerType::Database);
  }
  Game().StartGame(GEnum::GameType::Normal, id);
  Settle();
}

void TablePilot::Win(Finish finish) {
  Settle();
  const int draw = Game().GetGameMode() == GEnum::GameMode::Hard ? dealgen::DRAW_THREE : dealgen::DRAW_ONE;
  // Solves the deal as it was dealt, not the table as it stands, with the draw count of the
  // current mode.
  const auto solution = dealgen::Solve(Game().GetGameData()->CardSource(), draw, dealgen::THOROUGH_SEARCH);
  if (!solution) throw PilotError("the solver finds no win");

  const Node collect_button = Panels().Get("PanelGame")->node().Find("BtnAutoCollect");
  for (const dealgen::Action& action : *solution) {
    if (!Game().IsGameReady() || Panels().IsPopOpen()) throw PilotError("the table takes no moves");
    // Looked up again before each move; once the button shows, the rest of the solution is
    // dropped.
    if (finish == Finish::ByAutoCollection && collect_button.IsShown()) {
      pilot_.Tap("PanelGame/BtnAutoCollect");
      pilot_.WaitUntil([] { return !Game().IsAutoCollecting(); });
      break;
    }
    if (action.IsStockTap()) {
      TapStock();
    } else {
      Drag(action.card, action.target);
    }
    AwaitTurn();
  }
  if (!Game().IsGameEnd()) throw PilotError("the solver's moves did not win; the deal must be untouched");
}

}  // namespace solitaire
