/*
 * Keeps the server's state in one SQLite database behind one mutex. Each public operation takes
 * the mutex, gets the connection from Open, which connects on the first call and reuses it
 * afterwards, and then runs its statements. A token leads to a device row, and that row's account
 * column leads to the account holding the save, so a client registers first, then binds, and only
 * then loads, stores or deletes. Operations that add devices, accounts, saves or feedback trim the
 * surplus in the same transaction, while install referrers are counted before they are added.
 */
#include "platform/server/ServerStore.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>

#include "engine/storage/Sqlite.h"

namespace solitaire::platform {
namespace {

// 128 random bits, which NewToken writes as 32 hex digits.
constexpr int TOKEN_BYTES = 16;

// Run on every connect, so each statement must leave an existing table alone. AUTOINCREMENT never
// reuses a uid, which makes uid order the order of registration. ON DELETE SET NULL unbinds the
// devices of an account that is deleted or trimmed, and the UNIQUE pairs are what the INSERT OR
// IGNORE statements below rely on.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, type TEXT NOT NULL, user_id TEXT NOT NULL,"
    " save TEXT NOT NULL DEFAULT '', used INTEGER NOT NULL DEFAULT 0, UNIQUE (type, user_id))",
    "CREATE TABLE IF NOT EXISTS devices (uid INTEGER PRIMARY KEY AUTOINCREMENT, token TEXT NOT NULL UNIQUE,"
    " package_name TEXT NOT NULL, account INTEGER REFERENCES accounts ON DELETE SET NULL)",
    "CREATE TABLE IF NOT EXISTS feedback (received INTEGER NOT NULL, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS install_referrers (received INTEGER NOT NULL, package_name TEXT NOT NULL,"
    " referrer TEXT NOT NULL, UNIQUE (package_name, referrer))",
};

// Every column that the routes ask for: a file of another shape fails these at once, not at the first request.
constexpr const char* SHAPE[] = {
    "SELECT id, type, user_id, save, used FROM accounts LIMIT 0",
    "SELECT uid, token, package_name, account FROM devices LIMIT 0",
    "SELECT received, json FROM feedback LIMIT 0",
    "SELECT received, package_name, referrer FROM install_referrers LIMIT 0",
};

// Whether a fresh file would serve where this one does not: it is damaged, of another shape, or cannot be written.
// A lock is not among them, since it passes.
bool IsUnusable(const SqliteError& error) {
  // Extended codes carry the primary code in their low byte: SQLITE_CANTOPEN_ISDIR is 526, and 526
  // & 0xff is 14, SQLITE_CANTOPEN.
  const int code = error.Code() & 0xff;
  return error.IsDamage() || code == SQLITE_ERROR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN ||
         code == SQLITE_PERM;
}

std::string NewToken() {
  std::array<unsigned char, TOKEN_BYTES> bytes{};
  // Without this check a failed call would hand out the zeroed array as a token.
  if (RAND_bytes(bytes.data(), TOKEN_BYTES) != 1) throw std::runtime_error("no random bytes for a token");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::unique_ptr<Sqlite> Connect(const std::filesystem::path& file) {
  auto database = std::make_unique<Sqlite>(file, Sqlite::Access::ReadWrite);
  // Holds for this connection only, and SQLite ignores it inside a transaction, so it must come
  // before the one below. Without it, deleting an account would leave devices pointing at a
  // missing row.
  database->Run("PRAGMA foreign_keys = ON");
  database->Run("PRAGMA secure_delete = ON");  // A deleted account's save does not linger in free pages.
  database->Transaction([&] {
    for (const char* table : SCHEMA) database->Run(table);
    // A file from before accounts were ranked by their last use.
    if (database->Run("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'used'").empty()) {
      // Old accounts all start at 0 and tie until they are next used; the trimming queries break
      // ties by the higher id.
      database->Run("ALTER TABLE accounts ADD COLUMN used INTEGER NOT NULL DEFAULT 0");
    }
    // Must follow the ALTER, since an older file lacks `used` until then.
    for (const char* query : SHAPE) database->Run(query);
  });
  return database;
}

// Ranks an account as the one most recently used.
void Use(Sqlite& database, std::int64_t account) {
  // A counter rather than a time, so the ranking does not depend on the clock: with ranks 0, 4 and
  // 7 the account gets 8.
  database.Run("UPDATE accounts SET used = (SELECT max(used) + 1 FROM accounts) WHERE id = ?", {account});
}

}  // namespace

ServerStore::ServerStore(std::filesystem::path file, std::function<std::int64_t()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

// Defined here because the unique_ptr needs the complete Sqlite type, which the header only
// declares.
ServerStore::~ServerStore() = default;

// `database_` is set only once Connect has succeeded, so after a throw it is still null and the
// next operation tries again.
Sqlite& ServerStore::Open() {
  if (database_) return *database_;
  try {
    database_ = Connect(file_);
  } catch (const SqliteError& error) {
    if (!IsUnusable(error)) throw;
    // The failed connection was already destroyed as the exception left Connect, so it no longer
    // holds the file. A second failure goes to the caller.
    Sqlite::SetAside(file_);
    database_ = Connect(file_);
  }
  return *database_;
}

ServerStore::Device ServerStore::Register(const std::string& package_name) {
  // Made before the lock, so other threads do not wait for it.
  const std::string token = NewToken();
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  std::int64_t uid = 0;
  database.Transaction([&] {
    uid = database.Run("INSERT INTO devices (token, package_name) VALUES (?, ?) RETURNING uid", {token, package_name})
              .at(0)
              .Int(0);
    // Skips the newest MAX_DEVICES and deletes whatever follows: with 10,001 devices, the one with
    // the lowest uid. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    database.Run("DELETE FROM devices WHERE uid IN (SELECT uid FROM devices ORDER BY uid DESC LIMIT -1 OFFSET ?)",
                 {MAX_DEVICES});
  });
  return {token, uid};
}

std::optional<ServerStore::Login> ServerStore::Bind(const std::string& token, const std::string& account_type,
                                                    const std::string& account_id) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  const auto devices = database.Run("SELECT package_name FROM devices WHERE token = ?", {token});
  // Returns before anything is written, so an unknown token cannot create an account.
  if (devices.empty()) return std::nullopt;
  database.Transaction([&] {
    // An account that exists keeps its id and save. The ignored insert yields no id, hence the
    // SELECT that follows.
    database.Run("INSERT OR IGNORE INTO accounts (type, user_id) VALUES (?, ?)", {account_type, account_id});
    const std::int64_t account =
        database.Run("SELECT id FROM accounts WHERE type = ? AND user_id = ?", {account_type, account_id}).at(0).Int(0);
    // Must precede the trimming, or a new account, still ranked 0, could be the one deleted.
    Use(database, account);
    database.Run("UPDATE devices SET account = ? WHERE token = ?", {account, token});
    database.Run(
        "DELETE FROM accounts WHERE id IN (SELECT id FROM accounts ORDER BY used DESC, id DESC LIMIT -1 OFFSET ?)",
        {MAX_ACCOUNTS});
  });
  return Login{devices[0].Text(0), now_()};
}

std::optional<std::string> ServerStore::LoadSave(const std::string& token) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  // An unbound device has a null account, which joins with nothing, so it is answered like an
  // unknown token. A bound account that never stored a save yields the column's default instead.
  const auto rows = database.Run("SELECT id, save FROM accounts JOIN devices ON account = id WHERE token = ?", {token});
  if (rows.empty()) return std::nullopt;
  Use(database, rows[0].Int(0));
  return rows[0].Text(1);
}

bool ServerStore::StoreSave(const std::string& token, const std::string& account_id, const std::string& save) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  bool stored = false;
  database.Transaction([&] {
    // The account must be the one bound to the token and also carry `account_id`; a mismatch
    // updates no row, and RETURNING then comes back empty.
    const auto updated = database.Run(
        "UPDATE accounts SET save = ? WHERE user_id = ? AND id = (SELECT account FROM devices WHERE token = ?)"
        " RETURNING id",
        {save, account_id, token});
    if (updated.empty()) return;
    stored = true;
    // Ranked first, so that the running total below starts with this save. Saves of 20, 8 and 6
    // MiB, latest used first, add up to 20, 28 and 34, so the third account goes, as would every
    // one after it. The cast to BLOB makes length count bytes rather than characters.
    Use(database, updated[0].Int(0));
    // This one, the most recently used, always stays: a request holds less than the whole.
    database.Run(
        "DELETE FROM accounts WHERE id IN (SELECT id FROM (SELECT id, sum(length(CAST(save AS BLOB))) OVER"
        " (ORDER BY used DESC, id DESC) AS bytes FROM accounts) WHERE bytes > ?)",
        {MAX_SAVE_BYTES_IN_ALL});
  });
  return stored;
}

bool ServerStore::DeleteAccount(const std::string& token) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  const auto devices = database.Run("SELECT account FROM devices WHERE token = ? AND account NOT NULL", {token});
  if (devices.empty()) return false;
  database.Transaction([&] {
    // The foreign key unbinds every device of the account; this token's own row is then removed as
    // well.
    database.Run("DELETE FROM accounts WHERE id = ?", {devices[0].Int(0)});
    database.Run("DELETE FROM devices WHERE token = ?", {token});
  });
  return true;
}

void ServerStore::AddFeedback(const std::string& json) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  database.Transaction([&] {
    database.Run("INSERT INTO feedback VALUES (?, ?)", {now_(), json});
    // Both window totals run from the newest row back, and a row goes once either passes its
    // limit: records of 5, 2 and 2 MiB add up to 5, 7 and 9, so the third is deleted.
    database.Run(
        "DELETE FROM feedback WHERE rowid IN (SELECT rowid FROM (SELECT rowid, count(*) OVER newest AS count,"
        " sum(length(CAST(json AS BLOB))) OVER newest AS bytes FROM feedback WINDOW newest AS (ORDER BY rowid DESC))"
        " WHERE count > ? OR bytes > ?)",
        {MAX_FEEDBACK, MAX_FEEDBACK_BYTES_IN_ALL});
  });
}

bool ServerStore::AddInstallReferrer(const std::string& package_name, const std::string& referrer) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  // The count and the insert are one statement; RETURNING gives a row only if one was added.
  const auto added = database.Run(
      "INSERT OR IGNORE INTO install_referrers SELECT ?, ?, ? WHERE (SELECT count(*) FROM install_referrers) < ?"
      " RETURNING 1",
      {now_(), package_name, referrer, MAX_INSTALL_REFERRERS});
  // No new row means a repeat or a full store, and the query tells them apart: a referrer already
  // held is true even when the store is full.
  return !added.empty() ||
         !database
              .Run("SELECT 1 FROM install_referrers WHERE package_name = ? AND referrer = ?", {package_name, referrer})
              .empty();
}

}  // namespace solitaire::platform
