// What the wallet hands on to the game above it: the themes that it gives, the reward pop-up that shows a bundle, and
// the coin shop that a coin badge opens. Start-up provides them (startup/GameLinks.cpp), so that the
// wallet knows none of the managers and panels that answer.
#pragma once

#include <string>

#include "engine/core/Owner.h"
#include "foundation/wallet/RewardData.h"

namespace solitaire {

class WalletLinks {
 public:
  virtual ~WalletLinks() = default;

  // The theme catalogue's.
  virtual void GotBoardSkin(const std::string& name) = 0;
  virtual void GotCardSkin(const std::string& name) = 0;
  virtual void GotCollectingFrontCard(int skinId, const std::string& cardUID) = 0;
  virtual void GotFrontSkin(int skinId) = 0;
  // Puts a board, back or card-front skin (that of a single card, too) in use.
  virtual void PutInUse(const RewardItem& theme) = 0;

  // Shows the bundle after any that came earlier, and grants it; `onComplete` runs once its pop-up has closed.
  virtual void ShowReward(RewardData bundle, bool showUseNow, Action onComplete) = 0;

  // Unless it is open already.
  virtual void OpenCoinShop() = 0;
};

// The links that start-up provided.
WalletLinks& Links();

}  // namespace solitaire
