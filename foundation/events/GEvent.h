// The game events and the typed notices. An event carries nothing unless its comment names an argument.
#pragma once

#include "engine/core/EventBus.h"
#include "engine/core/Math.h"

namespace solitaire {

enum class GEvent {
  Start = 3000,
  SHOW_CHEAT_BUTTON,
  EnableThreeCardMode,
  ResetStatisticsData,
  Game_RefreshScoreRank,
  SCORE_UPDATE,
  Playr_Exp_Update,
  Complete_Game_Count_Change,
  Theme_Update_Info,
  Update_Theme_Using,
  Update_Theme_Boards,
  Update_Theme_CardFront,
  Update_Theme_CardBack,
  Select_Calendar_Item,
  Update_Calendar_Item,
  Reward_Ads_Change_State = 3018,
  Interstitial_Ads_Change_State,
  Item_Info_Update,
  Save_Game_Time,
  Game_Click,
  Distribute_cards,
  Daily_Gift_Update,
  Update_Move_Card_Info,  // int: the move counter
  Update_Score_Info,
  Application_Pause_State_Change,
  DiaOrFlipUsed,
  Update_Portrait,
  Theme_Page_Update_Info,
  IQ_Score_update,
  On_Score_Mode_Updata,
  Third_Part_Logined_State_Change,
  Data_Mitration_Success,  // bool: the transfer succeeded
  Data_Sync_Cacenl_Click,
  Data_Sync_Delete_Account_Success,
  FESTIVAL_INFO_REQUEST_SUCCESS,
  FESTIVAL_COUNT_DOWN,
  CLICK_PUZZLE_ITEM,  // a festival piece starts its deal
  Sound_Setting_State_Change,
  Show_Feedback_Index,  // FeedbackManager::FeedType: the rule that a drop broke
  HOW_TO_PLAY_DIALOG_CLOSE,
  LOADED_GAME_LEVEL_DATA,
  GameMode_Changed_Bg,
  On_Pure_Mode_State_Switch,  // bool
  Setting_State_Show_MoveTime,
  CHALLENGE_COMPLETE,
  UpdateThemeUsingAfterPurchase,
  NewCardToResultHolder,  // bool
  End,
};

static_assert(static_cast<int>(GEvent::End) == 3050);

// The player has chosen another language.
struct EventLanguageChange {};

// Coins won or lost on the table.
struct ComChangeCoinEventArgv {
  int changeCnt = 0;
  Vec2 pos;  // where the label appears, in world units
  bool isShowCoinImg = true;
};

// A festival puzzle piece starts or ends its turn.
struct FlipCardItemStateEventArgv {
  bool isFlipingCard = false;
};

// The remote configuration has arrived.
struct Firebase_Fetch_Success {};

}  // namespace solitaire
