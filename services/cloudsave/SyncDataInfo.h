// The cloud save: all the progress that moves between devices, and its JSON form (see docs/wire-formats.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

struct SyncDataLevelUpData {
  int TotalExp = 0;
  int CurLevel = 0;
};

struct SyncDataItemData {
  int CoinCnt = 0;
  int MagicCnt = 0;
};

struct SyncDataGameData {
  struct OfMode {
    int TotalGamesCnt = 0;
    int GameWonCnt = 0;
    int FewestMoves = 0;
    int ShortestTime = 0;
    std::string AllCompleteTime;  // numbers joined by "|"
    int WithoutUndo = 0;
    int HighestScore = 0;
    std::string AllCompleteScore;  // likewise
  };

  OfMode OneCard;
  OfMode ThreeCard;
  std::vector<std::string> AllCompleteHistory;
};

struct SyncDataBoard {
  std::string CurUseBoard;
  std::string GotBoard;  // names joined by "|"
  std::vector<std::string> WasClickedBoard;
};

struct SyncDataCardFront {
  // The two skins that are collected card by card.
  static constexpr int GOLDEN_ID = 1;
  static constexpr int ROSE_ID = 8;

  int CurUseCardFront = 0;
  std::vector<std::string> GoldenFrontProgress;
  std::vector<std::string> RoseFrontProgress;
  std::string GotFrontHistory;  // "0:True|1:False|"
  std::vector<int> WasClickedCardFront;
};

struct SyncDataCardBack {
  std::string CurUseCardBack;
  std::string GotCardBack;  // names joined by "|"
  std::vector<std::string> WasClickedCardBack;
};

struct SyncDataTheme {
  SyncDataBoard Board;
  SyncDataCardFront CardFront;
  SyncDataCardBack CardBack;
};

// Date numbers.
struct SyncDataDailyChallenge {
  std::vector<int> CompleteDailyChallengeOnTime;
  std::vector<int> CompleteDailyChallenge;
};

struct SyncDataInfo {
  // Missing members keep their defaults and unknown ones are ignored. Throws when the text is no JSON object or a
  // member has the wrong type; the error never quotes the text.
  static SyncDataInfo FromJson(std::string_view text);
  std::string ToJson() const;

  SyncDataLevelUpData LevelUp;
  SyncDataItemData Items;
  SyncDataGameData Games;
  SyncDataTheme Theme;
  SyncDataDailyChallenge DailyChallenge;
  // Empty in a save from before the present themes, whose boards and backs count only by their number.
  std::string Version;
};

struct FrontOwnership {
  int id = 0;
  bool isGot = false;
};

// The entries of a GotFrontHistory in their order. Nothing when one is unreadable or a skin comes twice.
std::optional<std::vector<FrontOwnership>> GetGotCardFontTranslate(std::string_view history);

}  // namespace solitaire
