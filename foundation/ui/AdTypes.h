// The placements at which screens ask for ads (the rewarded videos' are beside it, in RewardedVideos.h), and the
// stages of an ad that analytics can name. A placement's name travels to the ad plug-in as it is spelled here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "foundation/ui/RewardedVideos.h"

namespace solitaire {

enum class InterstitialType {
  None = 0,
  FlipCard = 1,
  Pause = 3,
  CompleteLevel = 4,
  NextGame = 5,
  MenuNewGame = 6,
  Replay = 7,
  DailyChallengeStart = 8,
  FestivalChallengeStart = 9,
  Total = 10,  // an analytics key, not a placement
  VegasNewGame = 11,
};

enum class AdStatus { None, Request, RequestFailed, UIShow, Ready, Click, RequestShow, Show, Showing, ShowFailed, End };

constexpr std::string_view NameOf(InterstitialType type) {
  constexpr auto NAMES = std::to_array<std::string_view>({"None", "FlipCard", "", "Pause", "CompleteLevel", "NextGame",
                                                          "MenuNewGame", "Replay", "DailyChallengeStart",
                                                          "FestivalChallengeStart", "Total", "VegasNewGame"});
  static_assert(NAMES.size() == static_cast<std::size_t>(InterstitialType::VegasNewGame) + 1);
  return NAMES.at(static_cast<std::size_t>(type));
}

constexpr std::string_view NameOf(RewardedVideoType type) {
  constexpr auto NAMES =
      std::to_array<std::string_view>({"None", "LevelClear", "Shop", "QuitShop", "DailyGift", "Magic", "LuckyBoxSingle",
                                       "Normal", "SuperMagic", "Dial", "NoMoreMove", "CollectBag", "FirstVictory",
                                       "ShopMaigc", "ThemePackage", "TutorialDial", "DailyChallenge", "Total"});
  static_assert(NAMES.size() == static_cast<std::size_t>(RewardedVideoType::Total) + 1);
  return NAMES.at(static_cast<std::size_t>(type));
}

constexpr std::string_view NameOf(AdStatus status) {
  constexpr auto NAMES =
      std::to_array<std::string_view>({"None", "Request", "RequestFailed", "UIShow", "Ready", "Click", "RequestShow",
                                       "Show", "Showing", "ShowFailed", "End"});
  static_assert(NAMES.size() == static_cast<std::size_t>(AdStatus::End) + 1);
  return NAMES.at(static_cast<std::size_t>(status));
}

}  // namespace solitaire
