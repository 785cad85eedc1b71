// The game's named constants that belong to no one part: prices, prompts, timings and distances.
//
// The others live with their owners, in the same namespace: the shape of the table and the deal ids with the rules
// (rules/GameUtils.h, Deal.h), the scores beside Scoring (rules/Scoring.h), undo's with undo, the
// preferences' defaults beside their keys (foundation/prefs/Contains.h), the remote configuration's defaults beside
// its keys (services/remoteconfig/FirebaseKey.h) and the shop's with the shop.
#pragma once

#include <string_view>

namespace solitaire::GConstDefine {

// The wallet. What it starts with is stated beside its keys, in foundation/prefs/Contains.h.
inline constexpr int MAGIC_PRICE = 800;

inline constexpr int RATE_SHOW_LEVEL = 5;               // games won before the rate prompt
inline constexpr int NOTIFIACTION_SHOW_LEVEL = 6;       // games won before the notification prompt
inline constexpr int FestivalChallengeUnlockLevel = 5;  // player level

// Seconds.
inline constexpr float AUTO_HINT_INTERVEL = 20.0f;
inline constexpr float AUTO_SOLVE_MOVE_TIME = 0.15f;
inline constexpr float DURATION_AUTO_COLLECT = 0.15f;
inline constexpr float DURATION_MOVING_TIME = 0.2f;
inline constexpr float DURATION_FADE = 0.4f;
inline constexpr float DURATION_PREVIEW = 1.0f;
inline constexpr float PanelPopShowCoinDelayTime = 0.5f;

// A drag shorter than this many screen units is a tap.
inline constexpr float CLICK_CARD_OFFSET_DISTANCE = 20.0f;

// World units: the box around a pile that catches a dropped card, and the spacing of fanned cards.
inline constexpr float DROG_END_OFFSET_WIDTH_CARD = 0.75f;
inline constexpr float DROG_END_OFFSET_HEIGHT_CARD = 1.0f;
inline constexpr float DISTANCE_SORT_UNLOCKED_CARDS = 0.35f;
inline constexpr float DISTANCE_SORT_LOCKED_CARDS = 0.15f;
inline constexpr float DISTANCE_SORT_REVIEW = 0.05f;
inline constexpr float DISTANCE_SORT_HINT_CARDS = 0.25f;

inline constexpr std::string_view ADD_SYMBOL = "+";
inline constexpr std::string_view COLON_SYMBOL = ":";

namespace GlobalTag {
inline constexpr std::string_view VALUABLE_LAYOUT = "ValuableLayout";
}  // namespace GlobalTag

}  // namespace solitaire::GConstDefine
