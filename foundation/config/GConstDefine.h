// The game's named constants: the shape of the table, scores, prices, timings and distances.
#pragma once

#include <array>
#include <string_view>

namespace solitaire::GConstDefine {

inline constexpr int MAX_CARDS_NUM = 52;
inline constexpr int MAX_FOUND_NUM = 4;
inline constexpr int MAX_TABLE_NUM = 7;
inline constexpr int MAX_WASTE_NUM = 3;        // waste cards fanned out
inline constexpr int MAX_FLIP_CARD_COUNT = 3;  // cards in one draw of a draw-three game
inline constexpr int MAX_HISTORY_COUNT = 50;   // moves that can be undone

// Standard scoring.
inline constexpr int NEW_SCORE_MOVE_CARDS = 5;           // waste card onto a column
inline constexpr int NEW_SCORE_RESULT_CARDS = 10;        // card onto a foundation
inline constexpr int NEW_SCORE_UNDO_RESULT_CARDS = -15;  // card off a foundation
inline constexpr int NEW_SCORE_FLIP_CARDS = 5;           // column card turned face up
inline constexpr int NEW_SCORE_UNDO_CARDS = -2;          // any undo
inline constexpr int NEW_SCORE_OUT_TIME = -2;            // every ten seconds of play
inline constexpr int SCORE_RESULT_CARDS = NEW_SCORE_RESULT_CARDS;
inline constexpr int SCORE_MOVE_CARDS = NEW_SCORE_MOVE_CARDS;

// Vegas scoring.
inline constexpr int DefaultVegasScore = -52;
inline constexpr int VegasModeScoreToFound = 5;

// The wallet.
inline constexpr int DefaultCoinCount = 480;
inline constexpr int DefaultMagicCount = 2;
inline constexpr int MAGIC_PRICE = 800;
inline constexpr int RV_REWARD_COIN = 300;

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

// The deal database holds every id from the first to the last.
inline constexpr int FIRST_DEAL_ID = 500001;
inline constexpr int LAST_DEAL_ID = 579940;

// The deals a new player gets after the guide deal, in order.
inline constexpr std::array NewPlayerGameDataLevel{533902, 531402, 515810, 576770, 517102,
                                                   568994, 507882, 530610, 567718};

// What the remote configuration answers until it has been fetched.
inline constexpr std::string_view UPDATE_INFO =
    R"({"upgdate_to_version":"1.7.6","update_text":"In the latest version, the game experience has been optimized. )"
    R"(We sincerely invite you to upgrade to the V1.2.0.","can_close":"1","forced_updating":"1"})";
inline constexpr bool IS_SHOW_GDPR = false;
inline constexpr bool USE_AMAZON_LOGIC = false;
inline constexpr float Ad_Value_Remote_Config_TOP10 = 0.4f;
inline constexpr float Ad_Value_Remote_Config_TOP20 = 0.3f;
inline constexpr float Ad_Value_Remote_Config_TOP30 = 0.2f;
inline constexpr float Ad_Value_Remote_Config_TOP40 = 0.1f;
inline constexpr int AB_Test_interstitial_next_interval = 0;

namespace GlobalTag {
inline constexpr std::string_view VALUABLE_LAYOUT = "ValuableLayout";
}  // namespace GlobalTag

}  // namespace solitaire::GConstDefine
