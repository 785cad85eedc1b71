/*
 * Drives PreferenceStore against real files in a temporary folder and checks what a later store
 * reads back from them. Many of the tests follow one path: a store writes, commits and goes out of
 * scope, the file or its -wal log is altered or copied, and another store shows what survived.
 * Damage is reported through TakeProblem, and what was set aside is looked for beside the file,
 * under its name with .damaged-1 or .damaged-2 added. Two tests fork, one to confine a memory
 * limit to the child and one to kill the child amid its writes. Two more check the file helpers
 * alone, and the last checks the lock on a data folder.
 */
#include "engine/storage/PreferenceStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/storage/Sqlite.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

// Permissions do not bind root, so root acts as nobody while this lives.
class Unprivileged {
 public:
  // Changes the effective user alone; the real user stays root, which is what lets the destructor
  // switch back. For anyone but root it sets the id already in force, so nothing changes.
  Unprivileged() { EXPECT_EQ(seteuid(user_ == 0 ? NOBODY : user_), 0); }
  ~Unprivileged() { EXPECT_EQ(seteuid(user_), 0); }

 private:
  static constexpr uid_t NOBODY = 65534;
  // Initialised before the constructor's body runs, so it holds the user from before the switch.
  uid_t user_ = geteuid();
};

class PreferenceStoreTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  // Needs the folder declared above it, as members are initialised in order. Nothing makes the
  // data folder here: the first write to the path has to.
  fs::path file = folder.Path() / "data" / "preferences.sqlite";
};

TEST_F(PreferenceStoreTest, KeepsWhatWasCommittedPrivately) {
  {
    PreferenceStore store(file);
    store.SetInt("int", -7);
    store.SetFloat("float", 0.25);
    store.SetString("text", "12");
    store.SetInt("gone", 1);
    store.Commit();
    store.DeleteKey("gone");
    store.Commit();
    // Left without a commit when the store goes out of scope, to show that closing a store does
    // not save what is pending.
    store.SetInt("uncommitted", 1);
  }
  const PreferenceStore store(file);
  // The int, the float and the text; the deleted key and the uncommitted one are gone.
  EXPECT_EQ(store.All().size(), 3);
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("float"), 0.25);
  EXPECT_EQ(store.GetString("text"), "12");
  // Text that looks like a number is still text: asking for an int gives the default, 5, and not
  // 12.
  EXPECT_EQ(store.GetInt("text", 5), 5);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
}

// The second round damages the file again at the same path, so the copy set aside first must keep
// its name and content while the new one takes the next number.
TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndNeverOverwritten) {
  for (const std::string number : {"1", "2"}) {
    ASSERT_TRUE(Files::WriteAtomically(file, "this is not a database, take " + number));
    PreferenceStore store(file);
    EXPECT_TRUE(store.TakeProblem());
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), "this is not a database, take 1");
  EXPECT_EQ(Files::Read(file.string() + ".damaged-2"), "this is not a database, take 2");
}

// A value that the game cannot read as the type it asks for is damage: the file as it was is kept, the values that can
// be read stay, and the player hears of it, however many of them there are.
TEST_F(PreferenceStoreTest, AnUnreadableValueKeepsTheFileAsItWasAndTheRestOfIt) {
  // Each second item is an SQL literal that is pasted into the UPDATE below as it stands.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"a text", "'abc'"}, {"a blob", "x'00ff'"}, {"a number past any int", "1e308"}, {"a null", "NULL"}};
  for (const auto& [kind, value] : values) {
    SCOPED_TRACE(kind);
    // Every kind starts from an empty place, so its copy set aside is number 1 each time.
    fs::remove_all(file.parent_path());
    {
      PreferenceStore store(file);
      store.SetInt("Level", 7);
      store.SetInt("CoinCount", 1);
      ASSERT_TRUE(store.Commit());
    }
    // The connection is a temporary that ends with this statement, before the file's bytes are
    // read for comparison.
    Sqlite(file, Sqlite::Access::ReadWrite).Run("UPDATE preferences SET value = " + value + " WHERE key = 'CoinCount'");
    const std::optional<std::string> before = Files::Read(file);
    ASSERT_TRUE(before);
    {
      PreferenceStore store(file);
      // The default comes back for the damaged value, while the key beside it still reads as
      // stored.
      EXPECT_EQ(store.GetInt("CoinCount", 480), 480);
      EXPECT_EQ(store.GetInt("Level"), 7);
      EXPECT_EQ(store.TakeProblem(), PreferenceStore::Problem::PartlyUnreadable);
      EXPECT_EQ(store.TakeProblem(), std::nullopt) << "once";
      store.SetInt("CoinCount", 480);
      ASSERT_TRUE(store.Commit());
    }
    // Holds the bytes from before the commit above, so the unreadable value can still be recovered
    // from it.
    EXPECT_EQ(Files::Read(file.string() + ".damaged-1"), before);
    EXPECT_EQ(PreferenceStore(file).GetInt("Level"), 7);
  }
}

// A key that the game once kept as a number and now keeps as text, as time stamps are, is written in its new form.
TEST_F(PreferenceStoreTest, AValueWrittenOverInANewFormIsNoDamage) {
  {
    PreferenceStore store(file);
    store.SetInt("FirstLaunchTime", 1780000000);
    ASSERT_TRUE(store.Commit());
  }
  {
    PreferenceStore store(file);
    // The old number is never read as text, merely replaced, so there is no unreadable value to
    // report and no copy to make.
    store.SetString("FirstLaunchTime", "1790000000");
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(store.TakeProblem(), std::nullopt);
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".damaged-1")));
  EXPECT_EQ(PreferenceStore(file).GetString("FirstLaunchTime"), "1790000000");
}

// Opening a pipe for reading can wait for a writer without end, so a store that opened one of
// these could hang the test instead of failing it.
TEST_F(PreferenceStoreTest, WhatStandsInTheFilesOrTheLogsPlaceIsSetAsideUnopened) {
  const std::string log = file.string() + "-wal";
  const fs::path pipe = folder.Path() / "pipe";
  const std::vector<std::function<void()>> intruders = {
      [&] { fs::create_directories(file); },
      [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
      // a link to a pipe, standing in for a device: what it names must stay as it is
      [&] {
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        fs::create_symlink(pipe, file);
      },
      [&] { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); },
  };
  for (std::size_t i = 0; i < intruders.size(); ++i) {
    SCOPED_TRACE(i);
    // Clears the intruder of the round before. The pipe that the link names lies outside this
    // folder and outlives it, for the check at the end.
    fs::remove_all(folder.Path() / "data");
    fs::create_directories(folder.Path() / "data");
    intruders[i]();
    PreferenceStore store(file);
    EXPECT_TRUE(store.TakeProblem());
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
    // The first three intruders stand at the file's own path and the fourth at the log's, hence
    // the two names. symlink_status looks at the entry itself and does not follow a link.
    EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".damaged-1")) ||
                fs::exists(fs::symlink_status(file.string() + ".damaged-1-wal")));
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(Files, ASaveReplacesALinkAndLeavesWhatItNamesAlone) {
  const TemporaryFolder folder;
  const fs::path pipe = folder.Path() / "pipe";  // standing in for a device
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_symlink(pipe, folder.Path() / "key");
  EXPECT_TRUE(Files::WriteAtomically(folder.Path() / "key", "fresh"));
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_FALSE(fs::is_symlink(folder.Path() / "key"));
  EXPECT_EQ(Files::Read(folder.Path() / "key"), "fresh");

  // A link to a file is replaced too: what it names may be anyone's.
  ASSERT_TRUE(Files::WriteAtomically(folder.Path() / "real", "old"));
  // Had the write followed the link, "real" would hold "new" and "alias" would still be a link.
  fs::create_symlink(folder.Path() / "real", folder.Path() / "alias");
  EXPECT_TRUE(Files::WriteAtomically(folder.Path() / "alias", "new"));
  EXPECT_EQ(Files::Read(folder.Path() / "real"), "old");
  EXPECT_FALSE(fs::is_symlink(folder.Path() / "alias"));
  EXPECT_EQ(Files::Read(folder.Path() / "alias"), "new");
}

// A read takes memory for what the file holds, not for the most that it may hold: in a process that has little
// address space to spare, a small file still reads.
TEST(Files, ASmallFileReadsInLittleMemory) {
  const TemporaryFolder folder;
  const std::string bytes(1000, 'x');
  ASSERT_TRUE(Files::WriteAtomically(folder.Path() / "small", bytes));
  // The limit on address space cannot harm the test program itself, as it is set in the child
  // alone.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::ifstream status("/proc/self/status");
    std::size_t kilobytes = 0;
    // The condition does the work: it reads word by word up to the label, which leaves the number
    // after it as the next thing to read.
    for (std::string word; status >> word && word != "VmSize:";) {
    }
    status >> kilobytes;
    // The present size in bytes and 64 MiB more. With a VmSize of 200000 kB that is 204800000 +
    // 67108864 = 271908864 bytes.
    const rlimit room{.rlim_cur = (kilobytes << 10) + (64 << 20), .rlim_max = RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &room);
    // Ends the child without running destructors, so it neither deletes the folder it shares with
    // the parent nor goes on with the remaining tests.
    std::_Exit(Files::Read(folder.Path() / "small") == bytes ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the read failed or ended the process";
}

TEST_F(PreferenceStoreTest, AFileEmptiedOrLostBesideItsLogIsSetAsideWithIt) {
  const fs::path crashed = folder.Path() / "crashed";
  {
    PreferenceStore store(file);
    store.SetInt("coins", 784);
    ASSERT_TRUE(store.Commit());
    fs::copy(file.parent_path(), crashed);  // while the store is open, so the coins are in the log alone
  }
  const std::optional<std::string> log = Files::Read(crashed / "preferences.sqlite-wal");
  // An empty log would make the rest of the test prove nothing.
  ASSERT_TRUE(log && !log->empty());
  const std::string aside = file.string() + ".damaged-1";
  for (const bool is_emptied : {true, false}) {
    SCOPED_TRACE(is_emptied ? "emptied" : "lost");
    fs::remove_all(file.parent_path());
    fs::copy(crashed, file.parent_path());
    // The cast gives both branches the type void, as remove returns a bool and resize_file does
    // not.
    is_emptied ? fs::resize_file(file, 0) : void(fs::remove(file));
    {
      PreferenceStore store(file);
      EXPECT_TRUE(store.TakeProblem());
      // The 784 coins in the old log must not find their way into the new database.
      EXPECT_TRUE(store.All().empty());
      EXPECT_TRUE(Files::Read(aside + "-wal") == log) << "the log is not kept whole";
      // An emptied file is still a file and is kept too; a lost one leaves its log alone to set
      // aside.
      EXPECT_EQ(fs::exists(aside), is_emptied);
      store.SetInt("fresh", 1);
      EXPECT_TRUE(store.Commit());
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.TakeProblem());
    EXPECT_EQ(store.GetInt("fresh"), 1);
  }
}

TEST_F(PreferenceStoreTest, ACheckpointLeavesTheFileWholeWithoutItsLog) {
  const fs::path alone = folder.Path() / "alone.sqlite";
  PreferenceStore store(file);
  store.SetInt("coins", 784);
  ASSERT_TRUE(store.Commit());
  store.RequestCheckpoint();
  // The request is followed by one more commit, and both the value from before it and this one
  // must end up in the file.
  store.SetInt("level", 3);
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(fs::file_size(file.string() + "-wal"), 0);
  fs::copy(file, alone);
  const PreferenceStore copy(alone);
  // 784 + 3. The copy was made without the log, so a value still in the log would be missing from
  // the sum.
  EXPECT_EQ(copy.GetInt("coins") + copy.GetInt("level"), 787);
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndTheWritesAreTriedAgain) {
  {
    PreferenceStore store(file);
    store.SetInt("before", 1);
    ASSERT_TRUE(store.Commit());

    // By default this signal ends a process that writes past the limit; ignored, it lets the write
    // fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Keeps the hard limit as it was, since an ordinary user could not raise it again afterwards.
    const rlimit full{1, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("during", 2);
    // Braces evaluate from left to right: the commit fails, its problem is told, the second commit
    // fails, and nothing new is told.
    const std::array outcomes = {store.Commit(), store.TakeProblem().has_value(), store.Commit(),
                                 store.TakeProblem().has_value()};
    // Lifted before the expectations, as a failure report that goes to a file would meet the limit
    // too.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true, false, false));
    // Nothing is set again: the store has kept the failed write and now saves it.
    EXPECT_TRUE(store.Commit());
  }
  const PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("before") + store.GetInt("during"), 3);
}

TEST_F(PreferenceStoreTest, WhatACrashLeftInTheLogIsReadFromAReadOnlyDisk) {
  const fs::path frozen = folder.Path() / "frozen";
  {
    PreferenceStore store(file);
    store.SetInt("coins", 7);
    ASSERT_TRUE(store.Commit());
    fs::copy(file.parent_path(), frozen);  // while the store is open, as a crash would leave it
  }
  for (const auto& entry : fs::directory_iterator(frozen)) fs::permissions(entry, fs::perms(0444));
  // Without the right to write here, SQLite cannot create any file beside the database. The folder
  // above is opened so that the other user can reach this one.
  fs::permissions(frozen, fs::perms(0555));
  fs::permissions(folder.Path(), fs::perms(0755));
  {
    const Unprivileged user;
    EXPECT_EQ(PreferenceStore(frozen / file.filename()).GetInt("coins"), 7);
  }
  // An ordinary user can delete the files in it only once the folder is writable again.
  fs::permissions(frozen, fs::perms::owner_all);
}

// A commit writes one number under all twenty keys, so keys that differ after a kill would betray
// a half-written frame.
TEST_F(PreferenceStoreTest, AKilledProcessLeavesSomeWholeFrame) {
  constexpr int KEYS = 20;
  for (int round = 0; round < 20; ++round) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      PreferenceStore store(file);
      for (int frame = store.GetInt("0") + 1;; ++frame) {
        for (int key = 0; key < KEYS; ++key) store.SetInt(std::to_string(key), frame);
        store.Commit();
        // Closing this end tells the parent that the first frame is committed. Later turns close
        // -1, which fails without effect.
        close(std::exchange(ready[1], -1));
      }
    }
    // While the parent holds a writing end of its own, the read below would never see the end of
    // the pipe.
    close(ready[1]);
    char unused = 0;
    ASSERT_EQ(read(ready[0], &unused, 1), 0);
    close(ready[0]);
    // Moves the kill to another moment of the writing in each round: at once in round 0, after 411
    // microseconds in round 3, after 2603 in round 19.
    std::this_thread::sleep_for(std::chrono::microseconds(137 * round));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const PreferenceStore store(file);
    // The file is carried from round to round and each child commits at least one frame more, so
    // round 0 leaves 1 or more and round 19 leaves 20 or more.
    EXPECT_GT(store.GetInt("0"), round);
    for (int key = 1; key < KEYS; ++key) ASSERT_EQ(store.GetInt(std::to_string(key)), store.GetInt("0"));
  }
}

TEST_F(PreferenceStoreTest, ADataFolderServesOneGameAtATime) {
  // An optional, so that the first holder can be let go in the middle of the test.
  std::optional<DataFolder> first(std::in_place, folder.Path());
  EXPECT_THROW(DataFolder second(folder.Path()), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(DataFolder second(folder.Path()));
}

}  // namespace
}  // namespace solitaire
