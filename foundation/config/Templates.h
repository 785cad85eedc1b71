// The rows of the design tables. Each reads its columns in file order.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

// The columns of one line. Throws when there are too few or one does not parse; further ones are ignored.
class RowReader {
 public:
  explicit RowReader(std::string_view line);

  template <typename... Fields>
  void Read(Fields&... fields) {
    (Next(fields), ...);
  }

 private:
  void Next(std::string& text);
  void Next(int& number);
  void Next(bool& flag);

  std::vector<std::string> columns_;
  std::size_t next_ = 0;
};

// The attribution token of an analytics event.
struct AnalyticTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, AndroidWord, iOSWord, vital); }

  std::string id;
  std::string AndroidWord;
  std::string iOSWord;
  bool vital = false;
};

// The same for the ad events, with the two platforms the other way round.
struct AdanalyticTemplate : AnalyticTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, iOSWord, AndroidWord, vital); }
};

struct BeatplayerTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, BeatPlayerPercent, Min, Max); }

  int id = 0;
  int BeatPlayerPercent = 0;
  int Min = 0;  // seconds of play, inclusive
  int Max = 0;
};

struct BoardskinTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, ImgName, IsDefault, EffName, IsRaffleReward, Price); }

  int id = 0;
  std::string ImgName;
  int IsDefault = 0;
  std::string EffName;  // "null" for none
  int IsRaffleReward = 0;
  int Price = 0;
};

struct BonusitemTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, ThemeName, AwardType, AwardCnt, AssetPath, Weight); }

  int id = 0;
  std::string ThemeName;
  int AwardType = 0;
  int AwardCnt = 0;
  std::string AssetPath;
  int Weight = 0;
};

struct CardbackskinTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, ImgName, IsDefault, IsRaffleReward); }

  int id = 0;
  std::string ImgName;
  int IsDefault = 0;
  int IsRaffleReward = 0;
};

struct CardfrontskinTemplate {
  void ReadData(std::string_view line) {
    RowReader(line).Read(id, IsDefault, GotByLevelUpIndex, SkinName, AssetName, ImgName, Index, LanguageKey, CoinPrice,
                         DataKey);
  }

  int id = 0;
  int IsDefault = 0;
  int GotByLevelUpIndex = 0;  // -1 for a skin that is collected card by card
  std::string SkinName;
  std::string AssetName;
  std::string ImgName;
  int Index = 0;
  std::string LanguageKey;
  int CoinPrice = 0;
  std::string DataKey;
};

struct DailychallengeTemplate {
  void ReadData(std::string_view line) { RowReader(line).Read(id, year, dayIndex, LevelId); }

  std::string id;
  int year = 0;
  int dayIndex = 0;
  int LevelId = 0;
};

// A slot of the prize wheel. The wheel shows SLOT_COUNT of them, the row of id n as its slot n, and a roll from 1 to
// TOTAL_WEIGHT lands on the slot within whose weight it falls.
struct DialTemplate {
  static constexpr int SLOT_COUNT = 5;
  static constexpr int TOTAL_WEIGHT = 100;

  void ReadData(std::string_view line) {
    RowReader(line).Read(id, AwardType, AwardCnt, AwardTypeTwo, AwardCntTwo, weight, ImgName);
  }
  static void CheckRows(const std::vector<DialTemplate>& rows);

  int id = 0;
  int AwardType = 0;
  int AwardCnt = 0;
  int AwardTypeTwo = 0;
  int AwardCntTwo = 0;
  int weight = 0;
  std::string ImgName;
};

struct LevelupTemplate {
  void ReadData(std::string_view line) {
    RowReader(line).Read(id, LevelIndex, TotalExp, NeedExp, RewardType, RewardParam, ImgName, LanguageKey);
  }

  int id = 0;
  int LevelIndex = 0;
  int TotalExp = 0;
  int NeedExp = 0;
  int RewardType = 0;
  std::string RewardParam;
  std::string ImgName;
  std::string LanguageKey;
};

struct LanguageTemplate {
  static constexpr int LANGUAGE_COUNT = 13;

  void ReadData(std::string_view line) {
    RowReader reader(line);
    reader.Read(id, des);
    for (std::string& text : texts) reader.Read(text);
  }

  std::string id;
  std::string des;
  // en, ja, ru, de, fr, pt, es, ko, it, pl, nl, cn, zh: the order of the language picker.
  std::array<std::string, LANGUAGE_COUNT> texts;
};

}  // namespace solitaire
