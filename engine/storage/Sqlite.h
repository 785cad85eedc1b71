// A thin owner of a SQLite connection. Values only ever reach SQL as bound parameters.
//
//   Sqlite db(path, Sqlite::Access::ReadWrite);
//   db.Run("INSERT INTO saves VALUES (?, ?)", {user, json});
//   for (const SqlRow& row : db.Run("SELECT json FROM saves WHERE user = ?", {user})) Use(row.Text(0));
//
// Every failure throws SqliteError. A connection serves one thread at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace solitaire {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  int Code() const { return code_; }
  // The file is no database, or no longer a whole one; trying again will not help.
  bool IsDamage() const;

 private:
  int code_;
};

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqlRow {
  // A column that holds another type reads as 0 or as the empty text.
  std::int64_t Int(std::size_t column) const;
  std::string Text(std::size_t column) const;

  std::vector<SqlValue> values;
};

class Sqlite {
 public:
  enum class Access {
    ReadOnly,
    ReadWrite,  // creates a missing file, readable by the user alone
    Frozen,     // reads without locks or side files, which works on a read-only disk
  };

  Sqlite(const std::filesystem::path& file, Access access);

  // Makes RANDOM() on this connection follow from `seed`; SQLite's own differs in every run.
  void SeedRandom(std::uint64_t seed);

  // Renames a damaged database that nobody has open, and its log, so that a new one can take its place. Answers the
  // new name, which the log's follows with "-wal".
  static std::string SetAside(const std::filesystem::path& file);
  // The name that SetAside would give the file now: the first that neither a file nor its log holds yet.
  static std::string AsideName(const std::filesystem::path& file);

  // Runs one statement and answers its rows.
  std::vector<SqlRow> Run(const std::string& sql, const std::vector<SqlValue>& parameters = {});

  // Stores all that `work` writes, or nothing when it throws.
  void Transaction(const std::function<void()>& work);

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace solitaire
