// The table as the game controller asks for it (game/flow/CardTable.h): the pile controllers, the card views, the
// effects and the play screen's buttons that lie on it.
#pragma once

#include "game/flow/CardTable.h"

namespace solitaire {

class ShownTable final : public CardTable {
 public:
  bool Exists() const override;

  void MakeCards() override;
  void StackDeck(CardSpan codes) override;
  void ResetCards() override;
  void ClearPiles() override;
  void CancelDrags() override;

  bool IsCleared() const override;
  bool IsAllFaceUp() const override;
  bool HasStockOrWaste() const override;
  bool IsCarryingCard() const override;
  Vec2 NextPosition(GamePos pile) const override;

  bool IsChainPending() const override;
  bool IsChainCollecting() const override;
  double ChainPauseSeconds() const override;
  std::optional<double> FlightLeftToAFoundation() const override;
  void LandTheCardFlyingToAFoundation() override;
  void TapCard(int card) override;

  bool CollectOneStep() override;
  void ShowAutoCollectButton(bool shown) override;
  void ShowSkipCollectButton(bool shown) override;
  Routine Celebrate() override;
  void StopCelebration() override;

  void ShowHint(const HintPath& path) override;
  void BlinkStock(bool blinking) override;
  void EndHint() override;
  void RemoveAutoHint() override;
  void PlayMagic(const HintPath& path, int times, Action onComplete) override;
  void TakeBack(const MovePath& move) override;
};

}  // namespace solitaire
