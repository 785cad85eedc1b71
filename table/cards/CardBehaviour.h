// One of the 52 cards on screen: how it looks and flies (CardBehaviour.cpp), how it answers the pointer
// (CardInput.cpp) and what a move of it does to the game (CardMoves.cpp).
//
// A move changes the piles at once. The cards then catch up on the drag layer and are seated when they land.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Widgets.h"
#include "progression/themes/CardBaseData.h"
#include "table/cards/CardViews.h"
#include "table/cards/FeedType.h"

namespace solitaire {

class CardFrontItem;
class CardPile;

struct MoveOptions {
  bool isDefaultMoveTime = true;  // otherwise the time depends a little on the distance
  bool isCompleteAtOnce = false;
  double delay = 0;
  bool isDisCard = false;              // a card being dealt
  std::optional<double> stockToWaste;  // the seconds of a flight into the waste's fan
  bool isAutoSolve = false;
};

class CardBehaviour final : public Component {
 public:
  // It starts face down.
  CardBehaviour(const Node& node, CardBaseData::Handle record);
  // The pools of the landing effects.
  static void InitEffectPools();

  const CardBaseData& GetCardData() const { return *record_; }
  int CardValue() const;  // rank
  int CardType() const;   // suit
  // The card code, with its face-up bit.
  int GetCardValue() const { return GameUtils::AddVisible(GameUtils::GetCard(CardValue(), CardType()), is_unlocked_); }
  bool IsUnlocked() const { return is_unlocked_; }
  bool IsCardOnHidenHolder() const { return GameUtils::IsStockPos(CardPos) || GameUtils::IsWastePos(CardPos); }

  // Turns face up with a flip, or face down at once. It only shows what the board record says.
  void UnlockCard(bool IsUnlock, bool isFlipFromStock = false);
  // Takes the face of another skin.
  void UpdateStyle(CardBaseData::Handle record);
  // Drops whatever it was doing, without any callback, and lies face down.
  void ResetForDeal();

  // A move that is still running is completed first.
  void MovingToPosition(Vec2 position, Action OnCompletedMoving = {}, const MoveOptions& options = {});
  // Puts `run`, which starts with this card, on top of `pile` and flies it there above everything else.
  void FlyTo(CardPile& pile, const CardViews& run, const MoveOptions& options, Action on_landed = {});
  // Ends its flight and its flip now, with their callbacks.
  void CompleteAni();
  bool IsMoving() const { return move_.IsActive() || flip_.IsActive(); }
  // How long a card in flight has until it lands.
  double SecondsToLand() const { return move_.SecondsLeft(); }

  void SetShadowState(bool shown) const { ImgShadow.SetActive(shown); }
  // Glows for a moment if the setting is on and the card has a move. Answers whether it does.
  bool CheckEureka();

  // The tap: plays the card, with those on it, to the first pile that takes it.
  void OnPointerClick();
  bool IsDragged() const { return is_drag_; }
  // Puts a dragged run back where it came from.
  void CancelDrag();

  // The moves of auto-collection and magic. False, with nothing changed, when the pile does not take the card.
  bool DoUpdatePlayingRegions(int column, bool isMagic);
  bool DoUpdateResultRegions(int foundation, bool isMagic);

  // Both are kept by the piles.
  GamePos CardPos = GamePos::StockA;
  Vec2 TargetPositionCards;  // where it rests, in world units

 private:
  enum class Mover { Player, Aid, Magic };

  void ShowFront();
  void ShowBack();
  double MoveTime(Vec2 position, const MoveOptions& options) const;
  void HideEureAni();
  void DoErrorChoise();
  void SetLifted(bool lifted);
  void PlayTableHolderParticle();
  void PlayFoundHolderParticle();

  void OnPointerDown();
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);
  void Drop();
  bool IsWithinReach() const;

  CardPile& Pile() const;
  void Land();
  // The rule that `run` would break on that pile, or None, as the board record judges it.
  static FeedType CheckMove(const CardViews& run, const CardPile& target);
  bool TryMove(const CardViews& run, CardPile& target, const MoveOptions& options, Mover mover);
  void OnLandedByMove(GamePos target);

  // An effect from a pool that the card wears for a while.
  class WornEffect {
   public:
    void Play(const Component& wearer, std::string_view pool, double seconds);
    void Return();

   private:
    Node effect_;
    Job return_;
  };

  Node Lift = Find("Lift");
  Node Body = Find("Body");
  Node ImgShadow = Find("ImgShadow");
  Image ImgCard = Find<Image>("ImgCard");
  Node ImgChooseFG = Find("ImgChooseFG");
  Node ImgEureka = Find("ImgEureka");
  CardFrontItem& front_;

  CardBaseData::Handle record_;
  bool is_unlocked_ = false;
  std::optional<int> shown_face_;  // the CardFrontUUID on show; nothing while the back is up

  Tween move_;
  Tween flip_;
  Job hide_eureka_;
  WornEffect table_particle_;
  WornEffect found_particle_;

  bool is_drag_ = false;
  Vec2 grip_;  // from the pointer to the card's centre
};

}  // namespace solitaire
