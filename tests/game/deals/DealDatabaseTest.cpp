/*
 * Runs a DealDatabase over the packed deals that lie beside the test binary and a working copy in
 * a temporary folder. The first Install or Fetch makes the copy, so a test starts without one and
 * the destructor clears whatever it leaves. Between fetches the tests edit, damage or replace the
 * copy, then judge by the next Fetch whether it was kept or made again.
 */
#include "game/deals/DealDatabase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/storage/Sqlite.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

class DealDatabaseTest : public testing::Test {
 protected:
  ~DealDatabaseTest() override { fs::remove_all(folder_); }

  std::optional<LevelData> Fetch(int id) const { return database_.Fetch(DealDatabase::QueryById(id)); }

  // The members are built in this order: copy_ needs folder_, and database_ needs both packed_ and
  // copy_.
  const fs::path packed_ = fs::canonical("/proc/self/exe").parent_path() / "../share/solitaire/Data/games_v1";
  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path folder_ = fs::path(testing::TempDir()) / ("deal-database-" + std::to_string(getpid()));
  const fs::path copy_ = folder_ / "Data/games_v1";
  const DealDatabase database_{packed_, copy_};
};

TEST_F(DealDatabaseTest, FindsDealsByIdAndByDrawCount) {
  const LevelData last = Fetch(579940).value();
  EXPECT_EQ(last.id, 579940);
  EXPECT_TRUE(ParseDeal(last.deck));
  EXPECT_TRUE(last.isWin && !last.isVegas);
  EXPECT_EQ(last.time, 2 * last.m_step);
  EXPECT_GT(last.m_score, 1000);
  EXPECT_FALSE(Fetch(579941));

  // Alternating the draw counts shows that one random query does not affect the next.
  for (const int drawCount : {1, 3, 1, 3}) {
    EXPECT_EQ(database_.Fetch(DealDatabase::QueryAtRandom(drawCount, false)).value().is3Card, drawCount == 3);
  }
}

TEST_F(DealDatabaseTest, ARandomDealFollowsFromItsSeed) {
  const auto drawn = [&](int seed) { return database_.Fetch(DealDatabase::QueryAtRandom(1, false), seed).value().id; };
  EXPECT_EQ(drawn(1), drawn(1));
  EXPECT_NE(drawn(1), drawn(2));
}

TEST_F(DealDatabaseTest, AGoodCopyIsNeverReplaced) {
  database_.Install();
  // The edit marks the copy: a second Install that copied the packed file again would wipe out the
  // 7.
  Sqlite(copy_, Sqlite::Access::ReadWrite).Run("UPDATE games SET step = 7 WHERE id = 500001");
  database_.Install();
  EXPECT_EQ(Fetch(500001).value().m_step, 7);

  // A query that fails is no sign of a damaged copy, and leaves no connection behind that would fail the next one.
  EXPECT_THROW(database_.Fetch("SELECT step FROM games WHERE"), std::runtime_error);
  EXPECT_THROW(database_.Fetch("SELECT nothing FROM games"), std::runtime_error);
  EXPECT_EQ(Fetch(500001).value().m_step, 7);
}

TEST_F(DealDatabaseTest, ADamagedCopyIsReplaced) {
  const std::string deck = Fetch(500001).value().deck;
  // Measured after the Fetch above, because the copy does not exist before it.
  const auto size = fs::file_size(copy_);
  const std::function<void()> damages[] = {
      [&] { fs::resize_file(copy_, 0); },
      [&] { fs::resize_file(copy_, size / 2); },
      [&] { std::ofstream(copy_) << "not a database"; },
      [&] {
        // Cutting to 8192 bytes and growing back gives the right size and an intact start, but
        // zeros from there on, so comparing sizes would not reveal the damage.
        fs::resize_file(copy_, 8192);
        fs::resize_file(copy_, size);
      },
  };
  for (const auto& damage : damages) {
    damage();
    EXPECT_EQ(Fetch(500001).value().deck, deck);
    EXPECT_EQ(fs::file_size(copy_), size);
  }
}

TEST_F(DealDatabaseTest, WhatStandsInTheCopysPlaceIsSetAsideUnopenedAndTheCopyMadeAfresh) {
  const std::string deck = Fetch(500001).value().deck;
  const std::function<void()> intruders[] = {
      [&] { fs::create_directory(copy_); },
      [&] { ASSERT_EQ(::mkfifo(copy_.c_str(), 0600), 0); },
      [&] {  // a link to a pipe, standing in for a device: what it names must stay as it is
        ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
        fs::create_symlink(folder_ / "pipe", copy_);
      },
  };
  int number = 0;
  for (const auto& intruder : intruders) {
    // The regular file from the round before has to go first, or the intruder could not take its
    // name.
    fs::remove(copy_);
    intruder();
    EXPECT_EQ(Fetch(500001).value().deck, deck);
    // symlink_status looks at the name itself; plain status would follow a link to its target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy_)));
    EXPECT_TRUE(fs::exists(fs::symlink_status(copy_.string() + ".damaged-" + std::to_string(++number))));
  }
  EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
  // The program's own file is refused as it stands.
  for (const fs::path& packed : {fs::path("/dev/zero"), folder_})
    EXPECT_FALSE(DealDatabase(packed, copy_).IsPackedReadable());
  EXPECT_TRUE(database_.IsPackedReadable());
}

TEST_F(DealDatabaseTest, AFailureLeavesNoCopyAndDoesNotStick) {
  const fs::path late = folder_ / "packed";
  const DealDatabase database(late, copy_);
  EXPECT_THROW(database.Install(), std::runtime_error);
  EXPECT_FALSE(fs::exists(copy_));

  // No line of this test creates folder_, so the link relies on the failed Install having made it.
  // The same object must then succeed.
  fs::create_symlink(packed_, late);
  EXPECT_TRUE(database.Fetch(DealDatabase::QueryById(500001)));
}

}  // namespace
}  // namespace solitaire
