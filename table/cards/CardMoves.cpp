// What a move of a card does to the game. Taps, drops, the chain, auto-collection and magic all end in TryMove, which
// has the board record play it and then shows it.
#include "foundation/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/IQManager.h"
#include "game/flow/MoveAccount.h"
#include "table/cards/CardBehaviour.h"
#include "table/piles/PlayingCardsController.h"
#include "table/piles/ResultCardsController.h"
#include "table/piles/Table.h"

namespace solitaire {
namespace {

using namespace GameUtils;

// An aid earns no more for a column card than for one from the waste.
std::optional<AddScoreType> IQForMove(GamePos source, GamePos target, bool is_aided) {
  // The order of the tests matters: a card going from a foundation to a column must meet the
  // foundation test first, or it would count as WasteToTable. A column card going to a foundation
  // earns TableToFound when the player moves it, but WasteToFound when the mover is Aid or Magic.
  if (IsSamePosZone(source, target)) return std::nullopt;
  if (IsFoundationPos(source)) return AddScoreType::FoundToTable;
  if (IsTablePos(target)) return AddScoreType::WasteToTable;
  return IsTablePos(source) && !is_aided ? AddScoreType::TableToFound : AddScoreType::WasteToFound;
}

}  // namespace

FeedType CardBehaviour::CheckMove(const CardViews& run, const CardPile& target) {
  const GameData* board = GameManager::Instance().GetGameData();
  return board ? board->CheckMove(Helper::ReadPokersValue(run), target.Pos()) : FeedType::NoPile;
}

bool CardBehaviour::DoUpdatePlayingRegions(int column, bool isMagic) {
  move_.Complete();
  // Magic moves this card alone; otherwise the run that starts at it goes along.
  const CardViews run = isMagic ? CardViews{this} : Pile().RunFrom(*this);
  return TryMove(run, Table::Pile(TablePos(column)), {}, isMagic ? Mover::Magic : Mover::Aid);
}

bool CardBehaviour::DoUpdateResultRegions(int foundation, bool isMagic) {
  move_.Complete();
  return TryMove({this}, Table::Pile(FoundationPos(foundation)), {.isAutoSolve = true},
                 isMagic ? Mover::Magic : Mover::Aid);
}

// Refuses before anything has changed, so a caller such as Drop can ask CheckMove again for the
// broken rule. After that the board record plays the move first, and the views follow it. The move
// counts once, however long the run is.
bool CardBehaviour::TryMove(const CardViews& run, CardPile& target, const MoveOptions& options, Mover mover) {
  if (CheckMove(run, target) != FeedType::None) return false;
  const GamePos from = CardPos;
  const GamePos to = target.Pos();

  GameManager& game = GameManager::Instance();
  if (mover == Mover::Magic) {
    game.PlayMagicMove(GetCardValue(), from, to);
  } else {
    game.PlayMove(Helper::ReadPokersValue(run), from, to);
  }
  if (const auto iq = IQForMove(from, to, mover != Mover::Player)) IQManager::Instance().ChangeScore(*iq);

  Table::TakeOff(run);
  if (IsFoundationPos(to)) SoundManager::PlaySound(GSoundKey::MoveCard);
  // The callback holds its own copy of the target position, so it needs nothing from this call's
  // locals when the card lands.
  FlyTo(target, run, options, [this, to] { OnLandedByMove(to); });
  MoveAccount::CountMove();
  return true;
}

void CardBehaviour::OnLandedByMove(GamePos target) {
  if (IsFoundationPos(target)) {
    PlayFoundHolderParticle();
    ResultCardsController::Instance().OnCardLanded();
  } else {
    SoundManager::PlaySound(GSoundKey::MoveCard);
    PlayTableHolderParticle();
  }
  // Cards are unlocked at the landing, not at take-off, and the result is checked after that.
  PlayingCardsController::Instance().UnlockLastCards();
  GameManager::Instance().CheckGameResult();
}

}  // namespace solitaire
