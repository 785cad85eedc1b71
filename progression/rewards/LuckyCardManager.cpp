/*
 * Opens the lucky card once enough draws are counted, a level has been completed and an
 * interstitial is loaded.
 */
#include "progression/rewards/LuckyCardManager.h"

#include "ads/policy/AdManager.h"

namespace solitaire {
namespace {

constexpr int DRAWS_NEEDED = 15;

}  // namespace

bool LuckyCardManager::AddFlipUnuseCardTime() {
  // Counting stops while the card is open. Past the 15th draw, a failed check below is tried again
  // on every further draw.
  if (Contains::IsOpeningFlipCard.Get() || ++draws_ < DRAWS_NEEDED) return false;
  if (Contains::GetToalCompleteLevelCount() <= 0 || !AdManager::Instance().InterstitialLoaded()) return false;
  Contains::IsOpeningFlipCard.Set(true);
  Contains::FlipCardCountsByDay.Set(0);
  return true;
}

}  // namespace solitaire
