/*
 * Opens a database in the mode asked for and runs SQL on it, turning SQLite's result codes into
 * SqliteError. Run is the common path: it prepares, binds, steps and gathers the rows as
 * SqlValues, while Transaction wraps a callback's Run calls so that they land together or not at
 * all. Setting a database aside works on paths alone, so the caller closes its connection first,
 * as PreferenceStore does.
 */
#include "engine/storage/Sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <random>

namespace solitaire {
namespace {

// SQLite gives its side files the permissions of the main file, so that one is made private before it is opened.
void CreatePrivately(const std::filesystem::path& file) {
  // With O_EXCL a file that exists makes this fail and keeps its mode. The failure is ignored,
  // since SQLite's own open reports a real one.
  const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) ::close(descriptor);
}

std::string FrozenUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // These characters have a meaning in a URI: unescaped, "a?b.db" would end at "a". It becomes
  // "a%3fb.db".
  for (const char c : file.string()) uri += c == '%' ? "%25" : c == '?' ? "%3f" : c == '#' ? "%23" : std::string(1, c);
  // An immutable file is read without its log, which after a crash holds the latest transactions.
  std::error_code ignored;
  return uri + (std::filesystem::exists(file.string() + "-wal", ignored) ? "?vfs=unix-none" : "?immutable=1");
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes no copy, so the text must outlive the statement. Run's parameters do, as
    // it finalizes the statement before returning.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    case SQLITE_NULL:
      return {};
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      // Text and blobs both end up as strings, so a caller that must tell them apart asks for
      // typeof(value). SQLite answers null for an empty blob.
      return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
  }
}

}  // namespace

bool SqliteError::IsDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

// A value of another type reads as 0, so check the type first where 0 matters; a column past the
// row's end throws.
std::int64_t SqlRow::Int(std::size_t column) const {
  const auto* number = std::get_if<std::int64_t>(&values.at(column));
  return number ? *number : 0;
}

std::string SqlRow::Text(std::size_t column) const {
  const auto* text = std::get_if<std::string>(&values.at(column));
  return text ? *text : std::string();
}

Sqlite::Sqlite(const std::filesystem::path& file, Access access) : connection_(nullptr, sqlite3_close) {
  if (access == Access::ReadWrite) CreatePrivately(file);
  const std::string name = access == Access::Frozen ? FrozenUri(file) : file.string();
  const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : access == Access::Frozen  ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI
                                                : SQLITE_OPEN_READONLY;
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
  // Owned before the check, because a failed open usually still yields a handle, which holds the
  // message and must be closed.
  connection_.reset(opened);
  Check(code);
  if (access != Access::Frozen) return;
  // The log's index then stays in memory, and the log itself stays as it is.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // This has to precede the first read, when SQLite settles how it keeps the log's index.
  Run("PRAGMA locking_mode = EXCLUSIVE");
}

void Sqlite::SeedRandom(std::uint64_t seed) {
  using Generator = std::mt19937_64;
  const auto draw = [](sqlite3_context* call, int /*count*/, sqlite3_value** /*arguments*/) {
    Generator& generator = *static_cast<Generator*>(sqlite3_user_data(call));
    // Draws past the signed range wrap to negative numbers, so results span all 64 bits.
    sqlite3_result_int64(call, static_cast<sqlite3_int64>(generator()));
  };
  // SQLite owns the generator, even when the call fails.
  Check(sqlite3_create_function_v2(connection_.get(), "random", 0, SQLITE_UTF8, new Generator(seed), draw, nullptr,
                                   nullptr, [](void* generator) { delete static_cast<Generator*>(generator); }));
}

std::string Sqlite::AsideName(const std::filesystem::path& file) {
  std::string aside;
  int number = 0;
  std::error_code ignored;
  do {
    // If "p.db.damaged-1" or its "-wal" is taken, even by a dangling link, "p.db.damaged-2" is
    // tried next.
    aside = file.string() + ".damaged-" + std::to_string(++number);
  } while (std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)) ||
           std::filesystem::exists(std::filesystem::symlink_status(aside + "-wal", ignored)));
  return aside;
}

std::string Sqlite::SetAside(const std::filesystem::path& file) {
  const std::string aside = AsideName(file);
  // Either may be missing: a log can outlive its file.
  const std::string log = file.string() + "-wal";
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) std::filesystem::rename(file, aside);
  if (std::filesystem::exists(std::filesystem::symlink_status(log, ignored))) {
    // The log keeps the matching name, so SQLite finds it beside the renamed file. A failed rename
    // throws.
    std::filesystem::rename(log, aside + "-wal");
  }
  return aside;
}

std::vector<SqlRow> Sqlite::Run(const std::string& sql, const std::vector<SqlValue>& parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr));
  // Finalizes the statement even when a bind or a step throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

  int index = 0;
  for (const SqlValue& parameter : parameters) Check(Bind(prepared, ++index, parameter));

  std::vector<SqlRow> rows;
  int code = SQLITE_OK;
  while ((code = sqlite3_step(prepared)) == SQLITE_ROW) {
    SqlRow& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(prepared); ++i) row.values.push_back(Column(prepared, i));
  }
  if (code != SQLITE_DONE) Check(code);
  return rows;
}

void Sqlite::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once, so a busy database fails before any work is done.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // The result is ignored: SQLite may have rolled back already, and the first error is the one
    // to pass on.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Sqlite::Check(int code) const {
  if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(connection_.get()));
}

}  // namespace solitaire
