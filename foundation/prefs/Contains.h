// The preference keys, their defaults, and the forms in which values are stored.
//
//   if (Contains::IsSoundOn.Get()) ...
//   Contains::CoinCount.Set(coins);
//   Contains::CompleteLevelCount.Get(GEnum::GameMode::Hard);
//
// A generic boolean is stored inverted, 0 for true. A "by day" key ends in today's date, a "by mode" key in "HARD"
// for draw three. Lists are joined by ",", histories by "|".
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/time/DateTime.h"
#include "foundation/config/GEnum.h"

namespace solitaire {

namespace GConstDefine {

// What a new player's wallet holds.
inline constexpr int DefaultCoinCount = 480;
inline constexpr int DefaultMagicCount = 2;
inline constexpr int DefaultHintCount = 5;
// The Vegas score that a game starts from, also the default of its preference.
inline constexpr int DefaultVegasScore = -52;

}  // namespace GConstDefine

namespace Contains {

int GetPlayerPrefsInt(std::string_view key, int fallback);
void SetPlayerPrefsInt(std::string_view key, int value);
std::string GetPlayerPrefsString(std::string_view key, std::string_view fallback = {});
void SetPlayerPrefsString(std::string_view key, std::string_view value);
bool GetPlayerPrefsBool(std::string_view key, bool fallback);
void SetPlayerPrefsBool(std::string_view key, bool value);

int GetPlayerPrefsIntByDay(std::string_view key, int fallback);
void SetPlayerPrefsIntByDay(std::string_view key, int value);
bool GetPlayerPrefsBoolByDay(std::string_view key, bool fallback);
void SetPlayerPrefsBoolByDay(std::string_view key, bool value);

// GameMode::None stands for the draw mode of the running game.
std::string ModeKeyHandle(std::string_view key, GEnum::GameMode mode = GEnum::GameMode::None);
int GetPlayerPrefsIntByMode(std::string_view key, GEnum::GameMode mode = GEnum::GameMode::None);
void SetPlayerPrefsIntByMode(std::string_view key, int value, GEnum::GameMode mode = GEnum::GameMode::None);
void AddPlayerPrefsIntByMode(std::string_view key, int value, GEnum::GameMode mode = GEnum::GameMode::None);
std::string GetPlayerPrefsStringByMode(std::string_view key, GEnum::GameMode mode = GEnum::GameMode::None);
void SetPlayerPrefsStringByMode(std::string_view key, std::string_view value,
                                GEnum::GameMode mode = GEnum::GameMode::None);
// Appends `value`, which brings its own "|", and keeps the last ten entries.
void AppendPlayerPrefsStringByMode(std::string_view key, std::string_view value,
                                   GEnum::GameMode mode = GEnum::GameMode::None);
std::string RemoveOlderData(std::string_view data, int maxlength, std::string_view splitChar);

// A field that is no number is left out.
std::vector<int> GetPlayerPrefsArrayInt(std::string_view key, std::vector<int> fallback = {});
void SetPlayerPrefsArrayInt(std::string_view key, const std::vector<int>& list);
std::vector<std::string> GetPlayerPrefsArrayString(std::string_view key);
void SetPlayerPrefsArrayString(std::string_view key, const std::vector<std::string>& list);
std::int64_t GetPlayerPrefsTimeStamp(std::string_view key, std::int64_t fallback);
void SetPlayerPrefsTimeStamp(std::string_view key, std::int64_t value);
// UTC Unix seconds, stored as a stamp. Older versions stored them as an int, cast from unsigned 32-bit seconds, which
// still reads: a negative one is a time past 2038 that wrapped.
std::int64_t GetPlayerPrefsUtcSeconds(std::string_view key, std::int64_t fallback);

// Games won in both draw modes.
int GetToalCompleteLevelCount();
// The install version without its dots: "1.7.2" gives 172.
int InstallVersionToCode();
inline constexpr int CheckedLocalSkinVersion = 172;

// Kept for this run only.
struct Transient final : Singleton<Transient> {
  bool IsFinishedNewerGuide = false;
  bool IsTotalRandomReplay = false;  // the next shuffled deal repeats the last one
};
// What the running game is, for the keys that depend on it. The game controller's `GameMode` and `PokerType` are these
// two, so foundation need not know the controller.
struct CurrentGame final : Singleton<CurrentGame> {
  GEnum::GameMode GameMode = GEnum::GameMode::Easy;  // of the current deal
  GEnum::PokerType PokerType = GEnum::PokerType::Random;
};
// Has an effect only while the deals come from a shuffled deck.
void TrySetTotalRandomReply(bool isReplay);

// A key with its default and its stored form. Every fixed key is one of these, or of the kinds below, so that its
// default and its form are stated once, here. A generic operation that wants the bare key is handed `key` by name, so
// that no read passes the default by.
template <typename Value, typename Given, Value (*Read)(std::string_view, Given),
          void (*Write)(std::string_view, Given)>
struct Property {
  Value Get() const { return Read(key, fallback); }
  void Set(Given value) const { Write(key, value); }

  std::string_view key;
  Given fallback{};
};

// A boolean stored as 1 for true.
bool GetPlayerPrefsFlag(std::string_view key, bool fallback);
void SetPlayerPrefsFlag(std::string_view key, bool value);

using IntProperty = Property<int, int, GetPlayerPrefsInt, SetPlayerPrefsInt>;
using DayIntProperty = Property<int, int, GetPlayerPrefsIntByDay, SetPlayerPrefsIntByDay>;
using BoolProperty = Property<bool, bool, GetPlayerPrefsBool, SetPlayerPrefsBool>;
using DayBoolProperty = Property<bool, bool, GetPlayerPrefsBoolByDay, SetPlayerPrefsBoolByDay>;
using FlagProperty = Property<bool, bool, GetPlayerPrefsFlag, SetPlayerPrefsFlag>;
using StringProperty = Property<std::string, std::string_view, GetPlayerPrefsString, SetPlayerPrefsString>;
using UtcSecondsProperty = Property<std::int64_t, std::int64_t, GetPlayerPrefsUtcSeconds, SetPlayerPrefsTimeStamp>;

// An int key whose use allows only [lowest, highest]. A stored value outside, which the game never writes, reads as
// the nearest bound, so that no arithmetic on it can overflow.
template <int (*Read)(std::string_view, int), void (*Write)(std::string_view, int)>
struct BoundedIntProperty {
  int Get() const { return std::clamp(Read(key, fallback), lowest, highest); }
  void Set(int value) const { Write(key, value); }

  std::string_view key;
  int fallback = 0;
  int lowest = 0;
  int highest = 0;
};
using CountProperty = BoundedIntProperty<GetPlayerPrefsInt, SetPlayerPrefsInt>;
using DayCountProperty = BoundedIntProperty<GetPlayerPrefsIntByDay, SetPlayerPrefsIntByDay>;
// The most that a count of the day holds: adding to it stays far from an int's end.
inline constexpr int MOST_COUNTED = 999'999'999;
// A balance may be a debt, but never one whose negation would not fit in an int.
inline constexpr int MOST_BALANCE = std::numeric_limits<int>::max();

// A key kept for each draw mode, which reads 0 while unset. GameMode::None stands for the mode of the running game.
struct ModeIntProperty {
  int Get(GEnum::GameMode mode = GEnum::GameMode::None) const { return GetPlayerPrefsIntByMode(key, mode); }
  void Set(int value, GEnum::GameMode mode = GEnum::GameMode::None) const { SetPlayerPrefsIntByMode(key, value, mode); }
  // Adds without passing an int's end.
  void Add(int value, GEnum::GameMode mode = GEnum::GameMode::None) const { AddPlayerPrefsIntByMode(key, value, mode); }

  std::string_view key;
};
// A "|"-joined history kept for each draw mode, empty while unset.
struct ModeHistoryProperty {
  std::string Get(GEnum::GameMode mode = GEnum::GameMode::None) const { return GetPlayerPrefsStringByMode(key, mode); }
  void Set(std::string_view value, GEnum::GameMode mode = GEnum::GameMode::None) const {
    SetPlayerPrefsStringByMode(key, value, mode);
  }
  // `entry` brings its own "|"; the last ten entries stay.
  void Append(std::string_view entry, GEnum::GameMode mode = GEnum::GameMode::None) const {
    AppendPlayerPrefsStringByMode(key, entry, mode);
  }

  std::string_view key;
};
// A ","-joined list, empty while unset.
struct IntListProperty {
  std::vector<int> Get() const { return GetPlayerPrefsArrayInt(key); }
  void Set(const std::vector<int>& list) const { SetPlayerPrefsArrayInt(key, list); }

  std::string_view key;
};
struct StringListProperty {
  std::vector<std::string> Get() const { return GetPlayerPrefsArrayString(key); }
  void Set(const std::vector<std::string>& list) const { SetPlayerPrefsArrayString(key, list); }

  std::string_view key;
};
using StampProperty = Property<std::int64_t, std::int64_t, GetPlayerPrefsTimeStamp, SetPlayerPrefsTimeStamp>;

// Keys that share a beginning and one default, each of them the beginning followed by an end that names the one, as
// "BEST_RECORD_SCORE_VALUE_Week".
template <typename Value, typename Given, Value (*Read)(std::string_view, Given),
          void (*Write)(std::string_view, Given)>
struct PropertyFamily {
  std::string Key(std::string_view end) const { return std::string(beginning).append(end); }
  Value Get(std::string_view end) const { return Read(Key(end), fallback); }
  void Set(std::string_view end, Given value) const { Write(Key(end), value); }

  std::string_view beginning;
  Given fallback{};
};
using IntFamily = PropertyFamily<int, int, GetPlayerPrefsInt, SetPlayerPrefsInt>;
using BoolFamily = PropertyFamily<bool, bool, GetPlayerPrefsBool, SetPlayerPrefsBool>;
using StringFamily = PropertyFamily<std::string, std::string_view, GetPlayerPrefsString, SetPlayerPrefsString>;

// Launch
inline constexpr IntProperty AppLaunchTimes{"AppLaunchTimes"};
inline constexpr UtcSecondsProperty FirstLaunchTime{"FirstLaunchTime"};
inline constexpr StringProperty InstallVersion{"InstallVersion", "0.0.0"};
inline constexpr StringProperty CurrentVersion{"CurrentVersion", "0.0.0"};
inline constexpr StringProperty UpdateFromVersion{"UpdateFromVersion", "0.0.0"};
inline constexpr BoolProperty IsLog2File{"IsLog2File"};

// Settings
inline constexpr IntProperty LanguageUse{"IsUsingLanguage"};
inline constexpr BoolProperty IsSoundOn{"IsSoundOn", true};
inline constexpr BoolProperty IsVibrationOn{"IsVibrationOn"};
inline constexpr BoolProperty IsNotification{"IsNotification", true};
inline constexpr BoolProperty IsIQMode{"IsIQMode"};
inline constexpr BoolProperty IsUserSettedIQMode{"IsUserSettedIQMode"};
inline constexpr BoolProperty Eureka{"Eureka"};
inline constexpr BoolProperty IsUserSettedEurekaMode{"IsUserSettedEurekaMode"};
inline constexpr FlagProperty IsRightHanded{"RightHanded", true};
inline constexpr BoolProperty IsShowMoveTime{"IsShowMoveTime", true};
inline constexpr BoolProperty IsAutoHideToolbar{"IsAutoHideToolbar", true};
inline constexpr BoolProperty IsThreeCardMode{"IsThreeCardMode", false};
inline constexpr BoolProperty IsSkipCollectAni{"IsSkipCollectAni", false};
inline constexpr BoolProperty IsAutoHint{"IsAutoHint", true};
inline constexpr IntProperty ScoreMode{"ScoreMode", static_cast<int>(GEnum::ScoreMode::Normal)};

// Wallet and play
inline constexpr CountProperty CoinCount{"CoinCount", GConstDefine::DefaultCoinCount, -MOST_BALANCE, MOST_BALANCE};
inline constexpr CountProperty MagicCount{"MagicCount", GConstDefine::DefaultMagicCount, -MOST_BALANCE, MOST_BALANCE};
inline constexpr CountProperty HintCount{"HintCount", GConstDefine::DefaultHintCount, -MOST_BALANCE, MOST_BALANCE};
inline constexpr IntProperty VegasScore{"CurVegasScore", GConstDefine::DefaultVegasScore};
inline constexpr DayIntProperty WinGameCntToday{"WinGameByDay"};
inline constexpr DayBoolProperty IsFirstVictory{"IsFirstVictory", true};

// Experience and level
inline constexpr IntProperty PlayerTotalExp{"PlayerTotalExp"};
inline constexpr IntProperty PlayerCurLevel{"PlayerCurLevel", 1};

// Lucky card
inline constexpr DayCountProperty FlipCardCountsByDay{"FlipCardCountsByDay", 0, 0, MOST_COUNTED};
inline constexpr DayBoolProperty IsOpeningFlipCard{"IsOpeningFlipCard"};
// Earned but not yet handed over, each written in the frame of its cause; the next launch settles what is left.
inline constexpr StringProperty OwedRewards{"OwedRewards"};
inline constexpr StringProperty UnsettledWin{"UnsettledWin"};
inline constexpr StringProperty UnshownFestivalWin{"UnshownFestivalWin"};

// What has been shown or agreed to
inline constexpr FlagProperty IsShowStartTutorial{"IsShowStartTutorial"};
inline constexpr FlagProperty IsShowRate{"IsShowRate"};
inline constexpr FlagProperty IsFeedbackNoMorePrompt{"IsFeedbackNoMorePrompt"};
inline constexpr FlagProperty IsAcceptPolicy{"IsAcceptPolicy"};

// Daily gift
inline constexpr IntProperty ContinueLoginDay{"ContinueLoginDay", -1};
inline constexpr IntProperty CurDailyGiftRewardIndex{"CurDailyGiftRewardIndex"};
inline constexpr UtcSecondsProperty LastDailySignTime{"LastDailySignTime", -1};
inline constexpr UtcSecondsProperty LastDailyGiftRewardTime{"LastDailyGiftRewardTimeByDay"};

// Themes
inline constexpr StringProperty CurBoardImgName{"CurBoardImgName", "bg_01"};
inline constexpr StringProperty PaidBoardImgName{"PaidBoardImgName"};
inline constexpr StringProperty CurCardImgName{"CurCardImgName", "ic_card_back01"};
inline constexpr StringProperty PaidCardImgName{"PaidCardImgName"};
inline constexpr IntProperty CurFrontImgId{"CurFrontImgId"};

// Ad value
inline constexpr UtcSecondsProperty PREF_IAA_LAST_TIME{"PREF_IAA_LAST_TIME", -1};
inline constexpr StringProperty PREF_IAA_LTV_VALUE{"PREF_IAA_LTV_VALUE"};
inline constexpr IntProperty PREF_IAA_VALUE{"pref_iaa_value"};

// Launch bookkeeping: the owned themes of an older save have been renamed.
inline constexpr BoolProperty CheckedLocalSkinData_172{"CheckedLocalSkinData_172"};

// The running game and its statistics. The statistics are kept for each draw mode.
inline constexpr BoolProperty IsThisLevelVegasCumulateMode{"IsThisLevelVegasCumulateMode"};
inline constexpr IntListProperty CompleteNewPlayerLevelId{"CompleteNewPlayerLevelId"};  // the guide's deals handed out
inline constexpr IntProperty GetTrophyNum{"GetTrophyNum"};
inline constexpr ModeIntProperty StartLevelCount{"StartLevelCount"};
inline constexpr ModeIntProperty CompleteLevelCount{"CompleteLevelCount"};
inline constexpr ModeIntProperty StataticsCompleteLevelCount{"StataticsCompleteLevelCount"};  // reset with the screen
inline constexpr ModeIntProperty FEWESTMOVES{"FEWESTMOVES"};
inline constexpr ModeIntProperty SHORTESTTIME{"SHORTESTTIME"};
inline constexpr ModeIntProperty HIGHESTSCORE{"HIGHESTSCORE"};
inline constexpr ModeIntProperty WITHOUTUNDO{"WITHOUTUNDO"};
inline constexpr ModeHistoryProperty AVERAGETIME{"AVERAGETIME"};
inline constexpr ModeHistoryProperty AVERAGESCORE{"AVERAGESCORE"};
inline constexpr StringListProperty PlayerCompleteLevelHistory{"PlayerCompleteLevelHistory"};  // the top ten

// Best records, each under its key, "_" and the period's name.
inline constexpr StampProperty BEST_RECORD_TIME_STAMP{"BEST_RECORD_TIME_STAMP"};
inline constexpr BoolProperty BEST_RECORD_VERSION_UPDATE_SYMBOL{"BEST_RECORD_VERSION_UPDATE_SYMBOL", true};
inline constexpr IntFamily BEST_RECORD_SCORE_VALUE{"BEST_RECORD_SCORE_VALUE"};
inline constexpr IntFamily BEST_RECORD_MOVES_VALUE{"BEST_RECORD_MOVES_VALUE"};
inline constexpr IntFamily BEST_RECORD_TIME_VALUE{"BEST_RECORD_TIME_VALUE"};

// Pop-ups shown once, or once a day. The first is an int, 1 once shown; any other value but 0 counts as shown too.
inline constexpr IntProperty ShowedNotificationDialogFirst{"ShowedNotificationDialogFirst"};
inline constexpr DayBoolProperty IsShowedDialogFastivalChallengeByDay{"IsShowedDialogFastivalChallengeByDay"};
inline constexpr DayBoolProperty IsShowedDialogDailyGift{"IsShowedDialogDailyGiftByDay"};

// The account, whose user id is kept under its key and the account type's name
inline constexpr StringProperty AccountToken{"AccountToken"};
inline constexpr StringFamily AccountUserId{"AccountUserId"};

// Daily gift, lucky wheel and daily challenge
inline constexpr DayBoolProperty IsNormalDailyGiftRewardByDay{"IsNormalDailyGiftRewardByDay"};
inline constexpr DayBoolProperty MoreGameClickedToday{"MoreGameClickedToday"};
inline constexpr DayCountProperty PlayerPlayDialTimesByDay{"PlayerPlayDialTimesByDay", 0, 0, MOST_COUNTED};
inline constexpr IntListProperty DailyChanllengeCompleteDate{"DailyChanllengeCompleteDate"};
inline constexpr IntListProperty DailyChanllengeCompleteDataOnTime{"DailyChanllengeCompleteDataOnTime"};

// Themes that have been looked at
inline constexpr StringListProperty ClickedBoardItems{"ClickedBoardItems"};
inline constexpr StringListProperty ClickedCardBackItems{"ClickedCardBackItems"};
inline constexpr IntListProperty ClickedCardFrontItems{"ClickedCardFrontItems"};

// The festival: its badges, and each level and section won, under its key and "_" with the ids joined by "_"
inline constexpr StringListProperty GotFastivalChallengeAchieve{"GotFastivalChallengeAchieve"};
inline constexpr BoolFamily CompleteFastivalChanllengeLevel{"CompleteFastivalChanllengeLevel"};

// Every key that is kept by day. Each is read for today only, so the keys of the days before are let go at launch.
// A key kept by day that is missing here is never let go.
inline constexpr std::array DAY_KEYS = {WinGameCntToday.key,          IsFirstVictory.key,
                                        FlipCardCountsByDay.key,      IsOpeningFlipCard.key,
                                        PlayerPlayDialTimesByDay.key, IsShowedDialogFastivalChallengeByDay.key,
                                        IsShowedDialogDailyGift.key,  IsNormalDailyGiftRewardByDay.key,
                                        MoreGameClickedToday.key};

// Deletes the by-day keys of the days before yesterday; they reach the disk with the frame's other changes, in one
// transaction. Yesterday's stay for a clock that is set back an hour or a day, and those of days after today for one
// that was set back further: the day they name reads them. Answers how many went.
int LetGoOfPastDays(const DateTime& today);

}  // namespace Contains
}  // namespace solitaire
