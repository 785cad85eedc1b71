// Whatever a player pays for or earns survives a kill while its reward is on screen, and arrives only once.
//
// Each path is played by real pilot processes on data prepared alike: left to finish, or never begun, or killed
// (SIGKILL) at a frame between the tap and the close of the last pop-up. The launch after a kill must find the
// progress of one of the first two.
//
//   ENDURANCE_SEED=3 ENDURANCE_SIZE=40 endurance_tests --gtest_filter='RewardKillTest.*'
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/endurance/Endurance.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire {
namespace {

constexpr int PATIENCE_MILLISECONDS = 120'000;
constexpr std::string_view A_MORNING = "2026-03-10T09:00:00";
constexpr int FRAMES_PER_SECOND = 60;
// Presses on through the pop-ups until this panel is on top.
constexpr std::string_view PRESS_ON = "press-on ";
constexpr double PRESS_ON_STEP = 0.25;
constexpr int MOST_PRESS_ON_STEPS = 400;

// What a kill must neither lose nor pay twice: balances, level, owned themes and those in use, claimed days and
// prizes, wins, and what is left owing once a launch is over. Launch counts, clocks and the journal may differ.
constexpr std::array PROGRESS_KEYS = {"CoinCount",
                                      "MagicCount",
                                      "HintCount",
                                      "PlayerCurLevel",
                                      "PlayerTotalExp",
                                      "PaidBoardImgName",
                                      "PaidCardImgName",
                                      "CurBoardImgName",
                                      "CurCardImgName",
                                      "CurFrontImgId",
                                      "CardFront",
                                      "IsNormalDailyGiftRewardByDay",
                                      "CurDailyGiftRewardIndex",
                                      "FlipCardCountsByDay",
                                      "PlayerPlayDialTimesByDay",
                                      "IsCompleteTutorialDial",
                                      "CompleteLevelCount",
                                      "StataticsCompleteLevelCount",
                                      "WinGameByDay",
                                      "CompleteFastivalChanllengeLevel",
                                      "GotFastivalChallengeAchieve",
                                      "OwedRewards",
                                      "UnsettledWin",
                                      "UnshownFestivalWin"};

using Progress = std::map<std::string, std::string>;

// A pilot in a process of its own, to be killed.
class PilotProcess {
 public:
  // `now` in UTC, where the festivals' months begin.
  explicit PilotProcess(const std::filesystem::path& data, std::string_view now = A_MORNING) {
    process_.setStandardErrorFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "UTC");
    process_.setProcessEnvironment(environment);
    process_.start(QCoreApplication::applicationDirPath() + "/pilot",
                   {"--dev", "--data-dir", data.c_str(), "--seed", "1", "--now", QString::fromUtf8(now)});
    EXPECT_TRUE(process_.waitForStarted());
  }
  ~PilotProcess() {
    if (process_.state() != QProcess::NotRunning) Kill();
  }

  // Answers the reply; `ok` is false for a tap at something hidden, which only some commands expect.
  Json Do(const std::string& command) {
    process_.write((command + "\n").c_str());
    while (!process_.canReadLine() && process_.waitForReadyRead(PATIENCE_MILLISECONDS)) {
    }
    const std::string line = process_.readLine().toStdString();
    Json reply = Json::parse(line, nullptr, false);
    if (!reply.is_object()) ADD_FAILURE() << command << " had no answer: " << line;
    return reply.is_object() ? reply : Json{{"ok", false}};
  }
  std::string TopPanel() {
    const Json panels = Do("state").value("panels", Json::array());
    return panels.empty() ? std::string() : panels.back().get<std::string>();
  }

  // Ends of input: the pilot quits in order.
  void Quit() {
    process_.closeWriteChannel();
    EXPECT_TRUE(process_.waitForFinished(PATIENCE_MILLISECONDS));
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
  }
  void Kill() {
    process_.kill();
    process_.waitForFinished(PATIENCE_MILLISECONDS);
    EXPECT_EQ(process_.exitStatus(), QProcess::CrashExit);
  }

 private:
  QProcess process_;
};

// A player's way from a tap to the close of the pop-up that shows what it brought.
struct Path {
  std::string name;
  // Run first, in a launch that quits in order.
  std::vector<std::string> setup;
  // Up to the tap.
  std::vector<std::string> approach;
  // The tap, and all that follows until the last pop-up has closed.
  std::vector<std::string> action;
  // The step of the action at whose end the player has paid or earned, so that only seeing it through will do.
  std::size_t committed = 0;
  // The step after that one is the ad's short page after a video has been earned: the run is killed all across it,
  // and also quit in order within it.
  bool window = false;
};

// Up to just after the video's reward, then the page that follows it until the video closes.
constexpr std::string_view VIDEO_EARNED = "wait 5.1";
constexpr std::string_view VIDEO_PAGE = "wait 0.65";
// Kills spread across the page, from its first frame to its last; ENDURANCE_SIZE makes them more.
constexpr int WINDOW_KILLS = 4;

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

const std::vector<Path>& Paths() {
  static const std::vector<Path> paths = {
      {.name = "a level's reward",
       .setup = {"pref PlayerCurLevel 2", "pref PlayerTotalExp 1000"},
       .approach = {"settle", "tap PanelGame/BtnFastWin", "wait 1"},
       .action = {"tap PanelPopCheat/BtnFastWin", "wait 7", "tap PanelPopLevelUp/BtnOk", "wait 4"}},
      {.name = "a daily gift",
       .approach = {"settle", "open PanelPopRewardCenter", "wait 1"},
       .action = {"tap PanelPopRewardCenter/BtnClaim", "wait 4"}},
      {.name = "a board from the theme shop",
       .setup = {"pref CoinCount 2200"},
       .approach = {"settle", "open PanelPopSkin", "wait 1"},
       .action = {"tap PanelPopSkin/BoardsScroll/Cell5", "wait 1", "tap PanelPopReward/BtnCollect", "wait 3"}},
      {.name = "a card back from the theme shop",
       .setup = {"pref CoinCount 2200"},
       .approach = {"settle", "open PanelPopSkin", "wait 1", "tap PanelPopSkin/BtnBacks", "wait 1"},
       .action = {"tap PanelPopSkin/BacksScroll/Cell4", "wait 1", "tap PanelPopReward/BtnCollect", "wait 3"}},
      {.name = "a card of a front from the theme shop",
       .setup = {"pref CoinCount 2200"},
       .approach = {"settle", "open PanelPopSkin", "wait 1", "tap PanelPopSkin/BtnFronts", "wait 1"},
       .action = {"tap PanelPopSkin/FrontsScroll/Cell3/BtnBuy", "wait 1", "tap PanelPopReward/BtnCollect", "wait 3"}},
      {.name = "the prize wheel's free spin",
       .approach = {"settle", "open PanelPopDraw", "wait 2"},
       .action = {"tap PanelPopDraw/BtnFreeSpin", "wait 8", "tap PanelPopDraw/BtnFreeReward", "wait 4"},
       .committed = 2},
      {.name = "a spin of the prize wheel for a video",
       .setup = {"pref IsCompleteTutorialDial 0"},  // stored inverted: the free spin is over
       .approach = {"settle", "wait 6", "open PanelPopDraw", "wait 2"},
       .action = {"tap PanelPopDraw/BtnSpin", std::string(VIDEO_EARNED), std::string(VIDEO_PAGE), "wait 9"},
       .committed = 1,
       .window = true},
      {.name = "the prize wheel's prize doubled for a video",
       .approach = {"settle", "wait 6", "open PanelPopDraw", "wait 2", "tap PanelPopDraw/BtnFreeSpin", "wait 8"},
       .action = {"tap PanelPopDraw/BtnFreeDubleReward", std::string(VIDEO_EARNED), std::string(VIDEO_PAGE), "wait 4"},
       .committed = 1,
       .window = true},
      {.name = "a lucky card",
       .approach = {"settle", "open PanelPopLuckyCard", "wait 5.6"},
       .action = {"tap PanelPopLuckyCard/ImgFlipCard3", "wait 6"}},
      {.name = "the coins of a rewarded video",
       .approach = {"settle", "wait 6", "open PanelPopShop", "wait 1"},
       .action = {"tap PanelPopShop/BtnFreeCoin", std::string(VIDEO_EARNED), std::string(VIDEO_PAGE), "wait 4"},
       .committed = 1,
       .window = true},
      {.name = "the first victory's bonus for a video",
       .approach = {"settle", "wait 6", "open PanelPopFirstComplete", "wait 1"},
       .action = {"tap PanelPopFirstComplete/BtnClaim", std::string(VIDEO_EARNED), std::string(VIDEO_PAGE), "wait 4"},
       .committed = 1,
       .window = true},
      {.name = "the theme package for a video",
       .approach = {"settle", "wait 6", "open PanelPopSkinPackage", "wait 1"},
       .action = {"tap PanelPopSkinPackage/BtnRv", std::string(VIDEO_EARNED), std::string(VIDEO_PAGE), "wait 1",
                  "tap PanelPopReward/BtnCollect", "wait 3"},
       .committed = 1,
       .window = true},
      {.name = "a bundle that waits for the reward pop-up",
       .approach = {"settle", "tap PanelGame/BtnFastWin", "wait 1", "type PanelPopCheat/InputFieldCoin 250"},
       .action = {"tap PanelPopCheat/BtnAddCoin", "wait 4"}},
      {.name = "a festival piece",
       .setup = {"pref PlayerTotalExp 2400", "pref IsShowedDialogFastivalChallengeByDay20260310 0"},
       .approach = {"settle", "open PanelPopFestivalChallenge", "wait 1",
                    "tap PanelPopFestivalChallenge/PageOne/PuzzleItem0", "wait 1", "settle", "tap PanelGame/BtnFastWin",
                    "wait 1"},
       .action = {"tap PanelPopCheat/BtnFastWin", "press-on PanelPopFestivalChallenge", "wait 4"}},
      {.name = "a festival section",
       .setup = {"pref PlayerTotalExp 2400", "pref IsShowedDialogFastivalChallengeByDay20260310 0",
                 "pref CompleteFastivalChanllengeLevel_202603_1_1 0",
                 "pref CompleteFastivalChanllengeLevel_202603_1_2 0",
                 "pref CompleteFastivalChanllengeLevel_202603_1_3 0",
                 "pref CompleteFastivalChanllengeLevel_202603_1_4 0",
                 "pref CompleteFastivalChanllengeLevel_202603_1_5 0"},
       .approach = {"settle", "open PanelPopFestivalChallenge", "wait 1",
                    "tap PanelPopFestivalChallenge/PageOne/PuzzleItem0", "wait 1", "settle", "tap PanelGame/BtnFastWin",
                    "wait 1"},
       .action = {"tap PanelPopCheat/BtnFastWin", "press-on PanelPopFestivalChallenge", "wait 6"}},
  };
  return paths;
}

int Experience(const Progress& progress) {
  const auto experience = progress.find("PlayerTotalExp");
  return experience == progress.end() ? 0 : std::stoi(experience->second);
}

std::string FramesAsSeconds(int frames) { return Format("{0:.6f}", (frames + 0.5) / FRAMES_PER_SECOND); }

std::string Describe(const Progress& progress) {
  std::string text;
  for (const auto& [key, value] : progress) text += Format("  {0}={1}\n", key, value);
  return text;
}

// Where a run of commands has got to.
struct Played {
  int frames = 0;
  // The frame at which each command began.
  std::vector<int> starts;
};

class RewardKillTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { Pilot::StartQt(); }

  // Runs the commands, and stops once this many frames have passed, if they do.
  static Played Play(PilotProcess& pilot, const std::vector<std::string>& commands, int stop_after = -1) {
    Played played;
    int& frames = played.frames;
    const auto run_frames = [&](int count) {
      if (stop_after >= 0 && frames + count > stop_after) count = stop_after - frames;
      if (count > 0) pilot.Do("wait " + FramesAsSeconds(count));
      frames += count;
      return stop_after < 0 || frames < stop_after;
    };
    for (const std::string& command : commands) {
      played.starts.push_back(frames);
      if (command.starts_with("wait ")) {
        if (!run_frames(static_cast<int>(std::lround(std::stod(command.substr(5)) * FRAMES_PER_SECOND)))) break;
      } else if (command.starts_with(PRESS_ON)) {
        const std::string panel = command.substr(PRESS_ON.size());
        bool going = true;
        for (int step = 0; going && step < MOST_PRESS_ON_STEPS && pilot.TopPanel() != panel; ++step) {
          const std::string top = pilot.TopPanel();
          for (const char* button : {"BtnCollect", "BtnOk", "BtnNext", "BtnClose"}) {
            if (top != "PanelGame") pilot.Do("tap " + top + "/" + button);
          }
          going = run_frames(static_cast<int>(PRESS_ON_STEP * FRAMES_PER_SECOND));
        }
        if (!going) break;
      } else {
        if (stop_after >= 0 && frames >= stop_after) break;
        const Json reply = pilot.Do(command);
        EXPECT_TRUE(reply.value("ok", false)) << command << ": " << reply.dump();
        ++frames;
      }
    }
    return played;
  }

  // A fresh data folder, as the setup leaves it.
  std::filesystem::path Prepare(const std::vector<std::string>& setup = {}, std::string_view now = A_MORNING) {
    const std::filesystem::path folder = data.Path() / std::to_string(runs_++);
    PilotProcess pilot(folder, now);
    Play(pilot, setup);
    pilot.Quit();
    return folder;
  }

  // Launches again on the folder, lets the start-up settle and quit, and reads what is kept.
  static Progress Relaunch(const std::filesystem::path& folder, std::string_view now = A_MORNING) {
    {
      PilotProcess pilot(folder, now);
      pilot.Do("settle");
      pilot.Quit();
    }
    Progress progress;
    const PreferenceStore store(folder / "preferences.sqlite");
    for (const auto& [key, value] : store.All()) {
      const bool kept =
          std::ranges::any_of(PROGRESS_KEYS, [&key = key](const char* name) { return key.starts_with(name); });
      if (kept) std::visit([&, &key = key](const auto& held) { progress[key] = fmt::format("{}", held); }, value);
    }
    // An empty record is no debt.
    for (const char* debt : {"OwedRewards", "UnsettledWin", "UnshownFestivalWin"}) {
      if (progress.contains(debt) && progress[debt].empty()) progress.erase(debt);
    }
    return progress;
  }

  TemporaryFolder data;
  RandomSource dice{static_cast<std::uint64_t>(EnduranceSeed())};

 private:
  int runs_ = 0;
};

class RewardPathTest : public RewardKillTest, public testing::WithParamInterface<Path> {};

TEST_P(RewardPathTest, AKilledRunEndsAsIfTheTapHadNeverBeenOrHadBeenSeenThrough) {
  const Path& path = GetParam();
  const std::filesystem::path finished = Prepare(path.setup);
  Played played;
  {
    PilotProcess pilot(finished);
    Play(pilot, path.approach);
    played = Play(pilot, path.action);
    pilot.Quit();
  }
  const Progress seen_through = Relaunch(finished);
  const std::filesystem::path untouched = Prepare(path.setup);
  {
    PilotProcess pilot(untouched);
    Play(pilot, path.approach);
    pilot.Quit();
  }
  const Progress never_begun = Relaunch(untouched);
  ASSERT_NE(seen_through, never_begun) << "the path changes nothing:\n" << Describe(seen_through);

  // Just after each step: the price is paid, a video ends, a pop-up opens. The rest of the frames go by at random.
  std::set<int> frames;
  for (const int start : played.starts) frames.insert(start + 1);
  for (int extra = 0; extra < EnduranceSize(1); ++extra) frames.insert(dice.Range(0, played.frames + 1));
  if (path.window) {
    const int page_start = played.starts.at(path.committed + 1);
    const int page_end = played.starts.at(path.committed + 2);
    const int stride = std::max(1, (page_end - page_start) / (WINDOW_KILLS * EnduranceSize(1)));
    for (int frame = page_start; frame <= page_end; frame += stride) frames.insert(frame);
    frames.insert(page_end);

    // A quit in order on the page, after the reward and before the video closes.
    const std::filesystem::path folder = Prepare(path.setup);
    {
      PilotProcess pilot(folder);
      Play(pilot, path.approach);
      Play(pilot, path.action, (page_start + page_end) / 2);
      pilot.Quit();
    }
    const Progress progress = Relaunch(folder);
    EXPECT_EQ(progress, seen_through) << "quit on the page after the video's reward, it holds\n"
                                      << Describe(progress) << "where seeing it through holds\n"
                                      << Describe(seen_through);
  }
  for (const int frame : frames) {
    const std::filesystem::path folder = Prepare(path.setup);
    {
      PilotProcess pilot(folder);
      Play(pilot, path.approach);
      Play(pilot, path.action, frame);
      pilot.Kill();
    }
    const Progress progress = Relaunch(folder);
    const bool is_committed = path.committed + 1 >= played.starts.size()
                                  ? frame >= played.frames
                                  : frame >= played.starts.at(path.committed + 1);
    EXPECT_TRUE(progress == seen_through || (!is_committed && progress == never_begun))
        << "killed " << frame << " frames after the tap, of " << played.frames << ", it holds\n"
        << Describe(progress) << "where seeing it through holds\n"
        << Describe(seen_through) << "and never beginning holds\n"
        << Describe(never_begun);
  }
}

INSTANTIATE_TEST_SUITE_P(EachPath, RewardPathTest, testing::ValuesIn(Paths()),
                         [](const testing::TestParamInfo<Path>& info) {
                           std::string name;
                           for (const std::string& word : SplitText(info.param.name, " ")) {
                             if (!word.empty()) name += char(std::toupper(word[0])) + word.substr(1);
                           }
                           std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                           return name;
                         });

TEST_F(RewardKillTest, AFestivalPieceWonAtAMonthsEndIsKeptWhenTheGameComesBackInTheNextMonth) {
  constexpr std::string_view WON_AT = "2026-12-31T23:50:00";
  // The piece alone, or the last of its section, which brings the section's badge.
  std::vector<std::string> setup = {"pref PlayerTotalExp 2400", "pref IsShowedDialogFastivalChallengeByDay20261231 0"};
  const std::vector<std::string> rest_of_the_section = {
      "pref CompleteFastivalChanllengeLevel_202612_1_1 0", "pref CompleteFastivalChanllengeLevel_202612_1_2 0",
      "pref CompleteFastivalChanllengeLevel_202612_1_3 0", "pref CompleteFastivalChanllengeLevel_202612_1_4 0",
      "pref CompleteFastivalChanllengeLevel_202612_1_5 0"};
  const std::vector<std::string> approach = {"settle",
                                             "open PanelPopFestivalChallenge",
                                             "wait 1",
                                             "tap PanelPopFestivalChallenge/PageOne/PuzzleItem0",
                                             "wait 1",
                                             "settle",
                                             "tap PanelGame/BtnFastWin",
                                             "wait 1"};
  const std::vector<std::string> action = {"tap PanelPopCheat/BtnFastWin", "press-on PanelPopFestivalChallenge",
                                           "wait 4"};
  constexpr std::string_view PIECE = "CompleteFastivalChanllengeLevel_202612_1_0";

  for (const auto& [completes_section, back_at] :
       {std::pair(false, "2026-12-31T23:55:00"), {false, "2027-01-01T00:10:00"}, {true, "2027-01-01T00:10:00"}}) {
    SCOPED_TRACE(fmt::format("back at {}{}", back_at, completes_section ? ", with the section" : ""));
    if (completes_section) setup.insert(setup.end(), rest_of_the_section.begin(), rest_of_the_section.end());
    const std::filesystem::path finished = Prepare(setup, WON_AT);
    Played played;
    {
      PilotProcess pilot(finished, WON_AT);
      Play(pilot, approach);
      played = Play(pilot, action);
      pilot.Quit();
    }
    const Progress seen_through = Relaunch(finished, back_at);
    ASSERT_TRUE(seen_through.contains(std::string(PIECE))) << Describe(seen_through);
    if (completes_section) {
      EXPECT_TRUE(seen_through.contains("CompleteFastivalChanllengeLevel_202612_1")) << Describe(seen_through);
      EXPECT_EQ(seen_through.at("GotFastivalChallengeAchieve"), "202612_1");
    }

    // Killed in the frame of the win, before the panel, as it turns the piece, and once at random; and quit in order
    // before the panel.
    std::set<int> frames = {1, played.starts.at(1) + 1, played.starts.at(2) + 1};
    frames.insert(dice.Range(1, played.frames + 1));
    for (const int frame : frames) {
      for (const bool in_order : {false, true}) {
        if (in_order && frame != played.starts.at(1) + 1) continue;
        const std::filesystem::path folder = Prepare(setup, WON_AT);
        {
          PilotProcess pilot(folder, WON_AT);
          Play(pilot, approach);
          Play(pilot, action, frame);
          in_order ? pilot.Quit() : pilot.Kill();
        }
        const Progress progress = Relaunch(folder, back_at);
        EXPECT_EQ(progress, seen_through)
            << (in_order ? "quit " : "killed ") << frame << " frames after the win, it holds\n"
            << Describe(progress) << "where seeing it through holds\n"
            << Describe(seen_through);
      }
    }
  }
}

// Starts the deal that the collection ends and answers the solver's win of it, a command a line.
std::vector<std::string> SolvedMoves(PilotProcess& pilot) {
  pilot.Do("settle");
  pilot.Do("start 500001");
  QProcess solver;
  solver.start(QCoreApplication::applicationDirPath() + "/dealgen",
               {"solve", "--draw", "1", pilot.Do("state").value("codes", "").c_str()});
  EXPECT_TRUE(solver.waitForFinished(PATIENCE_MILLISECONDS));
  return SplitText(solver.readAllStandardOutput().toStdString(), "\n");
}

// The deal that the collection ends, played by the solver's moves up to the tap on the collect button.
std::vector<std::string> MovesBeforeTheCollection(PilotProcess& pilot) {
  std::vector<std::string> moves;
  for (const std::string& move : SolvedMoves(pilot)) {
    if (move.empty()) continue;
    moves.push_back(move);
    pilot.Do(move);
    pilot.Do("wait 0.5");
    if (pilot.Do("tap PanelGame/BtnAutoCollect").value("ok", false)) return moves;
  }
  ADD_FAILURE() << "the collect button never showed";
  return moves;
}

// The same deal played by the solver's moves to its last, without Auto Finish: the foundations' chain collects the
// rest. Answers how many frames pass until the game is over, when asked to wait for them.
int MovesToTheChain(PilotProcess& pilot, bool count_the_chain) {
  const std::vector<std::string> moves = SolvedMoves(pilot);
  for (std::size_t index = 0; index < moves.size(); ++index) {
    if (moves[index].empty()) continue;
    pilot.Do(moves[index]);
    const bool is_last =
        std::all_of(moves.begin() + index + 1, moves.end(), [](const auto& move) { return move.empty(); });
    if (!is_last) pilot.Do("wait 0.5");
  }
  int frames = 0;
  while (count_the_chain && pilot.Do("state").value("state", "") == "Playing" && frames < 10 * FRAMES_PER_SECOND) {
    pilot.Do("wait " + FramesAsSeconds(1));
    ++frames;
  }
  return frames;
}

TEST_F(RewardKillTest, AnOrderlyQuitDuringTheFoundationsChainCountsTheWinAsWaitingWould) {
  const std::filesystem::path finished = Prepare();
  int chain_frames = 0;
  {
    PilotProcess pilot(finished);
    chain_frames = MovesToTheChain(pilot, true);
    Play(pilot, {"press-on PanelPopComplete"});
    pilot.Quit();
  }
  const Progress seen_through = Relaunch(finished);
  ASSERT_GT(chain_frames, 1);
  ASSERT_TRUE(seen_through.contains("CompleteLevelCount")) << Describe(seen_through);

  // From the frame of the last move, while its card is still in flight, to the chain's last card.
  std::set<int> frames = {0, 1, chain_frames - 1};
  for (int run = 0; run < EnduranceSize(1); ++run) frames.insert(dice.Range(0, chain_frames));
  for (const bool by_dialog : {false, true}) {
    SCOPED_TRACE(by_dialog ? "by the quit dialog" : "at the end of input");
    for (const int frame : frames) {
      const std::filesystem::path folder = Prepare();
      {
        PilotProcess pilot(folder);
        MovesToTheChain(pilot, false);
        if (frame > 0) pilot.Do("wait " + FramesAsSeconds(frame));
        if (by_dialog) Play(pilot, {"open PanelPopQuit", "wait 0.5", "tap PanelPopQuit/BtnYes"});
        pilot.Quit();
      }
      Progress progress = Relaunch(folder);
      Progress expected = seen_through;
      // The time that the chain would have taken is reckoned, not run: the experience, which shrinks as the game
      // takes longer, may come out a second's worth apart.
      constexpr int SECOND_OF_EXPERIENCE = 10;
      EXPECT_NEAR(Experience(progress), Experience(expected), SECOND_OF_EXPERIENCE);
      progress.erase("PlayerTotalExp");
      expected.erase("PlayerTotalExp");
      EXPECT_EQ(progress, expected) << "quit " << frame << " frames into a chain of " << chain_frames << ", it holds\n"
                                    << Describe(progress) << "where waiting holds\n"
                                    << Describe(expected);
    }
  }
}

TEST_F(RewardKillTest, AnOrderlyQuitDuringTheLastCollectionCountsTheWinAsWaitingWould) {
  const std::filesystem::path finished = Prepare();
  int collection_frames = 0;
  {
    PilotProcess pilot(finished);
    MovesBeforeTheCollection(pilot);
    while (pilot.Do("state").value("state", "") == "AutoCollect") {
      pilot.Do("wait " + FramesAsSeconds(1));
      ++collection_frames;
    }
    Play(pilot, {"press-on PanelPopComplete"});
    pilot.Quit();
  }
  const Progress seen_through = Relaunch(finished);
  ASSERT_GT(collection_frames, 1);

  const std::filesystem::path killed = Prepare();
  {
    PilotProcess pilot(killed);
    MovesBeforeTheCollection(pilot);
    pilot.Do("wait " + FramesAsSeconds(dice.Range(1, collection_frames)));
    pilot.Kill();
  }
  // As a deal in progress, a collection that is killed is not kept: its win is not counted.
  for (const auto& [key, value] : Relaunch(killed)) EXPECT_FALSE(key.starts_with("CompleteLevelCount")) << key;

  for (const bool by_dialog : {false, true}) {
    SCOPED_TRACE(by_dialog ? "by the quit dialog" : "at the end of input");
    for (int run = 0; run < EnduranceSize(1); ++run) {
      const int frame = dice.Range(1, collection_frames);
      const std::filesystem::path folder = Prepare();
      {
        PilotProcess pilot(folder);
        MovesBeforeTheCollection(pilot);
        pilot.Do("wait " + FramesAsSeconds(frame));
        if (by_dialog) Play(pilot, {"open PanelPopQuit", "wait 0.5", "tap PanelPopQuit/BtnYes"});
        pilot.Quit();
      }
      Progress progress = Relaunch(folder);
      Progress expected = seen_through;
      if (by_dialog) {
        // The game clock stands still while the dialog is open, but the cards fly on: the experience, which shrinks
        // as the game takes longer, may come out a second's worth higher.
        constexpr int SECOND_OF_EXPERIENCE = 10;
        EXPECT_NEAR(std::stoi(progress["PlayerTotalExp"]), std::stoi(expected["PlayerTotalExp"]), SECOND_OF_EXPERIENCE);
        progress.erase("PlayerTotalExp");
        expected.erase("PlayerTotalExp");
      }
      EXPECT_EQ(progress, expected) << "quit " << frame << " frames into a collection of " << collection_frames
                                    << ", it holds\n"
                                    << Describe(progress) << "where waiting holds\n"
                                    << Describe(expected);
    }
  }
}

}  // namespace
}  // namespace solitaire
