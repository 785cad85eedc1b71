/*
 * Checks the game's base services: stored preferences, launch records, language, object pool, log,
 * JSON, design tables, time and small helpers. The FoundationTest cases mostly start the game with
 * Launch(), steer it with text commands through Do(), and compare the typed keys in Contains with
 * the raw values in Prefs(). What is put in options has to be there before Launch(), and a restart
 * runs the start-up code again over the same store. The plain TEST cases call their subject
 * directly, and the table cases feed it text whose line numbers are part of the expected result.
 */
#include <array>
#include <ctime>
#include <fstream>
#include <functional>
#include <set>
#include <type_traits>
#include <variant>

#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/config/MobleInfoManager.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/net/Json.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"
#include "game/stats/Statistics.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Lt;
using testing::ResultOf;
using testing::ThrowsMessage;

using FoundationTest = GameTest;

// A property is read with its own default; it never stands in for its bare key, which would pass the default by.
static_assert(!std::is_convertible_v<Contains::IntProperty, std::string_view>);
static_assert(!std::is_convertible_v<Contains::BoolProperty, std::string_view>);
static_assert(!std::is_convertible_v<Contains::CountProperty, std::string_view>);
static_assert(!std::is_convertible_v<Contains::ModeIntProperty, std::string_view>);
static_assert(!std::is_convertible_v<Contains::IntFamily, std::string_view>);

TEST_F(FoundationTest, PreferencesKeepTheirStoredForms) {
  Launch();
  Contains::IsSoundOn.Set(false);
  Contains::IsRightHanded.Set(false);
  Contains::WinGameCntToday.Set(3);
  // The two flags have opposite forms: false is stored as 1 for the sound but as 0 for the right
  // hand. The default of 1 passed for RightHanded tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs().GetInt("IsSoundOn"), 1);
  EXPECT_EQ(Prefs().GetInt("RightHanded", 1), 0);
  // A count for today carries the date of the game's clock in its key, here 2026-03-10, so the
  // next day starts under a new key.
  EXPECT_EQ(Prefs().GetInt("WinGameByDay20260310"), 3);

  Contains::SetPlayerPrefsStringByMode("history", "0", GEnum::GameMode::Hard);
  // With the first "0" eleven entries are written, yet ten remain: the oldest one has dropped off
  // the front. The raw key is the name followed by the mode, historyHARD.
  for (int i = 1; i <= 10; ++i)
    Contains::AppendPlayerPrefsStringByMode("history", Format("|{0}", i), GEnum::GameMode::Hard);
  EXPECT_EQ(Prefs().GetString("historyHARD"), "1|2|3|4|5|6|7|8|9|10");

  // A part that is no number, an empty part and a number too large for an int are each passed
  // over, and the parts after them are still read.
  Prefs().SetString("list", "4,x,,99999999999,-2");
  EXPECT_THAT(Contains::GetPlayerPrefsArrayInt("list"), ElementsAre(4, -2));
}

// What an older version stored reads the same through the typed keys, and they store it in the same forms.
TEST_F(FoundationTest, TheFixedKeysKeepTheKeysAndFormsOfOlderStores) {
  Launch();
  using namespace Contains;
  using GEnum::GameMode;
  // With nothing stored each key answers with its own default, which is 5 for the hints and not 0.
  EXPECT_FALSE(CheckedLocalSkinData_172.Get());
  EXPECT_EQ(HintCount.Get(), 5);
  EXPECT_EQ(BEST_RECORD_TIME_STAMP.Get(), 0);
  EXPECT_THAT(PlayerCompleteLevelHistory.Get(), ElementsAre());

  // Each row holds a raw key, the value as stored, a reader and the text it should give. The
  // readers are functions because they must run after the loop has stored the value. Flags kept as
  // 0 read as true. The empty middle entry of ClickedBoardItems survives as "++", unlike the empty
  // part that the int list above drops.
  const std::tuple<std::string_view, std::variant<int, std::string>, std::function<std::string()>, std::string>
      stored[] = {
          {"CheckedLocalSkinData_172", 0, [] { return testing::PrintToString(CheckedLocalSkinData_172.Get()); },
           "true"},
          {"BEST_RECORD_VERSION_UPDATE_SYMBOL", 0,
           [] { return testing::PrintToString(BEST_RECORD_VERSION_UPDATE_SYMBOL.Get()); }, "true"},
          {"IsShowedDialogDailyGiftByDay20260310", 0,
           [] { return testing::PrintToString(IsShowedDialogDailyGift.Get()); }, "true"},
          {"ShowedNotificationDialogFirst", 1, [] { return std::to_string(ShowedNotificationDialogFirst.Get()); }, "1"},
          {"StartLevelCountHARD", 4, [] { return std::to_string(StartLevelCount.Get(GameMode::Hard)); }, "4"},
          {"AVERAGETIME", "60|70", [] { return AVERAGETIME.Get(GameMode::Easy); }, "60|70"},
          {"DailyChanllengeCompleteDate", "20260301,20260228",
           [] { return JoinText(DailyChanllengeCompleteDate.Get(), "+"); }, "20260301+20260228"},
          {"ClickedBoardItems", "bg_05,,bg_02", [] { return JoinText(ClickedBoardItems.Get(), "+"); }, "bg_05++bg_02"},
          {"BEST_RECORD_TIME_STAMP", "1773000000", [] { return std::to_string(BEST_RECORD_TIME_STAMP.Get()); },
           "1773000000"},
          {"BEST_RECORD_SCORE_VALUE_Week", 700, [] { return std::to_string(BEST_RECORD_SCORE_VALUE.Get("_Week")); },
           "700"},
          {"AccountUserIdFacebook", "u7", [] { return AccountUserId.Get("Facebook"); }, "u7"},
          {"CompleteFastivalChanllengeLevel_3_2_1", 0,
           [] { return testing::PrintToString(CompleteFastivalChanllengeLevel.Get("_3_2_1")); }, "true"},
      };
  for (const auto& [key, value, read, expected] : stored) {
    SCOPED_TRACE(key);
    // The type held by the variant decides whether the value goes in as an int or as text, since
    // the store is given the two through different calls.
    if (const int* number = std::get_if<int>(&value)) {
      Prefs().SetInt(key, *number);
    } else {
      Prefs().SetString(key, std::get<std::string>(value));
    }
    EXPECT_EQ(read(), expected);
  }

  // These writes build on what the loop left in the store: the level count goes from 4 to 5 and
  // "60|70" grows to "60|70|80". Easy adds nothing to the key AVERAGETIME, while Hard ends in
  // HARD.
  CheckedLocalSkinData_172.Set(false);
  IsShowedDialogDailyGift.Set(false);
  StartLevelCount.Add(1, GameMode::Hard);
  AVERAGETIME.Append("|80", GameMode::Easy);
  DailyChanllengeCompleteDate.Set({20260310, 20260309});
  BEST_RECORD_TIME_STAMP.Set(1'773'000'001);
  BEST_RECORD_SCORE_VALUE.Set("_Week", 800);
  CompleteFastivalChanllengeLevel.Set("_3_2", true);
  EXPECT_EQ(Prefs().GetInt("CheckedLocalSkinData_172"), 1);
  EXPECT_EQ(Prefs().GetInt("IsShowedDialogDailyGiftByDay20260310"), 1);
  EXPECT_EQ(Prefs().GetInt("StartLevelCountHARD"), 5);
  EXPECT_EQ(Prefs().GetString("AVERAGETIME"), "60|70|80");
  EXPECT_EQ(Prefs().GetString("DailyChanllengeCompleteDate"), "20260310,20260309");
  EXPECT_EQ(Prefs().GetString("BEST_RECORD_TIME_STAMP"), "1773000001");
  EXPECT_EQ(Prefs().GetInt("BEST_RECORD_SCORE_VALUE_Week"), 800);
  // The default is 1, the stored form of false, so a write that went missing would fail here
  // instead of passing as true.
  EXPECT_EQ(Prefs().GetInt("CompleteFastivalChanllengeLevel_3_2", 1), 0);
}

TEST_F(FoundationTest, LaunchesAndUpdatesAreRecordedAndTheDeviceStaysTheSame) {
  Launch();
  // The identifier is copied, so that the comparison after the restart is with the value of the
  // first run.
  const std::string device = MobleInfoManager::Instance().UUID;
  EXPECT_EQ(device.size(), 32);
  EXPECT_EQ(Contains::FirstLaunchTime.Get(), options.now->UnixSeconds());
  // Makes the store look as if 1.7.3 had run last. The restart finds a version other than its own
  // 1.7.6, keeps the old one in UpdateFromVersion and then records its own.
  Contains::CurrentVersion.Set("1.7.3");
  Do("restart");
  EXPECT_EQ(Contains::AppLaunchTimes.Get(), 2);
  EXPECT_EQ(Contains::UpdateFromVersion.Get(), "1.7.3");
  EXPECT_EQ(Contains::CurrentVersion.Get(), "1.7.6");
  EXPECT_EQ(MobleInfoManager::Instance().UUID, device);
}

TEST_F(FoundationTest, TheFirstLaunchTimeOutlasts2038AndAnOlderIntStillReads) {
  const DateTime first{2039, 6, 1, 9};
  options.now = first;
  Launch();
  // The stamp is about 2.19 billion, beyond the int limit of 2,147,483,647, so it is kept as
  // decimal text.
  EXPECT_EQ(Prefs().GetString("FirstLaunchTime"), std::to_string(first.UnixSeconds()));
  Do("clock 2039-06-11T10:00:00");
  // The first day counts as day one: from 1 June to 11 June is ten days on, which makes 11.
  EXPECT_EQ(Statistics::DaysPlayedText(), "Playing Solitaire for 11 days");

  // An older version cast unsigned seconds to an int, which wraps past 2038.
  const DateTime before{2026, 3, 1, 9};
  // The 2026 stamp fits an int unchanged. The 2039 stamp wraps to about -2.10 billion, and reading
  // it has to add 2^32 again to come back to 2.19 billion.
  for (const auto& [stored, read] :
       {std::pair{static_cast<int>(before.UnixSeconds()), before.UnixSeconds()},
        {static_cast<int>(static_cast<std::uint32_t>(first.UnixSeconds())), first.UnixSeconds()}}) {
    Prefs().SetInt("FirstLaunchTime", stored);
    EXPECT_EQ(Contains::FirstLaunchTime.Get(), read);
  }
  // The wrapped int from the last round is still in the store, so this start works from the older
  // form and must count the same 11 days.
  Do("restart");
  EXPECT_EQ(Statistics::DaysPlayedText(), "Playing Solitaire for 11 days");
}

// The daily gift's and the ad revenue's stamps were ints, with -1 for none; they are now kept as 64-bit text.
TEST_F(FoundationTest, TimeStampsOfTheOlderIntFormStillRead) {
  Launch();
  const std::int64_t in_2039 = DateTime{2039, 6, 1, 9}.UnixSeconds();
  // A stored -1 has to stay -1, meaning no stamp, although it is negative like a wrapped date.
  // Undoing the wrap on it as well would give 4,294,967,295, a moment in 2106.
  const std::tuple<const char*, int, std::int64_t> cases[] = {
      {"LastDailySignTime", -1, -1},
      {"LastDailySignTime", 1'773'000'000, 1'773'000'000},
      {"LastDailySignTime", static_cast<int>(static_cast<std::uint32_t>(in_2039)), in_2039},
      {"LastDailyGiftRewardTimeByDay", 1'773'000'000, 1'773'000'000},
      {"PREF_IAA_LAST_TIME", -1, -1},
  };
  const auto read = [](std::string_view key) {
    if (key == "LastDailySignTime") return Contains::LastDailySignTime.Get();
    // This raw key ends in ByDay but carries no date: it holds one stamp, not a value for each
    // day. The clean-up test below counts it among the keys that must stay.
    if (key == "LastDailyGiftRewardTimeByDay") return Contains::LastDailyGiftRewardTime.Get();
    return Contains::PREF_IAA_LAST_TIME.Get();
  };
  for (const auto& [key, stored, expected] : cases) {
    SCOPED_TRACE(key);
    Prefs().SetInt(key, stored);
    EXPECT_EQ(read(key), expected);
  }
  // A date in 2107 is past even the unsigned 32-bit range, which ends in February 2106, so it
  // comes back whole only if no step narrows it.
  const std::int64_t in_2107 = DateTime{2107, 1, 1, 9}.UnixSeconds();
  Contains::LastDailySignTime.Set(in_2107);
  EXPECT_EQ(Prefs().GetString("LastDailySignTime"), std::to_string(in_2107));
  EXPECT_EQ(Contains::LastDailySignTime.Get(), in_2107);
}

// A by-day key is read for today only. The launch lets go those of the days before yesterday, and nothing else: not
// yesterday's nor those of days to come, for a clock that is set back, nor a key that only looks like one.
TEST_F(FoundationTest, KeysOfDaysGoneAreLetGoAtLaunchAcrossAMonthsTurnAndAClockSetBack) {
  // On 1 March 2026 yesterday is 28 February, as the year is no leap year. The first two days are
  // therefore old enough to go, and the last one lies ahead of the clock.
  const std::array days = {"20160301", "20260227", "20260228", "20260301", "20260305"};
  // Each of these misses the form of a name directly followed by a real eight-digit date: no date,
  // seven digits, 30 February, a mode in between, nine digits or an underscore.
  const std::array look_alikes = {"LastDailyGiftRewardTimeByDay",
                                  "WinGameByDay",
                                  "WinGameByDay2016030",
                                  "WinGameByDay20160230",
                                  "WinGameByDayHARD20160301",
                                  "WinGameByDay201603011",
                                  "CompleteFastivalChanllengeLevel_20160301"};
  options.now = DateTime{2026, 3, 1, 9};
  // The hook fills the store before the game starts, so that the very first launch already finds
  // old keys to clear.
  options.before_start = [&] {
    for (const std::string_view name : Contains::DAY_KEYS) {
      for (const std::string_view day : days) Prefs().SetInt(std::string(name) + std::string(day), 0);
    }
    for (const std::string_view key : look_alikes) Prefs().SetInt(key, 0);
  };
  const auto kept_days = [&] {
    std::set<std::string> kept;
    for (const std::string_view name : Contains::DAY_KEYS) {
      for (const std::string_view day : days) {
        if (Prefs().HasKey(std::string(name) + std::string(day))) kept.emplace(day);
      }
    }
    return kept;
  };
  // The two checks work together. The loop proves that each name still has the expected days, and
  // the set, which gathers a day if even one name has it, proves that no name has kept another.
  const auto kept_by_every_name = [&](std::set<std::string> expected) {
    for (const std::string_view name : Contains::DAY_KEYS) {
      for (const std::string& day : expected) EXPECT_TRUE(Prefs().HasKey(std::string(name) + day)) << name << day;
    }
    EXPECT_EQ(kept_days(), expected);
    for (const std::string_view key : look_alikes) EXPECT_TRUE(Prefs().HasKey(key)) << key;
  };

  Launch();
  // The hook is cleared in the test's options and in the pilot's. Left in place, it would fill the
  // store again at the restart and bring back the days that had gone.
  options.before_start = pilot().Options().before_start = nullptr;
  kept_by_every_name({"20260228", "20260301", "20260305"});
  Contains::WinGameCntToday.Set(2);
  Do("restart");  // what went has reached the disk
  kept_by_every_name({"20260228", "20260301", "20260305"});
  EXPECT_EQ(Contains::WinGameCntToday.Get(), 2);

  // With the clock on 20 February the remaining days all lie in the future, and none of them may
  // go.
  Do("clock 2026-02-20T09:00:00");
  Do("restart");
  kept_by_every_name({"20260228", "20260301", "20260305"});

  // Half an hour into 6 March, 5 March is already yesterday and stays, while 28 February and 1
  // March go. The calendar date decides, not the hours that have passed.
  Do("clock 2026-03-06T00:30:00");
  Do("restart");
  kept_by_every_name({"20260305"});
}

TEST_F(FoundationTest, OnlyTheFirstLaunchAsksForAMissingNotificationPermission) {
  int requests = 0;
  options.before_start = [&] {
    const JavaRef helper = Java().New("com.dunmorrow.ruvosdk.ObrinHelper");
    // The permission is reported as missing however often it is asked for, so a single request
    // means that the restart held back, not that the permission had been given.
    helper->Define("HaveNotificatoinLimits", [](const JavaArguments&) { return false; });
    helper->Define("RequestNotificationPermission", [&](const JavaArguments&) { ++requests; });
  };
  Launch();
  Do("restart");
  EXPECT_EQ(requests, 1);
}

TEST_F(FoundationTest, AStoredLanguageIsUsedAndAMissingTextShowsItsKey) {
  Launch();
  Do("pref IsUsingLanguage 3");
  // The number is written straight to the store, and the restart makes the game take its language
  // from there.
  Do("restart");
  EXPECT_EQ(Localize(GLanguageKey::COMMON_YES), "Ja");
  EXPECT_EQ(Localize("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(FoundationTest, APoolGrowsAndNeverHandsOutAnObjectTwice) {
  Launch();
  ObjectPoolManager& pools = ObjectPoolManager::Instance();
  int built = 0;
  pools.InitPool("PlainPicture", "pool", 2, PoolInflationType::DOUBLE, [&](const Node&) { ++built; });
  const Node first = pools.GetObjectFromPool("pool");
  pools.ReturnObjectToPool(first);
  // The second return of the same object must do nothing. If it put the object in the pool twice,
  // two of the takes below would give the same item and the set would hold fewer than three.
  pools.ReturnObjectToPool(first);
  std::set<QQuickItem*> taken;
  for (int i = 0; i < 3; ++i) taken.insert(pools.GetObjectFromPool("pool").Item());
  EXPECT_EQ(taken.size(), 3);
  // Three objects are out of a pool that began with two, but six were built: when the pool runs
  // dry it grows by a batch and keeps spares.
  EXPECT_EQ(built, 6);
  EXPECT_FALSE(pools.GetObjectFromPool("no pool"));
}

TEST_F(FoundationTest, TheLoggerNamesItsCallerAndSurvivesABadPattern) {
  // The braces inside an argument are plain text and are not filled in again. The next call asks
  // for argument 1 when the single one given is number 0, and the logger reports the pattern and
  // its arguments instead of throwing.
  RuvoLog::Log(Owner(), "Tag", "{0} of {1}", 1, "{two}");
  RuvoLog::StaticLog("", "{1}", "x");
  EXPECT_EQ(Logged(),
            "[Ruvo-Obrin] [Tag] [Owner] 1 of {two}\n"
            "Format exception while logging message { [Ruvo-Obrin] {1} } with arguments { x }\n");
}

TEST_F(FoundationTest, DictionariesKeepThePairsThatCanBeRead) {
  // Reading stops at the key that is no int: the pair before it is kept, and the sound pair "8"
  // after it is lost as well.
  EXPECT_THAT(JsonUtlis::JsonToDic<int>(R"({"7":"a","x":"b","8":"c"})"), ElementsAre(std::pair(7, "a")));
  EXPECT_THAT(Logged(), HasSubstr("@JsonUtlis parse json error !@"));
  // Keys and values are matched by position, so the third key, which has no value, falls away. The
  // order stays b, a and is not sorted.
  EXPECT_EQ(Serialization::FromJson(R"({"keys":["b","a","c"],"values":["1","2"]})").ToJson(),
            R"({"keys":["b","a"],"values":["1","2"]})");
}

TEST(DesignTable, SkipsHeadersAndCommentsAndNamesTheLineOfAFault) {
  const std::string head = "a\r\nb\r\nc\r\n// note\r\n|x\r\n\r\n007|1|2|3|extra\r\n";
  DesignTable<BeatplayerTemplate> table;
  table.Parse("t", head + "2|0|0|9\r\n");
  EXPECT_EQ(table.Rows().size(), 2);
  EXPECT_EQ(table.Find("7")->Max, 3);

  for (const std::string& row :
       std::vector<std::string>{"7|1|2|3", "8|1|2", "8|x|2|3", "8|" + std::string(100'000, 'x') + "|2|3"}) {
    EXPECT_THAT([&] { DesignTable<BeatplayerTemplate>().Parse("t.txt", head + row + "\r\n"); },
                ThrowsMessage<std::runtime_error>(AllOf(
                    HasSubstr("t.txt:8: "), ResultOf([](const std::string& text) { return text.size(); }, Lt(100)))));
  }
}

TEST(DesignTable, KeepsTheLastCharacterAndRefusesALoneLineEnd) {
  const std::string head = "a\r\nb\r\nc\r\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      // the text after the header lines, and the fault's place or the last row's Max
      {"1|0|0|359999", "359999"},
      {"1|0|0|359999\r\n", "359999"},
      {"1|0|0|359999\r\n\r\n", "359999"},
      {"1|0|0|5\r\n2|0|0|359999", "359999"},
      {"1|0|0|5\n2|0|0|6\r\n", "t.txt:4: "},
      {"1|0|0|5\r\n2|0|0|6\n", "t.txt:5: "},
      {"1|0|0|5\r\n2|0|0|6\r", "t.txt:5: "},
      {"1|0|0|5\r\r\n2|0|0|6\r\n", "t.txt:4: "},
      {"1|0|0|5\r\n\r\r\n", "t.txt:5: "},
      {"// a\rnote\r\n1|0|0|5\r\n", "t.txt:4: "},
  };
  for (const auto& [rows, expected] : cases) {
    SCOPED_TRACE(testing::PrintToString(rows));
    DesignTable<BeatplayerTemplate> table;
    // The expected text also picks the check: one that begins with the file's name is a fault,
    // another is the Max of the last row.
    if (expected.starts_with("t.txt")) {
      EXPECT_THAT([&] { table.Parse("t.txt", head + rows); },
                  ThrowsMessage<std::runtime_error>(HasSubstr(expected + "the line does not end in CRLF")));
    } else {
      table.Parse("t.txt", head + rows);
      EXPECT_EQ(std::to_string(table.Rows().back().Max), expected);
    }
  }
  // The header lines are not read as rows, but their line ends are held to the same rule.
  EXPECT_THAT([] { DesignTable<BeatplayerTemplate>().Parse("t.txt", "a\nb\nc\n1|0|0|5\n"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("t.txt:1: ")));
}

TEST(DesignTable, AnEmptyTableOrAWheelThatTheCodeCannotTurnIsRefusedAtLoad) {
  const std::string head = "a\r\nb\r\nc\r\n";
  // The sixth field is the weight. The sound wheel has ids 0 to 4 and weights 40 + 20 + 20 + 10 +
  // 10 = 100.
  const auto slot = [](int id, int weight) { return Format("{0}|0|100|-1|0|{1}|coins\r\n", id, weight); };
  const std::string wheel = slot(0, 40) + slot(1, 20) + slot(2, 20) + slot(3, 10) + slot(4, 10);
  DesignTable<DialTemplate> sound;
  sound.Parse("Dial.txt", head + wheel);
  EXPECT_EQ(sound.Rows().size(), DialTemplate::SLOT_COUNT);

  // Most rows break one rule and keep the others, so that the message shows which check spoke. Two
  // slots of 60 and 40 still add up to 100, and so does the wheel with a sixth slot of weight 0.
  // The last case sums to 100 too, but only through a weight of -40, which is refused.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "the table holds no rows"},
      {"// all gone\r\n", "the table holds no rows"},
      {slot(0, 60) + slot(1, 40), "there are 2 rows"},
      {wheel + slot(5, 0), "there are 6 rows"},
      {slot(0, 40) + slot(1, 20) + slot(3, 20) + slot(2, 10) + slot(4, 10), "in order"},
      {slot(0, 40) + slot(1, 20) + slot(2, 20) + slot(3, 10) + slot(4, 9), "add up to 100"},
      {slot(0, 140) + slot(1, -40) + slot(2, 0) + slot(3, 0) + slot(4, 0), "add up to 100"},
  };
  for (const auto& [rows, expected] : cases) {
    SCOPED_TRACE(rows);
    EXPECT_THAT([&] { DesignTable<DialTemplate>().Parse("Dial.txt", head + rows); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Dial.txt: "), HasSubstr(expected))));
  }
}

// The tables are read beside the first frame; a fault in one still stops whoever looks, every time, with its place.
TEST(TemplateManager, AFaultInATableReachesEveryLookWithItsFileAndLine) {
  Pilot::StartQt();
  const TemporaryFolder assets;
  const TemporaryFolder data;
  // The fault goes into a copy of the tables, so the real assets stay as they are for the other
  // tests.
  std::filesystem::copy(AssetFolder() / "Template", assets.Path() / "Template");
  const std::filesystem::path levels = assets.Path() / "Template/LevelupTemplate.txt";
  const std::string text = *Files::Read(levels);
  // Each inner search steps over one CRLF, which passes the three header lines. The row found
  // there is appended to the end of the file, so its id occurs twice.
  const std::size_t first_row = text.find("\r\n", text.find("\r\n", text.find("\r\n") + 2) + 2) + 2;
  std::ofstream(levels, std::ios::app) << text.substr(first_row, text.find("\r\n", first_row) + 2 - first_row);

  const Engine engine({.asset_folder = assets.Path(), .data_folder = data.Path(), .headless = true});
  TemplateManager::Instance().Init();
  // The wheel's own table is sound, yet asking for it reports the fault in the level table. The
  // second look must throw as well, so the first may not use the error up.
  for (int look = 0; look < 2; ++look) {
    EXPECT_THAT(
        [] { TemplateManager::Instance().GetDialTemplate(); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("LevelupTemplate.txt:"), HasSubstr("is used twice"))));
  }
}

TEST(TimeTool, UnixSecondsAreTrueInSummer) {
  // The zone is one hour ahead of UTC in winter and two in summer. Noon on 1 July is therefore
  // 10:00 UTC, or 1,782,900,000; with the winter offset it would come out 3,600 seconds later.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  const DateTime summer_noon{2026, 7, 1, 12};
  EXPECT_EQ(TimeTool::GetUtcSecond(summer_noon), 1'782'900'000U);
  EXPECT_EQ(TimeTool::GetDatetimeFromUtcsecond(1'782'900'000), summer_noon);
  // The zone belongs to the whole process, so it is taken out again for the tests that follow, and
  // tzset makes the C library notice.
  unsetenv("TZ");
  tzset();
}

TEST(Shuffle, FavoursNoOrder) {
  RandomSource random(1);
  std::map<std::string, int> counts;
  for (int i = 0; i < 60'000; ++i) {
    // Each round starts from "abc" again. Shuffling the last result further would even out a bias
    // and hide it.
    std::string items = "abc";
    random.Shuffle(items);
    ++counts[items];
  }
  EXPECT_EQ(counts.size(), 6);
  // Swapping with any position instead would give 8,889 and 11,111.
  for (const auto& [order, count] : counts) EXPECT_NEAR(count, 10'000, 400) << order;
}

TEST(Util, ShortCountsAndAddresses) {
  // Short forms begin at 10,000 and are cut, not rounded: 999,999 is 999K and does not become 1M.
  for (const auto& [count, text] :
       std::map<int, std::string>{{-5, "-5"}, {9999, "9999"}, {10'000, "10K"}, {999'999, "999K"}, {1'000'000, "1M"}}) {
    EXPECT_EQ(TextTool::GetShowText(count), text);
  }
  EXPECT_TRUE(Util::IsEmail(" first.last@mail.example.org "));
  // An ending of one letter or of seven is refused, and an address of 100,000 characters has to
  // come back with a plain no.
  for (const std::string& address :
       {std::string("a@b.c"), std::string("a@b.toolong"), "a@" + std::string(100'000, 'a')}) {
    EXPECT_FALSE(Util::IsEmail(address));
  }
}

}  // namespace
}  // namespace solitaire
