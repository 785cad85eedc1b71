// The festival challenge over real HTTP: against the built-in server, and against one that says what a test tells it.
#include <QBuffer>
#include <QImage>
#include <condition_variable>

#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/GameManager.h"
#include "platform/server/HttpListener.h"
#include "progression/festival/PanelPopFestivalChallenge.h"
#include "tests/support/GameTest.h"

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string PANEL = "PanelPopFestivalChallenge";
constexpr int EXPERIENCE_OF_LEVEL_FIVE = 2400;

// Drives the game through pilot commands and reads the result back from the canvas, the open
// panels and the challenge manager. Sections are numbered from 1 and the pieces within them from
// 0, in the page paths, the manager's calls and the saved keys alike.
class FestivalTest : public GameTest {
 protected:
  static FestivalChallengeManager& Festival() { return FestivalChallengeManager::Instance(); }
  static Node Object(const std::string& path) { return Stage().Canvas().TryFind(path); }
  static bool IsShown(const std::string& path) { return Object(path).IsShown(); }
  static std::string TopPanel() { return Panels().OpenPanels().back()->node().Name(); }

  // The daily reminder is out of the way unless a test asks for it.
  void LaunchAtLevelFive(bool remind = false) {
    // The hook does nothing once the player has experience. If it runs again on a restart, the
    // progress and the reminder's flag stay as the game saved them.
    options.before_start = [remind] {
      if (Contains::PlayerTotalExp.Get() > 0) return;
      Contains::PlayerTotalExp.Set(EXPERIENCE_OF_LEVEL_FIVE);
      Contains::IsShowedDialogFastivalChallengeByDay.Set(!remind);
    };
    LaunchToTable();
  }
  void Restart() {
    Do("restart");
    Do("settle");
  }
  void Tap(const std::string& path) {
    Do("tap " + path);
    Do("wait 1");
  }
  void Open(const std::string& panel) {
    Do("open " + panel);
    Do("wait 1");
  }
  // The index starts at 0, so the last piece of a page of 15 is PuzzleItem14.
  void TapPiece(const std::string& page, int index) { Tap(Format("{0}/{1}/PuzzleItem{2}", PANEL, page, index)); }

  // Returns as the celebration starts.
  void WinPiece(const std::string& page, int index) {
    Open(PANEL);
    TapPiece(page, index);
    Do("settle");
    WinCurrentDeal(TablePilot::Finish::ByAutoCollection);
    // The flag is raised before the panel comes back, which leaves the caller time to act while
    // the win is still being celebrated.
    pilot().WaitUntil([] { return Festival().IsCompletedFastivalChallenge; });
  }

  // Needs a deal that TapPiece has just started. A fatal assertion leaves only the function it
  // stands in, so callers wrap this in ASSERT_NO_FATAL_FAILURE to stop as well.
  void WinAndReturn() {
    Do("settle");
    WinCurrentDeal(TablePilot::Finish::ByAutoCollection);
    PressOnToThePanel();
  }

  // Through whatever pop-ups come first, as a player would.
  void PressOnToThePanel() {
    // At most 300 rounds of 0.25 seconds, about 75 seconds of waiting, so a panel that does not
    // come back fails the test instead of hanging it.
    for (int step = 0; step < 300 && TopPanel() != PANEL; ++step) {
      for (const char* button : {"BtnCollect", "BtnOk", "BtnNext", "BtnClose"}) {
        // The top panel is read anew for each button, because the tap before may have closed one
        // pop-up and uncovered another. The game table is left out so that its own buttons are not
        // pressed.
        if (TopPanel() != "PanelGame" && IsShown(TopPanel() + "/" + button))
          pilot().Run("tap " + TopPanel() + "/" + button);
      }
      Do("wait 0.25");
    }
    ASSERT_EQ(TopPanel(), PANEL);
  }

  // Gives the indices in ascending order, so they compare directly with a sorted list. The loop
  // runs to the size of a big section on a small page too, where the pieces that do not exist must
  // count as not shown.
  static std::vector<int> FaceUp(const std::string& page) {
    std::vector<int> indices;
    for (int index = 0; index < FestivalChallengeManager::BigSectionCardCnt; ++index) {
      if (IsShown(Format("{0}/{1}/PuzzleItem{2}/ObjFront", PANEL, page, index))) indices.push_back(index);
    }
    return indices;
  }
  // Finishes the first pieces of a section without playing them. The second call then closes the
  // sections that have become full: with section 1 and a count of 6 the first page is done, with 5
  // it lacks one piece.
  static void CompleteLevels(int section, int count) {
    for (int index = 0; index < count; ++index) Festival().CompleteLevel(section, index);
    Festival().CompleteFinishedSections();
  }

  // Of the entry button in the open menu.
  static std::string Look() {
    // Joins every look that is visible. Two at once would read as "StartLock" and match no
    // expected value, and none at all gives an empty string.
    std::string shown;
    for (const std::string look : {"Start", "Lock", "End", "Loading", "Failed"}) {
      if (IsShown("PanelPopMenu/ObjFestive" + look + "Bg")) shown += look;
    }
    return shown;
  }
  // Reads the message's text without asking whether it is still on screen.
  static std::string Toast() { return Stage().Canvas().Find<Text>("TextMessage").Content(); }
  // For example, kind "SectionImage" and name "202603_1" give
  // FastivalChallengeSectionImageAsset/202603_1.png in the test's data folder. The name is the
  // challenge's id, then the section's.
  std::filesystem::path Cached(const std::string& kind, const std::string& name) const {
    return data.Path() / ("FastivalChallenge" + kind + "Asset") / (name + ".png");
  }
};

TEST_F(FestivalTest, TheFirstSectionIsWonPieceByPieceAndEarnsItsBadge) {
  LaunchAtLevelFive();
  Open("PanelPopMenu");
  EXPECT_EQ(Look(), "Start");
  Tap("PanelPopMenu/BtnFestive");
  Tap(PANEL + "/BtnRight");
  EXPECT_TRUE(IsShown(PANEL + "/ImgLockBg"));
  EXPECT_THROW(TapPiece("PageTwo", 0), PilotError) << "the lock lets a press through";
  ASSERT_EQ(TopPanel(), PANEL) << "a locked page started a deal";
  Tap(PANEL + "/BtnLeft");

  std::vector<int> won;
  // The first piece played is not the first on the page, so a win credited by order instead of by
  // index would show.
  for (const int index : {3, 0, 1, 2, 4, 5}) {
    TapPiece("PageOne", index);
    EXPECT_EQ(Do("state")["panels"], Json({"PanelGame"}));
    // The piece's index picks the deal from the section's level list, so each piece must start its
    // own.
    EXPECT_EQ(Do("state")["deal"], Festival().GetLevelResponseData()->sectionList[0].levelList[index]);
    ASSERT_NO_FATAL_FAILURE(WinAndReturn());
    // Straight after the return the piece just won is still face down. Only the earlier ones may
    // show their fronts here.
    EXPECT_EQ(FaceUp("PageOne"), won);
    EXPECT_FALSE(IsShown(PANEL + "/ObjTutorial"));
    Tap(PANEL + "/BtnRight");  // not while the piece turns
    Do("wait 1");
    // Inserted in order because FaceUp reports ascending indices: after pieces 3 and 0 the list is
    // 0, 3.
    won.insert(std::ranges::lower_bound(won, index), index);
    EXPECT_EQ(FaceUp("PageOne"), won);
    EXPECT_EQ(IsShown(PANEL + "/ObjTutorial"), won.size() < 6);
    EXPECT_EQ(IsShown(PANEL + "/ImgAchieve"), won.size() == 6);
  }

  // The picture is kept now, while the badge is on show, to be compared after the restart with the
  // one in the achievements.
  const Image badge(Object(PANEL + "/ImgAchieve"));
  const Sprite picture = badge.GetSprite();
  EXPECT_TRUE(picture);
  // The badge hides at the end of its flight, so its last position tells where it landed: on the
  // statistics button.
  pilot().WaitUntil([&] { return !badge.IsShown(); }, 3);
  EXPECT_LT(Distance(badge.Position(), Object(PANEL + "/BtnStatistics").Position()), 0.01);
  Tap(PANEL + "/BtnRight");
  EXPECT_FALSE(IsShown(PANEL + "/ImgLockBg"));

  Restart();
  EXPECT_EQ(Do("pref GotFastivalChallengeAchieve")["value"], "202603_1");
  // The key is made of the challenge, the section and the piece, here 202603, 1 and 3.
  EXPECT_EQ(Do("pref CompleteFastivalChanllengeLevel_202603_1_3")["value"], 0);
  Open("PanelPopAchieve");
  Tap("PanelPopAchieve/BtnCollection");
  EXPECT_TRUE(IsShown("ObjChallengeItemBg/ImgAward"));
  EXPECT_EQ(Image(Object("ObjChallengeItemBg/ImgAward")).GetSprite(), picture);
}

TEST_F(FestivalTest, ReplayingAFinishedPieceCompletesNoOther) {
  LaunchAtLevelFive();
  // With the first section full the panel opens on the second page, so the replay has to step back
  // with BtnLeft.
  CompleteLevels(1, 6);
  Open(PANEL);
  Tap(PANEL + "/BtnLeft");
  TapPiece("PageOne", 2);
  ASSERT_NO_FATAL_FAILURE(WinAndReturn());
  Do("wait 3");
  EXPECT_TRUE(IsShown(PANEL + "/PageTwo"));
  EXPECT_THAT(FaceUp("PageTwo"), IsEmpty());
  // The replayed piece had index 2 in section 1. The same index in the section now in play must
  // not be marked by that win.
  EXPECT_FALSE(Festival().IsCompleteLevel(2, 2));
  EXPECT_TRUE(IsShown(PANEL + "/ObjTutorial"));
}

TEST_F(FestivalTest, APieceStartedDuringTheCelebrationDoesNotTakeTheWin) {
  LaunchAtLevelFive();
  WinPiece("PageOne", 0);
  Tap("PanelGame/BtnMenu");
  Tap("PanelPopMenu/BtnFestive");
  // A second piece is started while the win of piece 0 is still on its way to the panel. The win
  // belongs to the piece that was played, not to the one tapped last.
  TapPiece("PageOne", 4);
  // The panel has to be closed here, or PressOnToThePanel would return at once without having
  // waited for the win to bring it back.
  ASSERT_FALSE(Panels().IsOpen(PANEL));
  ASSERT_NO_FATAL_FAILURE(PressOnToThePanel());
  Do("wait 3");
  EXPECT_THAT(FaceUp("PageOne"), ElementsAre(0));
}

TEST_F(FestivalTest, GivingUpForANewGameCompletesNothing) {
  LaunchAtLevelFive();
  Open(PANEL);
  TapPiece("PageOne", 0);
  Do("settle");
  Open("PanelPopMenu");
  // A new deal from the menu replaces the festival's deal. Winning that one must not count for
  // piece 0, which was tapped before it.
  Tap("PanelPopMenu/BtnWiningDeal");
  Do("settle");
  WinCurrentDeal(TablePilot::Finish::ByAutoCollection);
  // Any panel above the table shows that the game has moved on from the win, so the restart comes
  // after it has been dealt with.
  pilot().WaitUntil([] { return TopPanel() != "PanelGame"; });
  Restart();
  EXPECT_FALSE(Festival().IsCompleteLevel(1, 0));
}

TEST_F(FestivalTest, AWinIsKeptByAPlayerWhoQuitsBeforeItsPieceTurns) {
  LaunchAtLevelFive();
  CompleteLevels(1, 5);
  // Five pieces are set directly and the sixth is won in play, so the restart falls between
  // winning the section's last piece and seeing it turn.
  WinPiece("PageOne", 5);
  Restart();
  EXPECT_TRUE(Festival().IsCompleteSection(1));
  EXPECT_THAT(Festival().FastivalChallengeAchieves(), ElementsAre("202603_1"));
}

TEST_F(FestivalTest, StaysLockedBelowLevelFive) {
  LaunchToTable();
  Open("PanelPopMenu");
  EXPECT_EQ(Look(), "Lock");
  Tap("PanelPopMenu/BtnFestive");
  EXPECT_EQ(Toast(), "Challenges unlock at level 5");
  EXPECT_FALSE(Panels().IsOpen(PANEL));
  // The guide beside the locked entry still opens.
  Tap("PanelPopMenu/BtnFestiveGuide");
  EXPECT_EQ(TopPanel(), "PanelPopHowToPlay");
}

TEST_F(FestivalTest, RemindsOnceADayOnTheTestPathsToo) {
  options.settings.dev = true;
  LaunchAtLevelFive(true);
  Do("wait 1");
  EXPECT_TRUE(IsShown(PANEL + "/PageOne"));
  EXPECT_THAT(Logged(), testing::HasSubstr("/solitaire/public/activity/getAwardInfo"));
  // The first launch has used up today's reminder. The guard in LaunchAtLevelFive matters here:
  // without it the hook could clear the flag again.
  Restart();
  Do("wait 1");
  EXPECT_FALSE(Panels().IsOpen(PANEL));
}

TEST_F(FestivalTest, ADamagedPictureIsFetchedAgainAndItsPageKeepsItsPlace) {
  LaunchAtLevelFive();
  const auto puzzle = Cached("SectionImage", "202603_1");
  const auto badge = Cached("Achieve", "202603_1");
  const std::string puzzle_bytes = Files::Read(puzzle).value();
  const std::string badge_bytes = Files::Read(badge).value();
  // One file is cut in half and the other emptied, so a check that the files merely exist would
  // accept both.
  Files::WriteAtomically(puzzle, puzzle_bytes.substr(0, puzzle_bytes.size() / 2));
  Files::WriteAtomically(badge, "");

  Restart();
  Open(PANEL);  // the first section's picture now comes last
  EXPECT_TRUE(IsShown(PANEL + "/PageOne"));
  EXPECT_EQ(TextOf("TextNewble"), "The Songbird");
  // Compared inside EXPECT_TRUE so that a failure does not print the pictures' raw bytes.
  EXPECT_TRUE(Files::Read(puzzle) == puzzle_bytes);
  EXPECT_TRUE(Files::Read(badge) == badge_bytes);
}

// Replaces the game server by a local listener whose replies a test sets by path. Handlers can
// overlap with each other and with the test, so the bodies, the counts and the held path are used
// under the mutex. Answers may change while the game runs, which is how one challenge follows
// another.
class ScriptedFestivalTest : public FestivalTest {
 protected:
  static constexpr const char* INFO = "/activity/getChallengeBaseInfo";
  static constexpr const char* MISSIONS = "/activity/getMissionInfo";
  static constexpr const char* AWARDS = "/activity/getAwardInfo";
  static constexpr const char* PICTURE = "/picture";
  static constexpr const char* BADGE = "/badge";

  ScriptedFestivalTest() {
    for (const char* path : {INFO, MISSIONS, AWARDS, PICTURE, BADGE}) {
      const auto answer = [this, path](const auto&) -> platform::HttpListener::Reply {
        std::unique_lock lock(mutex_);
        ++requests_[path];
        // Copied before any waiting, so a held request gets the body that was set when it arrived,
        // even if Answer changes it meanwhile.
        const std::string body = bodies_[path];
        // Waiting gives up the lock, so the test can still call Answer, Requests and Release while
        // a request is held.
        if (path == held_) released_.wait(lock, [this] { return held_.empty(); });
        // This compares pointers, not text. It holds because path was copied from these very
        // constants in the loop above.
        if (path == PICTURE || path == BADGE) {
          most_pictures_at_once_ = std::max(most_pictures_at_once_, ++pictures_now_);
          // The sleep runs without the lock. Otherwise the pictures would go through one by one
          // and the highest count could not rise above 1.
          lock.unlock();
          std::this_thread::sleep_for(picture_delay_);
          lock.lock();
          --pictures_now_;
        }
        return {"text/plain", body};
      };
      server_.Get(path, answer);
      server_.Post(path, answer);
    }
    server_.Start();
    options.settings.servers["game"] = server_.Url();
    // Comes after Start because Missions writes the running server's address into its picture
    // links.
    AnswerWell();
  }

  // The height is fixed at 8, so tests of the size limits vary the width alone.
  static std::string Picture(int width, const char* format = "png") {
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer bytes;
    image.save(&bytes, format);
    return bytes.data().toStdString();
  }

  // A PNG whose header says it has fewer rows than its data holds, with the header's checksum made good again.
  static std::string LyingPicture() {
    std::string png = Picture(8);
    constexpr std::size_t HEIGHT = 20;  // after the signature, the header's length, type and width
    constexpr std::size_t HEADER = 12;  // its type, then its data, which the checksum covers
    constexpr std::size_t CHECKSUM = 29;
    // PNG numbers are stored with the highest byte first, so the fourth byte of the height is its
    // lowest: 8 rows become 4.
    png[HEIGHT + 3] = 4;
    std::uint32_t crc = 0xFFFFFFFF;
    // Bytes 12 to 28 are covered: 4 of the type and 13 of the header's data. The checksum itself
    // follows at 29.
    for (std::size_t at = HEADER; at < CHECKSUM; ++at) {
      // Without the cast a byte above 127 could be negative as a char, and its sign would spill
      // into the upper bits.
      crc ^= static_cast<unsigned char>(png[at]);
      // The term 0 - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the
      // polynomial is applied without a branch.
      for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc = ~crc;
    // Written with the highest byte first, as PNG wants: the shifts are 24, 16, 8 and 0.
    for (int byte = 0; byte < 4; ++byte) png[CHECKSUM + byte] = static_cast<char>(crc >> (24 - 8 * byte));
    return png;
  }

  // The times are seconds from the launch.
  std::string Info(int id, int show, int start, int end) const {
    // Taken from the clock as it stands at the call. A start of -1 is therefore one second in the
    // past, a challenge already running.
    const auto launch = options.now->UnixSeconds();
    return WriteJson({{"result", true},
                      {"challengeId", id},
                      {"showTime", launch + show},
                      {"startTime", launch + start},
                      {"endTime", launch + end},
                      {"title", "<b>Fair</b>"}});
  }
  // By default the small section stands between the big ones.
  std::string Missions(const Json& changes = Json::object(), const std::vector<int>& sizes = {15, 6, 15}) const {
    Json sections = Json::array();
    for (const int size : sizes) {
      // The ids count up from 1 in the order of the sizes, whatever those are.
      const auto id = sections.size() + 1;
      sections.push_back({{"imageUrl", server_.Url() + PICTURE},
                          {"title", Format("<i>{0}</i>", id)},
                          {"sectionId", id},
                          {"levelList", std::vector<std::string>(size, "7")}});
    }
    // The changes go to the first section alone. Setting its sectionId to 2, for example, makes it
    // clash with the second section.
    if (!sections.empty()) sections[0].update(changes);
    return WriteJson({{"result", true}, {"sectionList", sections}});
  }
  // A badge for each of these sections.
  std::string Awards(const std::vector<std::string>& sections) const {
    Json awards = Json::array();
    for (const std::string& id : sections) awards.push_back({{"sectionId", id}, {"imageUrl", server_.Url() + BADGE}});
    return WriteJson({{"result", true}, {"awardlist", awards}});
  }
  // A challenge that can be played: number 7, under way, with three sections. Its awards reply has
  // no list, so tests that want badges must set one. The sections' picture is a JPEG and the badge
  // a PNG, which the badge needs.
  void AnswerWell() {
    Answer(INFO, Info(7, -1, -1, 1'000'000));
    Answer(MISSIONS, Missions());
    Answer(AWARDS, R"({"result":true})");
    Answer(PICTURE, Picture(8, "jpeg"));
    Answer(BADGE, Picture(8));
  }
  void Answer(const std::string& path, std::string body) {
    const std::scoped_lock lock(mutex_);
    bodies_[path] = std::move(body);
  }
  // Requests to the path get no answer until Release.
  void Hold(const std::string& path) {
    // One path can be held at a time, and a second call replaces the first. Held requests are
    // still counted, since the handler counts before it waits.
    const std::scoped_lock lock(mutex_);
    held_ = path;
  }
  void Release() {
    {
      const std::scoped_lock lock(mutex_);
      held_.clear();
    }
    // All are woken, because several tries of the same request may be waiting.
    released_.notify_all();
  }
  // Runs before the members are destroyed. A test that ends with a path still held would otherwise
  // leave its handlers waiting.
  ~ScriptedFestivalTest() override { Release(); }
  int Requests(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    // A path not asked for yet gives 0. The counts run on through every launch of a test, so tests
    // with several launches compare differences.
    return requests_[path];
  }
  int MostPicturesAtOnce() {
    const std::scoped_lock lock(mutex_);
    return most_pictures_at_once_;
  }
  void AwaitCountdown(const std::string& countdown) {
    pilot().WaitUntil([&] { return Festival().CountdownStr() == countdown; }, 30);
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::map<std::string, int> requests_;
  std::string held_;
  std::condition_variable released_;
  int pictures_now_ = 0;
  int most_pictures_at_once_ = 0;

 protected:
  // Read without the lock, so it has to be set before the game launches and starts asking for
  // pictures.
  std::chrono::milliseconds picture_delay_{0};

 private:
  // Declared last and so destroyed first, while the mutex, the maps and the condition that its
  // handlers use still exist.
  platform::HttpListener server_;
};

TEST_F(ScriptedFestivalTest, PagesFollowTheReplyAndItsTitlesStayPlain) {
  LaunchAtLevelFive();
  Open("PanelPopMenu");
  EXPECT_EQ(TextOf("TxtFestiveTitle"), "<b>Fair</b>");
  Tap("PanelPopMenu/BtnFestive");
  int number = 0;
  // The sizes 15, 6 and 15 choose the pages: the first big section takes PageTwo, the small one
  // PageOne and the second big one PageThree. The titles still count 1, 2, 3 in the reply's order.
  for (const std::string page : {"PageTwo", "PageOne", "PageThree"}) {
    EXPECT_TRUE(IsShown(PANEL + "/" + page)) << page;
    EXPECT_EQ(TextOf("TextNewble"), Format("<i>{0}</i>", ++number));
    EXPECT_EQ(IsShown(PANEL + "/ImgLockBg"), number > 1);
    Tap(PANEL + "/BtnRight");
  }
  // Three taps lead back to the first section whether the pages stop at the ends or go round.
  for (int tap = 0; tap < 3; ++tap) Tap(PANEL + "/BtnLeft");
  TapPiece("PageTwo", 14);
  EXPECT_EQ(Do("state")["deal"], 500001) << "deal 7 is no festival deal";
}

TEST_F(ScriptedFestivalTest, IsAnnouncedThenRunsThenEnds) {
  // Shown from the launch, started after 15 seconds and ended after 30.
  Answer(INFO, Info(7, 0, 15, 30));
  LaunchAtLevelFive();
  Open("PanelPopMenu");
  // Before its start the challenge has the same look as after its end. The two differ in the
  // message that a tap brings.
  EXPECT_EQ(Look(), "End");
  Tap("PanelPopMenu/BtnFestive");
  EXPECT_EQ(Toast(), "The next challenge is coming soon");
  EXPECT_EQ(Festival().CountdownStr(), "");

  pilot().WaitUntil([] { return Look() == "Start"; }, 15);
  Tap("PanelPopMenu/BtnFestive");
  AwaitCountdown("00:00:05");
  EXPECT_EQ(TextOf("TextTimeCount"), "Ends in 00:00:05");
  // The menu waits behind the challenge's sheet, out of sight, with the same countdown.
  EXPECT_EQ(Stage().Canvas().Find<Text>("PanelPopMenu/TxtFestiveCountdown").Content(), "Ends in 00:00:05");

  pilot().WaitUntil([] { return Look() == "End"; }, 8);
  TapPiece("PageTwo", 0);
  EXPECT_EQ(Toast(), "This challenge has ended");
  EXPECT_EQ(TopPanel(), PANEL);
  // The three sections share one picture path, so three requests mean one for each, with none
  // added by the start or the end.
  EXPECT_EQ(Requests(PICTURE), 3) << "each puzzle is downloaded once";
}

TEST_F(ScriptedFestivalTest, CountsInDaysUntilTheLastOne) {
  // 86,402 seconds are one day and two seconds, so the change from days to a clock comes soon
  // after the launch.
  Answer(INFO, Info(7, 0, 0, 86'402));
  Launch();
  AwaitCountdown("1D 0h");
  AwaitCountdown("23:59:59");
}

TEST_F(ScriptedFestivalTest, TheNextChallengeInheritsNothing) {
  Answer(INFO, Info(7, 0, 0, 15));
  LaunchAtLevelFive();
  Open(PANEL);
  Answer(INFO, Info(8, 0, 0, 1000));
  // The new challenge comes with an unusable list of sections, so anything still playable on the
  // open page could only be left over from challenge 7.
  Answer(MISSIONS, "");
  pilot().WaitUntil([] { return Festival().CurChallengeId() == 8; }, 15);
  TapPiece("PageTwo", 0);
  EXPECT_EQ(Toast(), "This challenge has ended");
  Open(PANEL);
  EXPECT_FALSE(std::filesystem::exists(Cached("SectionImage", "8_1")));
}

// The pictures of the challenge in play and of the one before stay, and so do those of later ids, which a clock set
// back brings before its own, and the badges that the achievements show; older ones go, and so does nothing else.
TEST_F(ScriptedFestivalTest, PicturesOfChallengesBeforeTheLastOneGoAsTheyEnd) {
  // Ids 3, 5, 6 and 8 lie around the challenge in play, 7. Names such as "notes", "5_x" and
  // "5_1_2" are neither an id nor an id with a section, so they must survive.
  const std::map<std::string, std::vector<std::string>> files = {
      {"InfoImage", {"3", "5", "6", "8", "notes", "-"}},
      {"TopImage", {"3", "5", "6", "8"}},
      {"SectionImage", {"3_1", "3_2", "5_1", "6_1", "6_2", "8_1", "5_x", "5_1_2"}},
      {"Achieve", {"3_1", "3_2", "5_1", "6_1", "8_1"}}};
  for (const auto& [kind, names] : files) {
    std::filesystem::create_directories(Cached(kind, "x").parent_path());
    for (const std::string& name : names) Files::WriteAtomically(Cached(kind, name), Picture(8));
  }
  Files::WriteAtomically(Cached("TopImage", "1").replace_extension(".txt"), "mine");
  options.before_start = [] { Contains::GotFastivalChallengeAchieve.Set({"3_2"}); };
  const auto cached = [&] {
    std::map<std::string, std::vector<std::string>> left;
    for (const auto& [kind, names] : files) {
      for (const std::string& name : names) {
        // A kind gets an entry only when one of its files is left, so a folder that lost all of
        // them would be missing from the result.
        if (std::filesystem::exists(Cached(kind, name))) left[kind].push_back(name);
      }
    }
    return left;
  };

  Answer(INFO, Info(7, 0, 0, 15));
  Launch();
  pilot().WaitUntil([] { return Festival().CurChallengeId() == 7; }, 5);
  // With 7 in play, 6 is the one before and stays, while 3 and 5 go. Of challenge 3 the badge 3_2
  // alone remains, because it has been earned; the section picture of the same name goes.
  EXPECT_EQ(cached(),
            (std::map<std::string, std::vector<std::string>>{{"InfoImage", {"6", "8", "notes", "-"}},
                                                             {"TopImage", {"6", "8"}},
                                                             {"SectionImage", {"6_1", "6_2", "8_1", "5_x", "5_1_2"}},
                                                             {"Achieve", {"3_2", "6_1", "8_1"}}}));
  EXPECT_TRUE(std::filesystem::exists(Cached("TopImage", "1").replace_extension(".txt")));
  // The last picture of 7 must be on disk before the next challenge comes, or the later check that
  // it was kept would prove nothing.
  pilot().WaitUntil([&] { return std::filesystem::exists(Cached("SectionImage", "7_3")); }, 5);

  Answer(INFO, Info(8, 0, 0, 1000));  // the month turns while the game runs
  pilot().WaitUntil([] { return Festival().CurChallengeId() == 8; }, 20);
  EXPECT_FALSE(std::filesystem::exists(Cached("SectionImage", "6_1")));
  EXPECT_FALSE(std::filesystem::exists(Cached("InfoImage", "6")));
  EXPECT_TRUE(std::filesystem::exists(Cached("SectionImage", "7_3")));
  EXPECT_TRUE(std::filesystem::exists(Cached("Achieve", "3_2")));

  Answer(INFO, Info(7, 0, 0, 1000));  // the clock is set back a month
  Do("restart");
  pilot().WaitUntil([] { return Festival().CurChallengeId() == 7; }, 5);
  for (const char* name : {"7_1", "7_3", "8_1"}) EXPECT_TRUE(std::filesystem::exists(Cached("SectionImage", name)));
}

TEST_F(ScriptedFestivalTest, AWinIsKeptWhenItsPageCannotBeShownOrItsChallengeEndsFirst) {
  Answer(INFO, Info(7, 0, 0, 20));
  LaunchAtLevelFive();
  // Stands in for tapping a piece and winning its deal. The win is recorded, but the panel has not
  // shown it yet.
  const auto win = [](int index) {
    Festival().LastClickPuzzleItem = {.challengeId = 7, .sectionId = 1, .index = index};
    Festival().RecordWin();
  };

  win(3);
  Answer(PICTURE, "");
  // With the cached file gone and the server's picture empty, the first section has nothing to
  // draw its page from.
  std::filesystem::remove(Cached("SectionImage", "7_1"));
  Panels().Open<PanelPopFestivalChallenge>({.IsCompletedLevel = true});
  Do("wait 1");
  Tap(PANEL + "/BtnClose");
  EXPECT_TRUE(Festival().IsCompleteLevel(1, 3));

  win(4);
  Answer(INFO, Info(8, 0, 0, 1000));
  pilot().WaitUntil([] { return Festival().CurChallengeId() == 8; }, 20);
  // The key names challenge 7, so it can be read while 8 is in play. IsCompleteLevel takes no
  // challenge, and must not count this win for the new one.
  EXPECT_EQ(Do("pref CompleteFastivalChanllengeLevel_7_1_4")["value"], 0);
  EXPECT_FALSE(Festival().IsCompleteLevel(1, 4));
}

TEST_F(ScriptedFestivalTest, NoChallengeShowsAsEndedAndAsksNoMore) {
  Answer(INFO, Info(-1, 0, 0, 1000));
  // The reminder is wanted here, so the closed panel below shows that it stays away when there is
  // no challenge.
  LaunchAtLevelFive(true);
  Open("PanelPopMenu");
  EXPECT_EQ(Look(), "End");
  EXPECT_FALSE(Panels().IsOpen(PANEL));
  EXPECT_EQ(Requests(MISSIONS) + Requests(AWARDS), 0);
}

// A failed fetch stops the spinner: the entry says so, and a tap tries again. An empty festival and pictures that do
// not come leave it loading.
TEST_F(ScriptedFestivalTest, RubbishFailsOrLeavesItLoadingAndIsNeverCached) {
  // A good picture on the disk, so that the file link in the last case is refused for being a link
  // to a file and not for its content.
  Files::WriteAtomically(data.Path() / "local.png", Picture(8));
  const std::string jpeg = Picture(512, "jpeg");
  // 4294967295 would turn into -1, the id for no challenge, if cut to 32 bits, and
  // 9223372036854775808 is one more than a signed 64-bit number holds. A section's id becomes part
  // of a cached file's name, so "../first" must not get that far.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {INFO, "<html>", "Failed"},
      {INFO, R"({"result":false,"challengeId":-1})", "Failed"},
      {INFO, R"({"result":true,"challengeId":4294967295})", "Failed"},
      {INFO, R"({"result":true,"challengeId":7,"endTime":"9223372036854775808"})", "Failed"},
      {MISSIONS, R"({"result":true,"sectionList":[]})", "Loading"},
      {MISSIONS, R"({"result":true,"sectionList":[7]})", "Failed"},
      {MISSIONS, Missions({{"sectionId", "../first"}}), "Failed"},
      {MISSIONS, Missions({{"levelList", {"500001", "soon"}}}), "Failed"},
      {PICTURE, "no picture", "Loading"},
      {PICTURE, Picture(5000), "Loading"},
      {PICTURE, Picture(2500), "Loading"},  // wider than a page can use
      {PICTURE, LyingPicture(), "Loading"},
      {PICTURE, jpeg.substr(0, jpeg.size() - 8), "Loading"},
      {MISSIONS, Missions({{"imageUrl", "file://" + (data.Path() / "local.png").string()}}), "Loading"},
  };
  for (const auto& [path, body, look] : cases) {
    SCOPED_TRACE(body.substr(0, 200));
    AnswerWell();
    // Every case also has an awards reply with an unusable id. The expected look comes from the
    // case's own path all the same.
    Answer(AWARDS, R"({"result":true,"awardlist":[{"sectionId":"one"}]})");
    Answer(path, body);
    const int asked = Requests(INFO);
    LaunchAtLevelFive();
    // A reply that cannot be used counts as a failed try, so a bad first reply is asked for three
    // times and a good one once.
    EXPECT_EQ(Requests(INFO) - asked, path == INFO ? 3 : 1);
    Open("PanelPopMenu");
    EXPECT_EQ(Look(), look);
    Open(PANEL);
    Tap(PANEL + "/BtnRight");
    EXPECT_FALSE(IsShown(PANEL + "/PageTwo"));
    EXPECT_FALSE(std::filesystem::exists(Cached("SectionImage", "7_1")));
    Quit();
  }
}

// The panel has a page for one section of 6 levels and two of 15. A reply that the festival cannot mean is a failure,
// as one that the server refuses: the festival's entry says that it failed, and nothing more of it is downloaded.
TEST_F(ScriptedFestivalTest, RepliesOfAnotherShapeOrSizeAreFailures) {
  // Fills the title until the reply is exactly 65,536 bytes, the largest accepted. The case with a
  // space added is still valid JSON, so its size alone is what fails it.
  const std::string padded = Missions({{"title", std::string((64 << 10) - Missions({{"title", ""}}).size(), 'x')}});
  const std::string picture = Picture(8);
  // Zeros after the PNG's end bring it to exactly 4,194,304 bytes, the largest accepted. One byte
  // more is refused.
  const std::string large_picture = picture + std::string((4 << 20) - picture.size(), '\0');
  struct Case {
    const char* path;
    std::string body;
    int pictures;  // requests for those of the sections
    int badges;
    bool is_shown;
  };
  // The sizes may come in any order but need a page each: 15, 15, 6 fits, while 6, 6, 15 and three
  // of 15 do not. A bad list of sections still lets the badges load, and a bad list of awards
  // still lets the festival be played.
  const Case cases[] = {
      {MISSIONS, Missions(Json::object(), {6}), 1, 3, true},
      {MISSIONS, Missions(Json::object(), {15, 6}), 2, 3, true},
      {MISSIONS, Missions(Json::object(), {15, 15, 6}), 3, 3, true},
      {MISSIONS, Missions({{"sectionId", -3}}), 3, 3, true},
      {MISSIONS, padded, 3, 3, true},
      {MISSIONS, padded + " ", 0, 3, false},
      {MISSIONS, Missions(Json::object(), std::vector<int>(5000, 6)), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {0, 6, 15}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {400, 6, 15}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {16, 6, 15}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {14, 6, 15}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {6, 6, 15}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {15, 15, 15}), 0, 3, false},
      {MISSIONS, Missions(Json::object(), {15, 6, 15, 6}), 0, 3, false},
      {MISSIONS, Missions({{"sectionId", 2}}), 0, 3, false},
      {AWARDS, Awards({}), 3, 0, true},
      {AWARDS, Awards({"1", "3"}), 3, 2, true},
      {AWARDS, Awards({"1", "2", "2"}), 3, 0, true},
      {AWARDS, Awards({"1", "2", "3", "4"}), 3, 0, true},
      {AWARDS, Awards(std::vector<std::string>(9000, "1")), 3, 0, true},
      {PICTURE, large_picture, 3, 3, true},
      {PICTURE, large_picture + " ", 3, 3, false},
  };
  // Each round gets an id of its own, 101 onwards, so no picture cached in one round can lower the
  // next one's count.
  int challengeId = 100;
  for (const auto& [path, body, pictures, badges, is_shown] : cases) {
    SCOPED_TRACE(Format("{0} {1}: {2}", path, body.size(), body.substr(0, 120)));
    AnswerWell();
    Answer(INFO, Info(++challengeId, -1, -1, 1'000'000));
    Answer(AWARDS, Awards({"1", "2", "3"}));
    // Set last, so that an awards case replaces the three good badges just above.
    Answer(path, body);
    const int pictures_before = Requests(PICTURE);
    const int badges_before = Requests(BADGE);
    LaunchAtLevelFive();
    Do("wait 1");
    EXPECT_EQ(Requests(PICTURE) - pictures_before, pictures);
    EXPECT_EQ(Requests(BADGE) - badges_before, badges);
    Open("PanelPopMenu");
    const bool is_empty = body.find(R"("sectionList":[])") != std::string::npos;
    // Refused missions read as failed. An empty list and a picture that is too large leave the
    // entry loading instead.
    EXPECT_EQ(Look(), is_shown ? "Start" : path == MISSIONS && !is_empty ? "Failed" : "Loading");
    if (is_shown) {
      Tap("PanelPopMenu/BtnFestive");
      EXPECT_EQ(Object(PANEL).GetNumber("pageCount"), pictures);
    }
    Quit();
  }
}

// A badge flies as a medal, so it needs a PNG's transparency, and no more pixels than that flight can show. One that
// cannot be used is asked for again at the next launch.
TEST_F(ScriptedFestivalTest, ABadgeIsAPngOfASizeThatItsPlaceCanUse) {
  Answer(AWARDS, Awards({"1", "2", "3"}));
  // The good badge has to come last: once it is cached, a later launch would no longer ask for all
  // three.
  const std::pair<std::string, bool> cases[] = {
      {Picture(8, "jpeg"), false}, {Picture(700), false}, {LyingPicture(), false}, {Picture(8), true}};
  for (const auto& [badge, is_kept] : cases) {
    SCOPED_TRACE(badge.size());
    Answer(BADGE, badge);
    const int asked = Requests(BADGE);
    LaunchAtLevelFive();
    Do("wait 1");
    EXPECT_EQ(Requests(BADGE) - asked, 3);
    EXPECT_EQ(std::filesystem::exists(Cached("Achieve", "7_1")), is_kept);
    Quit();
  }
}

TEST_F(ScriptedFestivalTest, PicturesComeAFewAtATime) {
  // The delay keeps each picture open long enough for requests to overlap. Six are wanted, and no
  // more than three may be under way together.
  picture_delay_ = std::chrono::milliseconds(100);
  Answer(AWARDS, Awards({"1", "2", "3"}));
  LaunchAtLevelFive();
  Do("wait 1");
  EXPECT_EQ(Requests(PICTURE) + Requests(BADGE), 3 + 3);
  EXPECT_LE(MostPicturesAtOnce(), 3);
  Open("PanelPopMenu");
  EXPECT_EQ(Look(), "Start");
}

TEST_F(FestivalTest, PlayGoesOnWithTheServerDown) {
  // Nothing is expected to listen on this port, so each request fails and the game has to be
  // playable without one.
  options.settings.server = "http://127.0.0.1:1";
  LaunchAtLevelFive(true);
  Do("tap-stock");
  Do("settle");
  EXPECT_EQ(Do("state")["moves"], 1);
  Open("PanelPopMenu");
  EXPECT_EQ(Look(), "Failed");
  EXPECT_EQ(TextOf("TxtFestiveFailed"), "Couldn't load. Tap to try again.");
  Tap("PanelPopMenu/BtnFestive");
  EXPECT_EQ(TopPanel(), "PanelPopMenu");
  // The tap starts another fetch, which has to end in the same look again instead of spinning on.
  pilot().WaitUntil([] { return Look() == "Failed"; });
}

// Each of the three tries ends at the request's time limit; then the spinner stops, and a tap fetches it again.
TEST_F(ScriptedFestivalTest, AReplyThatNeverFinishesStopsTheSpinnerAndATapTriesAgain) {
  Hold(INFO);
  LaunchAtLevelFive();
  Open("PanelPopMenu");
  EXPECT_EQ(Look(), "Loading");
  pilot().WaitUntil([] { return Look() == "Failed"; }, 60);
  // None of the three has been answered, but the handler counts a request before it waits.
  EXPECT_EQ(Requests(INFO), 3);

  Release();
  // The tap after the release adds a single request, the fourth, which is answered at once.
  Tap("PanelPopMenu/BtnFestive");
  pilot().WaitUntil([] { return Look() == "Start"; }, 20);
  EXPECT_EQ(Requests(INFO), 4);
}

}  // namespace
}  // namespace solitaire
