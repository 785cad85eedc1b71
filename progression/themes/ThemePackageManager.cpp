/*
 * Draws the themes to offer from all unowned raffle boards and backs and all cards still to be
 * collected.
 */
#include "progression/themes/ThemePackageManager.h"

#include "engine/core/Random.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire::ThemePackageManager {

std::vector<ThemePackageData> GetThemePackageData() {
  const ThemeManager& themes = ThemeManager::Instance();
  std::vector<ThemePackageData> pool;
  for (const ThemeManager::Names& names :
       {themes.GetAllUnGainBoardByRaffle(), themes.GetAllUnGainFront(), themes.GetAllUnGainCardByRaffle()}) {
    // Each missing card is an entry of its own, so a skin lacking 40 cards weighs as much as 40
    // boards.
    for (const std::string& name : names) pool.push_back({GetItemType(name), name});
  }
  // Shuffling before the cut gives every entry a chance.
  Rng().Shuffle(pool);
  if (pool.size() > OFFER_COUNT) pool.resize(OFFER_COUNT);
  return pool;
}

ItemType GetItemType(std::string_view param) {
  if (param.find("bg") != std::string_view::npos) return ItemType::BG;
  return param.find("back") != std::string_view::npos ? ItemType::CardBack : ItemType::CardFront;
}

}  // namespace solitaire::ThemePackageManager
