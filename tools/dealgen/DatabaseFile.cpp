/*
 * Builds the SQLite database of listed deals and reads a range of its rows back. Writing fills a
 * new file under a temporary name in one transaction, then gives it the real name as the last
 * step, so a failure on the way leaves the old file in place. Reading joins each game to its deck
 * text and turns the columns into LevelData.
 */
#include "tools/dealgen/DatabaseFile.h"

#include "engine/storage/Sqlite.h"

namespace solitaire::dealgen {

namespace fs = std::filesystem;

void WriteDatabase(const std::vector<ListedDeal>& deals, const fs::path& path) {
  const fs::path unfinished = path.string() + ".part";
  // A bare file name has an empty parent path, so the path is made absolute first.
  fs::create_directories(fs::absolute(path).parent_path());
  // What an interrupted run left behind would make CREATE TABLE fail.
  fs::remove(unfinished);
  {
    // The connection lives in this block, so it is gone before the file is renamed.
    Sqlite database(unfinished, Sqlite::Access::ReadWrite);
    database.Transaction([&] {
      database.Run("CREATE TABLE decks (id INTEGER PRIMARY KEY, deck TEXT)");
      database.Run(
          "CREATE TABLE games (id INTEGER PRIMARY KEY, deck INTEGER, time REAL, highScore INTEGER, step INTEGER, cards "
          "INTEGER, mode TEXT, win INTEGER)");
      // One table after the other, so that each lies in one piece of the file.
      std::vector<LevelData> rows;
      for (const ListedDeal& deal : deals) {
        // The next emplace_back may move the rows, so this reference must not outlive the pass.
        const LevelData& row = rows.emplace_back(ToLevelData(deal));
        // ?1 fills both id and deck: a game and its deck share one number.
        database.Run("INSERT INTO games VALUES (?1, ?1, ?2, ?3, ?4, ?5, 'normal', 1)",
                     {row.id, row.time, row.m_score, row.m_step, ListedDrawCount(row.id)});
      }
      for (const LevelData& row : rows) database.Run("INSERT INTO decks VALUES (?, ?)", {row.id, row.deck});
      // A random pick then reads this alone.
      database.Run("CREATE INDEX games_by_kind ON games (mode, cards, win)");
    });
  }
  fs::permissions(unfinished, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  fs::rename(unfinished, path);
}

std::vector<LevelData> ReadDatabase(const fs::path& path, int firstId, int lastId) {
  Sqlite database(path, Sqlite::Access::Frozen);
  std::vector<LevelData> deals;
  // The left join keeps a game whose deck is missing.
  for (const SqlRow& row : database.Run("SELECT games.id, decks.deck, time, highScore, step, cards, mode, win FROM "
                                        "games LEFT JOIN decks ON decks.id "
                                        "= games.deck WHERE games.id BETWEEN ? AND ? ORDER BY games.id",
                                        {firstId, lastId})) {
    const auto number = [&](size_t column) { return static_cast<int>(row.Int(column)); };
    // A time that is not held as a double is read as a whole number below.
    const double* time = std::get_if<double>(&row.values[2]);
    deals.push_back({.id = number(0),
                     .deck = row.Text(1),
                     .is3Card = number(5) == DRAW_THREE,
                     .isVegas = row.Text(6) != "normal",
                     .time = time ? *time : number(2),
                     .m_step = number(4),
                     .m_score = number(3),
                     .isWin = number(7) == 1});
  }
  return deals;
}

}  // namespace solitaire::dealgen
