// A second process plays until it is killed, and the next launch must find the progress of one of its frames.
//
// The victim is this same test. Just before each transaction ends, it reports the frame and all that it has in memory.
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <thread>

#include "engine/core/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "tests/endurance/Endurance.h"

namespace solitaire {
namespace {

constexpr const char* VICTIM_FOLDER = "ENDURANCE_VICTIM_FOLDER";
constexpr const char* REPORT = "storing ";
constexpr int PATIENCE_MILLISECONDS = 120'000;

std::string DigestOf(const PreferenceStore& store) {
  std::string text;
  for (const auto& [key, value] : store.All()) {
    std::visit([&, &key = key](const auto& held) { text += fmt::format("{}={}\n", key, held); }, value);
  }
  return Md5Hex(text);
}

int ReportCommit(void* /*context*/) {
  const std::string line = Format("{0}{1} {2}\n", REPORT, Clock().Time(TimeBase::Unscaled), DigestOf(Prefs()));
  if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) std::_Exit(EXIT_FAILURE);  // nobody is left to kill it
  return 0;
}

int WatchPreferences(sqlite3* database, char** /*error*/, const sqlite3_api_routines* /*api*/) {
  // Making the table is a transaction too, but one that stores no progress.
  const auto on_statement = [](void* database, int action, const char* table, const char*, const char*, const char*) {
    if (action == SQLITE_INSERT && std::string_view(table) == "preferences") {
      sqlite3_commit_hook(static_cast<sqlite3*>(database), ReportCommit, nullptr);
    }
    return SQLITE_OK;
  };
  return sqlite3_set_authorizer(database, on_statement, database);
}

class KillTest : public EnduranceTest {
 protected:
  void PlayUntilKilled() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchPreferences));
    options.settings.data_dir = qgetenv(VICTIM_FOLDER).toStdString();
    options.seed = EnduranceSeed();
    options.now = options.now->AddDays(EnduranceSeed() % 3);
    interrupts = false;
    Launch();
    while (!HasFailure()) Fumble(1);
  }

  // Answers what the victim has written.
  std::string RunAndKill() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(VICTIM_FOLDER, options.settings.data_dir.c_str());
    environment.insert("ENDURANCE_SEED", QString::number(dice.Range(0, 1'000'000)));
    environment.insert("TMPDIR", data.Path().c_str());  // it cannot clear up after itself
    QProcess victim;
    victim.setProcessEnvironment(environment);
    victim.setProcessChannelMode(QProcess::MergedChannels);
    victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KillTest.*"});
    EXPECT_TRUE(victim.waitForStarted());

    // Writing takes so little of the time that chance alone would hardly ever strike there.
    QByteArray output;
    const int reports = OneIn(5) ? 0 : dice.Range(1, 25);
    while (output.count(REPORT) < reports && victim.waitForReadyRead(PATIENCE_MILLISECONDS)) output += victim.readAll();
    const int longest_delay = reports > 0 && OneIn(2) ? 200 : 400'000;
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, longest_delay)));
    victim.kill();
    victim.waitForFinished(PATIENCE_MILLISECONDS);
    output += victim.readAll();
    EXPECT_EQ(victim.exitCode(), SIGKILL) << "it ended by itself:\n" << output.toStdString();
    return output.toStdString();
  }
};

TEST_F(KillTest, TheNextLaunchHoldsAWholeFrame) {
  if (qEnvironmentVariableIsSet(VICTIM_FOLDER)) return PlayUntilKilled();

  Pilot::StartQt();
  options.settings.data_dir = data.Path() / "victim";
  std::string stored = Md5Hex("");
  for (int kill = 0; kill < EnduranceSize(4) && !HasFailure(); ++kill) {
    // The last transaction may or may not have reached the file; the one before it has.
    std::array<std::string, 2> possible = {stored, stored};
    std::string last_frame;
    for (const std::string& line : SplitText(RunAndKill(), "\n")) {
      if (!line.starts_with(REPORT)) continue;
      const std::vector<std::string> words = SplitText(line, " ");
      EXPECT_NE(std::exchange(last_frame, words.at(1)), words.at(1)) << "a frame was stored in parts";
      possible = {possible[1], words.at(2)};
    }

    options.before_start = [&] { EXPECT_THAT(possible, testing::Contains(DigestOf(Prefs()))); };
    Launch();
    ReturnToTable();
    Quit();
    stored = DigestOf(PreferenceStore(options.settings.data_dir / "preferences.sqlite"));
  }
}

}  // namespace
}  // namespace solitaire
