#include "platform/server/ServerStore.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>

#include "engine/storage/Sqlite.h"

namespace solitaire::platform {
namespace {

constexpr int TOKEN_BYTES = 16;

constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, type TEXT NOT NULL, user_id TEXT NOT NULL,"
    " save TEXT NOT NULL DEFAULT '', UNIQUE (type, user_id))",
    "CREATE TABLE IF NOT EXISTS devices (uid INTEGER PRIMARY KEY AUTOINCREMENT, token TEXT NOT NULL UNIQUE,"
    " package_name TEXT NOT NULL, account INTEGER REFERENCES accounts ON DELETE SET NULL)",
    "CREATE TABLE IF NOT EXISTS feedback (received INTEGER NOT NULL, json TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS install_referrers (received INTEGER NOT NULL, package_name TEXT NOT NULL,"
    " referrer TEXT NOT NULL, UNIQUE (package_name, referrer))",
};

std::string NewToken() {
  std::array<unsigned char, TOKEN_BYTES> bytes{};
  if (RAND_bytes(bytes.data(), TOKEN_BYTES) != 1) throw std::runtime_error("no random bytes for a token");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::unique_ptr<Sqlite> Connect(const std::filesystem::path& file) {
  auto database = std::make_unique<Sqlite>(file, Sqlite::Access::ReadWrite);
  database->Run("PRAGMA foreign_keys = ON");
  database->Run("PRAGMA secure_delete = ON");  // A deleted account's save does not linger in free pages.
  database->Transaction([&] {
    for (const char* table : SCHEMA) database->Run(table);
  });
  return database;
}

}  // namespace

ServerStore::ServerStore(std::filesystem::path file, std::function<std::int64_t()> now)
    : file_(std::move(file)), now_(std::move(now)) {}

ServerStore::~ServerStore() = default;

Sqlite& ServerStore::Open() {
  if (database_) return *database_;
  try {
    database_ = Connect(file_);
  } catch (const SqliteError& error) {
    if (!error.IsDamage()) throw;
    Sqlite::SetAside(file_);
    database_ = Connect(file_);
  }
  return *database_;
}

ServerStore::Device ServerStore::Register(const std::string& package_name) {
  const std::string token = NewToken();
  const std::lock_guard lock(mutex_);
  const auto rows =
      Open().Run("INSERT INTO devices (token, package_name) VALUES (?, ?) RETURNING uid", {token, package_name});
  return {token, rows.at(0).Int(0)};
}

std::optional<ServerStore::Login> ServerStore::Bind(const std::string& token, const std::string& account_type,
                                                    const std::string& account_id) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  const auto devices = database.Run("SELECT package_name FROM devices WHERE token = ?", {token});
  if (devices.empty()) return std::nullopt;
  database.Transaction([&] {
    database.Run("INSERT OR IGNORE INTO accounts (type, user_id) VALUES (?, ?)", {account_type, account_id});
    database.Run(
        "UPDATE devices SET account = (SELECT id FROM accounts WHERE type = ? AND user_id = ?) WHERE token = ?",
        {account_type, account_id, token});
  });
  return Login{devices[0].Text(0), now_()};
}

std::optional<std::string> ServerStore::LoadSave(const std::string& token) {
  const std::lock_guard lock(mutex_);
  const auto rows = Open().Run("SELECT save FROM accounts JOIN devices ON account = id WHERE token = ?", {token});
  if (rows.empty()) return std::nullopt;
  return rows[0].Text(0);
}

bool ServerStore::StoreSave(const std::string& token, const std::string& account_id, const std::string& save) {
  const std::lock_guard lock(mutex_);
  const auto updated = Open().Run(
      "UPDATE accounts SET save = ? WHERE user_id = ? AND id = (SELECT account FROM devices WHERE token = ?) RETURNING "
      "id",
      {save, account_id, token});
  return !updated.empty();
}

bool ServerStore::DeleteAccount(const std::string& token) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  const auto devices = database.Run("SELECT account FROM devices WHERE token = ? AND account NOT NULL", {token});
  if (devices.empty()) return false;
  database.Transaction([&] {
    database.Run("DELETE FROM accounts WHERE id = ?", {devices[0].Int(0)});
    database.Run("DELETE FROM devices WHERE token = ?", {token});
  });
  return true;
}

void ServerStore::AddFeedback(const std::string& json) {
  const std::lock_guard lock(mutex_);
  Open().Run("INSERT INTO feedback VALUES (?, ?)", {now_(), json});
}

bool ServerStore::AddInstallReferrer(const std::string& package_name, const std::string& referrer) {
  const std::lock_guard lock(mutex_);
  Sqlite& database = Open();
  const auto added = database.Run(
      "INSERT OR IGNORE INTO install_referrers SELECT ?, ?, ? WHERE (SELECT count(*) FROM install_referrers) < ?"
      " RETURNING 1",
      {now_(), package_name, referrer, MAX_INSTALL_REFERRERS});
  return !added.empty() ||
         !database
              .Run("SELECT 1 FROM install_referrers WHERE package_name = ? AND referrer = ?", {package_name, referrer})
              .empty();
}

}  // namespace solitaire::platform
