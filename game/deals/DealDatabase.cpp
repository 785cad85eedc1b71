#include "game/deals/DealDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Sqlite.h"

namespace solitaire {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view SQL_SelectGame =
    "SELECT games.id,decks.deck as deck,time,highScore,step,cards,mode,win "
    "FROM games LEFT JOIN decks ON decks.id=games.deck ";
enum Column { ID, DECK, TIME, HIGH_SCORE, STEP, CARDS, MODE, WIN };

LevelData ReadFromSQLite(const SqlRow& row) {
  const auto number = [&](Column column) { return static_cast<int>(row.Int(column)); };
  const double* fractionalTime = std::get_if<double>(&row.values[TIME]);
  return {.id = number(ID),
          .deck = row.Text(DECK),
          .is3Card = number(CARDS) == GConstDefine::MAX_FLIP_CARD_COUNT,
          .isVegas = row.Text(MODE) != "normal",
          .time = fractionalTime ? *fractionalTime : number(TIME),
          .m_step = number(STEP),
          .m_score = number(HIGH_SCORE),
          .isWin = number(WIN) == 1};
}

}  // namespace

DealDatabase::DealDatabase(fs::path packed, fs::path copy) : packed_(std::move(packed)), copy_(std::move(copy)) {}

std::string DealDatabase::QueryById(int id) { return Format("{0}where games.id == {1}", SQL_SelectGame, id); }

std::string DealDatabase::QueryAtRandom(int cardsNum, bool isVegas) {
  // The lot is drawn among the ids alone, so that only one deck is read instead of 40,000.
  return Format(
      "{0}where games.id == (SELECT id FROM games "
      "where mode == '{1}' and cards == {2} and win == '1' order by RANDOM() LIMIT 1)",
      SQL_SelectGame, isVegas ? "vegas" : "normal", cardsNum);
}

void DealDatabase::Install() const { Fetch(QueryById(GConstDefine::LAST_DEAL_ID)); }

std::optional<LevelData> DealDatabase::Fetch(const std::string& query, std::uint64_t seed) const {
  // A folder, a device or a pipe in the copy's place is not opened: a pipe would never answer.
  if (!Files::IsFileOrMissing(copy_)) ReplaceCopy();
  try {
    return Read(query, seed);
  } catch (const SqliteError&) {
    // The fault may lie with the query, and a copy that can be read stays whatever it holds.
    if (IsReadable(copy_)) throw;
    ReplaceCopy();
    return Read(query, seed);
  }
}

bool DealDatabase::IsPackedReadable() const { return IsReadable(packed_); }

bool DealDatabase::IsReadable(const fs::path& file) try {
  if (!Files::IsFileOrMissing(file) || !fs::exists(file)) return false;
  Sqlite connection(file, Sqlite::Access::Frozen);
  const std::vector<SqlRow> check = connection.Run("PRAGMA quick_check");
  if (check.size() != 1 || check.front().Text(0) != "ok") return false;
  connection.Run(QueryById(GConstDefine::LAST_DEAL_ID));
  return true;
} catch (const SqliteError&) {
  return false;
}

std::optional<LevelData> DealDatabase::Read(const std::string& query, std::uint64_t seed) const {
  Sqlite connection(copy_, Sqlite::Access::Frozen);
  connection.SeedRandom(seed);
  const std::vector<SqlRow> rows = connection.Run(query);
  if (rows.empty()) return std::nullopt;
  return ReadFromSQLite(rows.front());
}

// What stood in the copy's place is kept beside it, as the player's damaged progress is.
void DealDatabase::ReplaceCopy() const {
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(copy_, ignored))) {
    Log::Warning(Format("{0}: the copy of the deals is unusable and is made afresh; it is kept as {1}", copy_.string(),
                        Sqlite::SetAside(copy_)));
  }
  WriteCopy();
}

// The copy takes its name only when it is whole, under a name of its own until then.
void DealDatabase::WriteCopy() const {
  if (!Files::MakeFolder(copy_.parent_path()) || !Files::CopyAtomically(packed_, copy_)) {
    throw std::runtime_error(Format("{0}: the deals cannot be copied to {1}", packed_.string(), copy_.string()));
  }
}

}  // namespace solitaire
