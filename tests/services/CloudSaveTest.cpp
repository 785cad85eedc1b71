/*
 * Plays the cloud save flow through the game's own panels, from sign-in to upload, download,
 * sign-out and account deletion, and checks the requests that reach the server, the stored
 * preferences and the dialogs that the player sees. One state is written down twice, as
 * preferences in PROGRESS and as the JSON text SAVE, so a test can start from either form and
 * expect the other. SaveWith changes a single place in that text to make a save worth refusing or
 * accepting. The fixture drives the panels and owns a scripted server, whose replies have to be
 * set before the sign-in that asks for them.
 */
#include "app/Application.h"
#include "engine/native/SystemShell.h"
#include "engine/net/HttpTransport.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/events/GEvent.h"
#include "platform/sdk/LocalSignIn.h"
#include "platform/server/Form.h"
#include "platform/server/LocalServer.h"
#include "progression/levels/LevelUpManager.h"
#include "services/account/LoginManager.h"
#include "services/cloudsave/SyncDataManager.h"
#include "services/cloudsave/SyncDataNetWorkTool.h"
#include "services/cloudsave/SyncProcessManager.h"
#include "tests/services/ServicesTest.h"

namespace solitaire {
namespace {

using testing::HasSubstr;
using Outcome = platform::LocalProfile::Outcome;

// A well-formed reply that says no, which is a different case from an unreadable reply or none.
constexpr const char* REFUSED = R"({"result":false,"message":"no"})";

// Some progress in every preference that a save carries, and the save that it makes.
const std::map<std::string, PreferenceStore::Value> PROGRESS = {
    {"PlayerTotalExp", 1200},
    {"PlayerCurLevel", 3},
    {"CoinCount", 9001},
    {"MagicCount", 7},
    {"StartLevelCount", 31},
    {"StataticsCompleteLevelCount", 12},
    {"FEWESTMOVES", 13},
    {"SHORTESTTIME", 14},
    {"AVERAGETIME", "15|16"},
    {"WITHOUTUNDO", 7},
    {"HIGHESTSCORE", 18},
    {"AVERAGESCORE", "19"},
    {"StartLevelCountHARD", 41},
    {"StataticsCompleteLevelCountHARD", 22},
    {"FEWESTMOVESHARD", 23},
    {"SHORTESTTIMEHARD", 24},
    {"AVERAGETIMEHARD", "25"},
    {"WITHOUTUNDOHARD", 20},
    {"HIGHESTSCOREHARD", 28},
    {"AVERAGESCOREHARD", "29|30"},
    {"PlayerCompleteLevelHistory", "900-1773000000,800-1773000001"},
    {"CurBoardImgName", "bg_05"},
    {"PaidBoardImgName", "bg_05|bg_09"},
    {"ClickedBoardItems", "bg_05"},
    {"CurFrontImgId", 2},
    {"CardFrontGoldenProgress", "A_Hearts,10_Spade"},
    {"CardFrontRoseProgress", "K_Clubs"},
    {"CardFrontIllustration", 0},
    {"ClickedCardFrontItems", "2"},
    {"CurCardImgName", "ic_card_back06"},
    {"PaidCardImgName", "ic_card_back06"},
    {"ClickedCardBackItems", "ic_card_back06"},
    {"DailyChanllengeCompleteDataOnTime", "20260301"},
    {"DailyChanllengeCompleteDate", "20260301,20260228"},
};
// The upload is compared with this as text, so the order of the members matters as much as their
// values. Keys ending in HARD fill the ThreeCard members. Comma lists such as
// "900-1773000000,800-1773000001" become arrays, while lists joined with "|" stay strings. A
// change to PROGRESS needs the matching change here.
constexpr std::string_view SAVE =
    R"({"SyncDataLevelUpDatade":{"TotalExp":1200,"CurLevel":3},"SyncDataItemData":{"CoinCnt":9001,"MagicCnt":7},)"
    R"("SyncDataGameData":{"TotalGamesCnt":31,"GameWonCnt":12,"FewestMoves":13,"ShortestTime":14,)"
    R"("AllCompleteTime":"15|16","WithoutUndo":7,"HighestScore":18,"AllCompleteScore":"19",)"
    R"("ThreeCardTotalGamesCnt":41,"ThreeCardGameWonCnt":22,"ThreeCardFewestMoves":23,"ThreeCardShortestTime":24,)"
    R"("ThreeCardAllCompleteTime":"25","ThreeCardWithoutUndo":20,"ThreeCardHightestScore":28,)"
    R"("ThreeCardAllCompleteScore":"29|30","AllCompleteHistory":["900-1773000000","800-1773000001"]},)"
    R"("SyncDataTheme":{"SyncDataBoard":{"CurUseBoard":"bg_05","GotBoard":"bg_05|bg_09","WasClickedBoard":["bg_05"]},)"
    R"("SyncDataCardFront":{"CurUseCardFront":2,"GoldenFrontProgress":["A_Hearts","10_Spade"],)"
    R"("RoseFrontProgress":["K_Clubs"],)"
    R"("GotFrontHistory":"0:False|1:False|2:True|3:False|4:False|5:False|6:False|7:False|8:False|",)"
    R"("WasClickedCardFront":[2]},"SyncDataCardBack":{"CurUseCardBack":"ic_card_back06",)"
    R"("GotCardBack":"ic_card_back06","WasClickedCardBack":["ic_card_back06"]}},)"
    R"("SyncDataDailyChallenge":{"CompleteDailyChallengeOnTime":[20260301],)"
    R"("CompleteDailyChallenge":[20260301,20260228]},"Version":"1.7.6"})";

// The path is a JSON pointer, so a last part such as "/1" replaces the second element of an array
// and leaves the first. Passing nullptr sets the member to null and does not remove it; a test
// that needs a member gone erases it itself. SAVE is parsed afresh on each call, so changes do not
// add up.
std::string SaveWith(const std::string& path, const Json& value) {
  Json save = Json::parse(SAVE);
  save[Json::json_pointer(path)] = value;
  return save.dump();
}

class CloudSaveTest : public ServicesTest {
 protected:
  static SyncDataManager& Data() { return SyncDataManager::Instance(); }
  static platform::LocalProfile& Profile() { return Instances().Get<platform::LocalProfile>(); }

  // Writes to the preferences directly and plays no game, so it needs a launched game, and the
  // launch must use the data folder that the test goes on with.
  static void MakeProgress() {
    for (const auto& [key, value] : PROGRESS) {
      // Index 0 of the variant is int and index 2 is the string. A value of the type in between
      // would make std::get<2> throw, so PROGRESS may hold ints and strings and nothing else.
      value.index() == 0 ? Prefs().SetInt(key, std::get<int>(value)) : Prefs().SetString(key, std::get<2>(value));
    }
  }

  void Serve(std::string_view save) {
    // The save travels as a string inside the reply, JSON text within JSON. That is why even "not
    // json" can be served in a reply that is itself sound: the fault then lies in the save and not
    // in the transport.
    server.Answer("/api/v1/getData", Json{{"result", true}, {"game_data", save}}.dump());
  }

  // Returns right after the tap, without waiting for the outcome. The caller waits for the panel
  // that it expects, be it the migration panel or a failure.
  void SignIn() {
    Open("PanelPopSignedIn");
    Tap("PanelPopSignedIn/BtnSignWithFb");
  }

  // Confirms "Upload" or "Download" and answers the title of the result.
  std::string Transfer(const std::string& direction) {
    // This panel marks the end of a successful sign-in and fetch, so Transfer must follow SignIn
    // or another start of the sync.
    WaitFor("PanelPopDataMigration");
    // The direction completes the button's name: "Upload" taps BtnBaseUpload. Another word would
    // name no button of this panel.
    Tap("PanelPopDataMigration/BtnBase" + direction);
    Tap("PanelPopUploadDownload/BtnBaseConfirm");
    WaitFor("PanelPopSuccessFailed");
    // By the time the result shows, the dialogs that led to it must be closed, or the player would
    // find them again beneath it.
    for (const char* panel : {"PanelPopDataMigration", "PanelPopUploadDownload", "PanelPopDataSync"}) {
      EXPECT_FALSE(IsOpen(panel)) << panel;
    }
    // Read before the tap on BtnOk, while the result panel is still open.
    const std::string title = TextOf("TextTitle");
    Tap("PanelPopSuccessFailed/BtnOk");
    return title;
  }

  // For a flow that ends before the migration panel. It taps the dialog away as well, so that a
  // loop can sign in again from the same screen.
  void ExpectFailureDialog() {
    WaitFor("PanelPopNoNetwork");
    EXPECT_FALSE(IsOpen("PanelPopDataSync"));
    EXPECT_FALSE(IsOpen("PanelPopDataMigration"));
    Tap("PanelPopNoNetwork/BtnOk");
  }

  // As a member it outlives the test body. A server that is local to a test goes earlier, and such
  // a test has to quit the game first.
  ScriptedServer server;
};

// Two data folders stand for two devices, and one server shared by both launches carries the save
// across.
TEST_F(CloudSaveTest, ASecondDeviceDownloadsWhatTheFirstUploaded) {
  Pilot::StartQt();  // for AssetFolder
  const TemporaryFolder hosted;
  // The server's clock stands still at 1773133200, which is 09:00 UTC on 10 March 2026, later than
  // the dates and times in PROGRESS.
  const platform::LocalServer shared({hosted.Path(), AssetFolder(), SIGNING_KEY, [] { return 1773133200; }});
  options.settings.server = shared.Url();
  LaunchToTable();
  MakeProgress();
  SignIn();
  EXPECT_EQ(Transfer("Upload"), "All Done");
  Quit();

  // A new folder means empty preferences, so whatever the panel shows next can only have come from
  // the server.
  options.settings.data_dir = data.Path() / "second";
  LaunchToTable();
  SignIn();
  WaitFor("PanelPopDataMigration");
  EXPECT_EQ(TextOf("TxtCoinsValue"), "x9001");
  EXPECT_EQ(TextOf("TxtLevelValue"), "3");
  // The sum is 222. In PROGRESS there are two paid boards, one paid card back, and two cards of
  // one front and one of another, which gives the 2, the 1 and the final 2 + 1; a complete front
  // counts as its 52 cards.
  EXPECT_EQ(TextOf("TxtThemeValue"), "x" + std::to_string((4 + 2) + (4 + 1) + (3 + 1) * 52 + 2 + 1));
  EXPECT_EQ(Transfer("Download"), "All Done");
  Quit();

  // A further launch in the same folder shows that the download was stored and not just held in
  // memory.
  Launch();
  // The comparison covers the type too, so a number stored as a string fails. A key that is absent
  // makes at() throw, which also fails the test.
  for (const auto& [key, value] : PROGRESS) EXPECT_EQ(Prefs().All().at(key), value) << key;
  Quit();  // before its server goes
}

TEST_F(CloudSaveTest, RequestsAreSignedInFieldOrderAndLeaveNoSecretInTheLog) {
  options.settings.dev = true;
  StartWith(server);
  MakeProgress();
  // The name has a letter outside ASCII and a plus sign, so that its form in the body,
  // Zo%C3%AB%2B1, differs from the text that is signed, Zo?+1. With a plain name the two would be
  // equal and a mix-up would go unnoticed.
  Profile().user_id = "Zoë+1";
  SignIn();
  Transfer("Upload");
  Open("PanelPopDeleteAccount");
  Tap("PanelPopDeleteAccount/BtnYes");

  const std::string registration = server.RequestsTo("/api/v1/register").at(0).body;
  // Of these fields the country alone may be empty, since a locale without a known region has no
  // country name.
  EXPECT_THAT(registration, testing::MatchesRegex("os=Android&model=[^&]+&country=[^&]*&os_version=[^&]+&"
                                                  "package_name=com.example.solitaire&md5=[0-9a-f]{32}"));
  const platform::Form form(registration);
  EXPECT_EQ(form["country"], SystemShell::CountryName(SystemShell::Locale()));
  // The signed text is the values in the order of the fields, with neither names nor separators.
  // Moving a field in the body therefore changes the digest as well.
  EXPECT_EQ(form["md5"],
            Signature("Android" + form["model"] + form["country"] + form["os_version"] + "com.example.solitaire"));

  const std::string token = "secret-token";
  const std::string save(SAVE);
  // What follows the token in each body. The md5 comes last and covers the token and the values
  // before it; getData and logOff have no further values and sign the token alone. The save goes
  // through HttpBody::Form because its quotes and braces need escaping, yet it is signed
  // unescaped.
  const std::map<std::string, std::string> bodies = {
      {"bind", "&account_id=Zo%C3%AB%2B1&account_type=Facebook&md5=" + Signature(token + "Zo?+1Facebook")},
      {"getData", "&md5=" + Signature(token)},
      {"reportData", "&account_id=Zo%C3%AB%2B1&" + HttpBody::Form({{"game_data", save}}).bytes +
                         "&md5=" + Signature(token + "Zo?+1" + save)},
      {"logOff", "&md5=" + Signature(token)},
  };
  for (const auto& [name, rest] : bodies) {
    const auto [body, headers] = server.RequestsTo("/api/v1/" + name).at(0);
    EXPECT_EQ(body, "token=" + token + rest);
    // For bind the body alone is compared; the checks of the headers below are for the other three
    // requests.
    if (name == "bind") continue;
    EXPECT_EQ(headers.at("UID"), token);
    // Some time passes between the request and this line, hence the margin of ten seconds.
    EXPECT_NEAR(std::stod(headers.at("TIMESTAMP")), static_cast<double>(Clock().UnixSeconds()), 10);
    // The signature covers the timestamp as it was sent, so the expected value is built from the
    // header and not from the clock, which has moved on.
    EXPECT_EQ(headers.at("RANDKEY"), Signature(token + headers.at("TIMESTAMP")));
  }
  // CoinCnt is a member name of the save and not a preference key, so finding it would mean that a
  // save's text had been written out.
  ExpectWrittenNowhere({token, SIGNING_KEY, "CoinCnt"});
}

// The digests were worked out once with md5sum, for the signing key 0123456789abcdef.
TEST_F(CloudSaveTest, SignaturesAreTheDigestsWorkedOutBeforehand) {
  // The test above computes its digests with the Signature helper, so an error common to helper
  // and game would pass there. Here the digests are constants.
  StartWith(server);
  // Deleting before any sign-in gives a request without a token: the field and the UID header are
  // both sent, but empty.
  Open("PanelPopDeleteAccount");
  Tap("PanelPopDeleteAccount/BtnYes");
  const auto log_off = server.RequestsTo("/api/v1/logOff").at(0);
  EXPECT_EQ(log_off.body, "token=&md5=4032af8d61035123906e58e067140cc5") << "no token yet: the key alone is signed";
  EXPECT_EQ(log_off.headers.at("UID"), "");

  Profile().user_id = "Zoë+1";
  SignIn();
  WaitFor("PanelPopDataMigration");
  EXPECT_EQ(server.RequestsTo("/api/v1/bind").at(0).body,
            "token=secret-token&account_id=Zo%C3%AB%2B1&account_type=Facebook&md5=f23a5601e3f536d1c4253c8a55970436");
  EXPECT_EQ(server.RequestsTo("/api/v1/getData").at(0).body, "token=secret-token&md5=30a15b0b8ebd44f0e912f0320165dba3");

  // With the wall clock set, the timestamp and the key derived from it become constants that can
  // be compared exactly.
  Clock().SetWallClock(DateTime::FromUnixSeconds(1773133200));
  EXPECT_EQ(SyncDataNetWorkTool::GetRequestHeader(), (HttpFields{{"UID", "secret-token"},
                                                                 {"TIMESTAMP", "1773133200"},
                                                                 {"RANDKEY", "fce09455a972ec387ebfc416a70c93ed"}}));
}

TEST(SystemShell, TheRegionIsItsEnglishNameOrNothing) {
  // The last four have no region that can be named and give an empty string, not an error.
  // Registration then sends an empty country.
  const std::pair<std::string, std::string> cases[] = {
      {"de_DE", "Germany"},
      {"pt_BR", "Brazil"},
      {"en_GB", "United Kingdom"},
      {"zh_TW", "Taiwan"},
      {"C", ""},
      {"POSIX", ""},
      {"", ""},
      {"xx", ""},
  };
  for (const auto& [locale, region] : cases) EXPECT_EQ(SystemShell::CountryName(locale), region) << locale;
}

TEST_F(CloudSaveTest, ABadSaveChangesNothing) {
  const std::string front = "/SyncDataTheme/SyncDataCardFront/";
  // These break a type, a range or a format. 4'294'967'297 is 2^32 + 1 and would turn into 1 if
  // cut to 32 bits. Levels 0 and 205 do not fit 1200 experience, nor does 5 experience fit level
  // 3. The history entry "900" lacks its time, front 9 is one past the last, 8, "1:True|1:False|"
  // names a front twice, A_Hearts repeats the card before it, and 20260230 would be 30 February.
  const std::string bad_saves[] = {
      "not json",
      "[]",
      SaveWith("/SyncDataItemData", 5),
      SaveWith("/SyncDataItemData/CoinCnt", "many"),
      SaveWith("/SyncDataItemData/CoinCnt", 4'294'967'297),
      SaveWith("/SyncDataItemData/MagicCnt", -1),
      SaveWith("/SyncDataLevelUpDatade/CurLevel", 0),
      SaveWith("/SyncDataLevelUpDatade/CurLevel", 205),
      SaveWith("/SyncDataLevelUpDatade", {{"TotalExp", 5}, {"CurLevel", 3}}),
      SaveWith("/SyncDataGameData/ThreeCardAllCompleteTime", "1|x"),
      SaveWith("/SyncDataGameData/AllCompleteHistory/1", "900"),
      SaveWith("/SyncDataTheme/SyncDataBoard/CurUseBoard", "bg_99"),
      SaveWith("/SyncDataTheme/SyncDataCardBack/GotCardBack", "ic_card_back06|nothing"),
      SaveWith(front + "CurUseCardFront", 9),
      SaveWith(front + "GotFrontHistory", "0:True|9:True|"),
      SaveWith(front + "GotFrontHistory", "1:True|1:False|"),
      SaveWith(front + "GotFrontHistory", "1:maybe|"),
      SaveWith(front + "GoldenFrontProgress/1", "A_Hearts"),
      SaveWith(front + "RoseFrontProgress/0", "Joker"),
      SaveWith("/SyncDataDailyChallenge/CompleteDailyChallenge/1", 20260230),
  };
  StartWith(server);
  // One snapshot serves the whole loop: a save that was applied even in part would show in the
  // comparison at the end.
  const std::string before = Data().GetLocalSyncData().ToJson();
  for (const std::string& save : bad_saves) {
    SCOPED_TRACE(save);
    Serve(save);
    SignIn();
    ExpectFailureDialog();
  }

  // Here the save bypasses the server and the panels. FromJson accepts the string as it stands,
  // and it is SetLocalData that turns down the "x" and reports false.
  EXPECT_FALSE(Data().SetLocalData(SyncDataInfo::FromJson(SaveWith(front + "GotFrontHistory", "0:True|x:True|"))));
  EXPECT_EQ(Data().GetLocalSyncData().ToJson(), before);
}

// Saves that are sound JSON but could not come from a real game: each is refused whole, in words of its own.
TEST_F(CloudSaveTest, ASaveThatNoGameMakesIsRefusedAndThePlayerIsToldSo) {
  const std::string front = "/SyncDataTheme/SyncDataCardFront/";
  // Two saves lack a whole section. They differ from the empty save "{}", which another test
  // downloads as a new player.
  Json without_statistics = Json::parse(SAVE);
  without_statistics.erase("SyncDataGameData");
  Json without_boards = Json::parse(SAVE);
  without_boards["SyncDataTheme"].erase("SyncDataBoard");
  // These contradict themselves. Board bg_07, back 07 and front 3 are in use but not owned; 32
  // wins exceed 31 games, 23 wins without undo exceed 22 wins, and 13 times exceed 12 wins. Other
  // saves have dates far ahead, too early or repeated; 4102444800 is the start of 2100. Ten
  // clicked fronts are more than the nine that exist. At 17 characters an entry, 200'000 history
  // entries make about 3.4 MB and 600'000 about 10 MB.
  const std::string saves[] = {
      SaveWith("/SyncDataTheme/SyncDataBoard/CurUseBoard", "bg_07"),
      SaveWith("/SyncDataTheme/SyncDataCardBack/CurUseCardBack", "ic_card_back07"),
      SaveWith(front + "CurUseCardFront", 3),
      without_statistics.dump(),
      without_boards.dump(),
      SaveWith("/SyncDataGameData/GameWonCnt", 32),
      SaveWith("/SyncDataGameData/ThreeCardWithoutUndo", 23),
      SaveWith("/SyncDataGameData/AllCompleteTime", "1|2|3|4|5|6|7|8|9|10|11|12|13"),
      SaveWith("/SyncDataDailyChallenge/CompleteDailyChallenge/0", 20990301),
      SaveWith("/SyncDataDailyChallenge/CompleteDailyChallengeOnTime", {20260301, 20260301}),
      SaveWith("/SyncDataDailyChallenge/CompleteDailyChallenge/0", 20191231),
      SaveWith("/SyncDataGameData/AllCompleteHistory/0", "900-4102444800"),
      SaveWith("/SyncDataGameData/AllCompleteHistory", std::vector<std::string>(11, "900-1773000000")),
      SaveWith("/SyncDataGameData/AllCompleteHistory", std::vector<std::string>(200'000, "900-1773000000")),
      // past the download's limit, so that it never arrives whole
      SaveWith("/SyncDataGameData/AllCompleteHistory", std::vector<std::string>(600'000, "900-1773000000")),
      SaveWith("/SyncDataTheme/SyncDataBoard/WasClickedBoard", {"bg_05", "bg_05"}),
      SaveWith(front + "WasClickedCardFront", std::vector<int>(10, 2)),
  };
  StartWith(server);
  const std::string before = Data().GetLocalSyncData().ToJson();
  for (const std::string& save : saves) {
    // Cut short because some of these saves run to megabytes, which would flood the output of a
    // failure.
    SCOPED_TRACE(save.substr(0, 300));
    Serve(save);
    SignIn();
    WaitFor("PanelPopNoNetwork");
    // The panel is the one that also reports a lost connection, so the title and text are what
    // tell the player the difference. They are read before BtnOk closes it, which is why
    // ExpectFailureDialog is not used here.
    EXPECT_EQ(TextOf("TextTitle"), "Save Not Usable");
    EXPECT_THAT(TextOf("TextDes"), HasSubstr("was not used"));
    Tap("PanelPopNoNetwork/BtnOk");
  }
  // This has to come before the sound saves below, since those do replace the local data.
  EXPECT_EQ(Data().GetLocalSyncData().ToJson(), before);

  // A day ahead is a clock on another device, and a missing version an older game.
  const std::string sound[] = {
      SaveWith("/SyncDataDailyChallenge/CompleteDailyChallenge/0", 20260311),
      SaveWith("/SyncDataGameData/AllCompleteHistory/0", "900-1773190000"),
      SaveWith("/Version", nullptr),
  };
  // The first two lie on 11 March 2026: 1773190000 is 00:46 UTC on that day.
  for (const std::string& save : sound) {
    SCOPED_TRACE(save.substr(0, 300));
    Serve(save);
    SignIn();
    EXPECT_EQ(Transfer("Download"), "All Done");
  }
}

// What the account server says is kept only within its bounds: past them it is a bad reply, and a token that an older
// version stored past them is dropped at the launch, so that the next sync registers again.
TEST_F(CloudSaveTest, ATokenPastItsBoundIsNeitherStoredNorKept) {
  // 5 << 20 is 5'242'880 characters.
  const std::string huge(5 << 20, 't');
  StartWith(server);
  server.Answer("/api/v1/register", Json{{"result", true}, {"data", {{"token", huge}}}}.dump());
  SignIn();
  WaitFor("PanelPopNoNetwork");
  // An oversized token is reported like a server that could not be reached, and the preference
  // must stay empty.
  EXPECT_EQ(TextOf("TextTitle"), "No Connection");
  Tap("PanelPopNoNetwork/BtnOk");
  EXPECT_EQ(Prefs().GetString("AccountToken"), "");

  server.Answer("/api/v1/register", R"({"result":true,"data":{"token":"fresh"}})");
  // The long token is put straight into the preferences, as if stored earlier. The restart is
  // needed because the check happens at the launch.
  Do("pref AccountToken " + std::string(513, 'o'));
  Do("restart");
  EXPECT_EQ(Prefs().GetString("AccountToken"), "");
  SignIn();
  EXPECT_EQ(Transfer("Upload"), "All Done");
  EXPECT_EQ(Prefs().GetString("AccountToken"), "fresh");
  // The last upload is looked at, so that the header proves the new token is in use and not merely
  // stored.
  EXPECT_EQ(server.RequestsTo("/api/v1/reportData").back().headers.at("UID"), "fresh");
}

TEST_F(CloudSaveTest, ASaveIsTakenOnlyAtTheLevelThatItsExperienceReaches) {
  StartWith(server);
  // Rows start at level 1, so index 2 is level 3 and index 3 is level 4. Level 3 therefore spans
  // from third up to fourth - 1, and the cases test both ends and one step beyond each. The last
  // level has no upper end: even the largest int belongs to it.
  const LevelupTemplate& top = TemplateManager::Instance().GetLevelupTemplate().Rows().back();
  const int third = TemplateManager::Instance().GetLevelupTemplate().Rows().at(2).TotalExp;
  const int fourth = TemplateManager::Instance().GetLevelupTemplate().Rows().at(3).TotalExp;
  const std::tuple<int, int, bool> cases[] = {
      // experience, level, taken
      {0, 1, true},
      {5, 3, false},
      {third - 1, 3, false},
      {third, 3, true},
      {fourth - 1, 3, true},
      {fourth, 3, false},
      {-1, 1, false},
      {top.TotalExp, top.LevelIndex, true},
      {std::numeric_limits<int>::max(), top.LevelIndex, true},
      {std::numeric_limits<int>::max(), top.LevelIndex + 1, false},
      {top.TotalExp, top.LevelIndex - 1, false},
  };
  for (const auto& [experience, level, taken] : cases) {
    SCOPED_TRACE(Format("{0} experience at level {1}", experience, level));
    const std::string save = SaveWith("/SyncDataLevelUpDatade", {{"TotalExp", experience}, {"CurLevel", level}});
    // Taken anew in each round, because the cases that are accepted change the local data.
    const std::string before = Data().GetLocalSyncData().ToJson();
    EXPECT_EQ(Data().SetLocalData(SyncDataInfo::FromJson(save)), taken);
    if (taken) {
      EXPECT_EQ(Prefs().GetInt("PlayerTotalExp"), experience);
      // Asks the manager as well as the preference, so that a level taken from a save is known to
      // the running game too.
      EXPECT_EQ(LevelUpManager::Instance().GetCurLevelId(), level);
    } else {
      EXPECT_EQ(Data().GetLocalSyncData().ToJson(), before);
    }
  }
}

TEST_F(CloudSaveTest, DamagedProgressDoesNotReplaceTheCloudsSave) {
  StartWith(server);
  // The second name is no board, so the local data can no longer make a valid save.
  Do("pref PaidBoardImgName bg_05|rubbish");
  SignIn();
  EXPECT_EQ(Transfer("Upload"), "Sync Failed");
  // The failure must come before anything is sent; otherwise the damaged save could overwrite a
  // good one on the server.
  EXPECT_THAT(server.RequestsTo("/api/v1/reportData"), testing::IsEmpty());
}

TEST_F(CloudSaveTest, AnEmptyCloudHoldsANewPlayerAndAnOldSaveKeepsItsNumberOfThemes) {
  StartWith(server);
  // Captured before MakeProgress, so it describes a new player. Downloading "{}" must lead back to
  // exactly these numbers.
  const MigrateItemData fresh = Data().GetLocalMigratItemData();
  MakeProgress();
  Serve("{}");
  SignIn();
  Transfer("Download");
  EXPECT_EQ(Data().GetLocalMigratItemData(), fresh);

  // A null version marks a save from an older game. Its board names are unknown here, so what
  // counts is how many there are: "retired|gone" is two boards and becomes the first two paid
  // ones, bg_05 and bg_06, while the unknown current board becomes bg_01.
  SyncDataInfo old = SyncDataInfo::FromJson(SaveWith("/Version", nullptr));
  old.Theme.Board = {"retired", "retired|gone"};
  std::vector<GEvent> events;
  // Declared after events and therefore destroyed before it, while the vector that the handlers
  // write to still exists.
  const Owner owner;
  for (const GEvent event : {GEvent::Item_Info_Update, GEvent::Update_Theme_Boards, GEvent::Update_Theme_CardFront,
                             GEvent::Update_Theme_CardBack}) {
    Events().On(owner, event, [&events, event] { events.push_back(event); });
  }
  ASSERT_TRUE(Data().SetLocalData(old));
  EXPECT_EQ(Prefs().GetString("PaidBoardImgName"), "bg_05|bg_06");
  EXPECT_EQ(Prefs().GetString("CurBoardImgName"), "bg_01");
  // Order and number both count: the card front is announced twice, before and after the boards.
  EXPECT_EQ(events, (std::vector{GEvent::Item_Info_Update, GEvent::Update_Theme_CardFront, GEvent::Update_Theme_Boards,
                                 GEvent::Update_Theme_CardFront, GEvent::Update_Theme_CardBack}));
}

TEST_F(CloudSaveTest, EachRefusalShowsItsScreen) {
  StartWith(server);
  // Success with an empty token is as useless as a refusal and must not be stored.
  server.Answer("/api/v1/register", R"({"result":true,"data":{"token":""}})");
  SignIn();
  ExpectFailureDialog();
  server.Answer("/api/v1/register", R"({"result":true,"data":{"token":"t"}})");

  // Each step is refused once and then allowed, so that the next round gets one step further. The
  // last reply to getData has no game_data, and the migration panel still opens for the upload
  // below.
  for (const char* path : {"/api/v1/bind", "/api/v1/getData"}) {
    server.Answer(path, REFUSED);
    SignIn();
    ExpectFailureDialog();
    server.Answer(path, R"({"result":true})");
  }
  // Of the three sign-ins so far, the first registered in vain, the second got "t", and the third
  // used it again.
  EXPECT_EQ(server.RequestsTo("/api/v1/register").size(), 2) << "a stored token is used again";

  server.Answer("/api/v1/reportData", REFUSED);
  SignIn();
  EXPECT_EQ(Transfer("Upload"), "Sync Failed");

  server.Answer("/api/v1/logOff", REFUSED);
  Open("PanelPopDeleteAccount");
  Tap("PanelPopDeleteAccount/BtnYes");
  EXPECT_THAT(Toast(), HasSubstr("Couldn't delete"));
  // A refused deletion must leave the player signed in, as the account still exists.
  EXPECT_TRUE(LoginManager::Instance().IsLoggedInFb());
}

TEST_F(CloudSaveTest, ATokenThatTheServerHasLostIsReplacedAtTheNextAttempt) {
  LaunchToTable();
  // The server does not know this token. The first attempt fails on it, and the second succeeds
  // without the player having to do anything else.
  Do("pref AccountToken from-another-server");
  SignIn();
  ExpectFailureDialog();
  SignIn();
  EXPECT_EQ(Transfer("Upload"), "All Done");
}

TEST_F(CloudSaveTest, TheLateAnswerOfACancelledFlowIsNotTakenForTheNextOnes) {
  StartWith(server);
  SignIn();
  Tap("PanelPopDataSync/BtnBaseCancel");
  // Waits past the first second, so that a request that was merely delayed would have been seen.
  pilot().Wait(2);
  EXPECT_TRUE(server.RequestsTo("/api/v1/register").empty()) << "cancelled within the first second";

  // The first flow's answer carries one coin and the second's 9001, so the final count shows which
  // was taken.
  Serve(SaveWith("/SyncDataItemData/CoinCnt", 1));
  server.Hold("/api/v1/getData");
  SignIn();
  // The request must have reached the server before the panel is closed, or there would be no late
  // answer to test.
  pilot().WaitUntil([this] { return !server.RequestsTo("/api/v1/getData").empty(); });
  Tap("PanelPopDataSync/BtnClose");

  Serve(SAVE);
  // Starts the second flow without another sign-in, while the first answer is still held back.
  SyncProcessManager::Instance().ShowDataSyncDialog();
  WaitFor("PanelPopDataMigration");
  // Released once the second flow's panel is open, so that the old answer arrives in the middle of
  // it.
  server.Release();
  WaitForAnswers();
  Transfer("Download");
  EXPECT_EQ(Prefs().GetInt("CoinCount"), 9001);
}

TEST_F(CloudSaveTest, AnUploadThatIsNeverAnsweredDoesNotTrapThePlayer) {
  StartWith(server);
  // The hold is not lifted in this test, so the result has to come from the game giving up and not
  // from a reply.
  server.Hold("/api/v1/reportData");
  SignIn();
  EXPECT_EQ(Transfer("Upload"), "Sync Failed");
}

TEST_F(CloudSaveTest, SigningOutKeepsTheTokenAndDeletingTheAccountDoesNot) {
  LaunchToTable();
  SignIn();
  WaitFor("PanelPopDataMigration");
  Tap("PanelPopDataMigration/BtnLogOut");
  Tap("PanelPopLogout/BtnYes");
  // Signing out also closes the panel that offered it, since its choices need an account.
  EXPECT_FALSE(IsOpen("PanelPopDataMigration"));
  EXPECT_FALSE(LoginManager::Instance().IsLoggedInFb());
  EXPECT_TRUE(Data().HaveLocalToken());

  SignIn();
  WaitFor("PanelPopDataMigration");
  // Opened on top of the migration panel, which must be gone as well once the account is deleted.
  Open("PanelPopDeleteAccount");
  Tap("PanelPopDeleteAccount/BtnYes");
  EXPECT_EQ(Toast(), "Your account was deleted");
  EXPECT_FALSE(IsOpen("PanelPopDataMigration"));
  EXPECT_FALSE(LoginManager::Instance().IsLoggedInFb());
  EXPECT_FALSE(Data().HaveLocalToken());
}

TEST_F(CloudSaveTest, OnlyASuccessfulSignInStoresAnAccountAndAppleComesFirst) {
  LaunchToTable();
  std::vector<bool> answers;
  // SignIn taps the Facebook button, so Apple's sign-in is called directly. The short wait gives
  // its callback time to arrive.
  const auto sign_in_with_apple = [&] {
    LoginManager::Instance().LoginApple([&answers](bool isSuccess) { answers.push_back(isSuccess); });
    pilot().Wait(0.5);
  };
  // Cancelled or failed, a sign-in leaves the panel open for another try and stores no account.
  for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
    Profile().outcome = outcome;
    SignIn();
    sign_in_with_apple();
    EXPECT_TRUE(IsOpen("PanelPopSignedIn"));
    EXPECT_EQ(Data().GetCurLoginedAccountType(), AccountType::None);
  }

  Profile().outcome = Outcome::Succeed;
  SignIn();
  WaitFor("PanelPopDataMigration");
  sign_in_with_apple();
  // One answer for each of the three calls: a callback that was dropped or run twice would show
  // here.
  EXPECT_THAT(answers, testing::ElementsAre(false, false, true));
  EXPECT_EQ(Data().GetCurLoginedAccountType(), AccountType::Apple);

  Tap("PanelPopDataMigration/BtnLogOut");
  Tap("PanelPopLogout/BtnYes");
  // With both accounts signed in Apple is the current one, so signing out removes it and Facebook
  // comes to the front.
  EXPECT_EQ(Data().GetCurLoginedAccountType(), AccountType::Facebook);
}

}  // namespace
}  // namespace solitaire
