#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Sqlite.h"

namespace solitaire {
namespace {

SqlValue ToSql(const PreferenceStore::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::int64_t{*number};
  if (const double* real = std::get_if<double>(&value)) return *real;
  return std::get<std::string>(value);
}

// How many bytes the file holds; 0 when it is missing or cannot be read.
std::uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(file, missing);
  return missing ? 0 : size;
}

// Copies the file and its log under the name that a damaged file would be set aside as, and answers it; nothing when
// the copy fails.
std::optional<std::string> CopyAside(const std::filesystem::path& file) {
  const std::string aside = Sqlite::AsideName(file);
  const std::string log = file.string() + "-wal";
  std::error_code ignored;
  if (!Files::CopyAtomically(file, aside)) return std::nullopt;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(log, ignored)) &&
      !Files::CopyAtomically(log, aside + "-wal")) {
    return std::nullopt;
  }
  return aside;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  // A folder, a device or a pipe in the place of the file or its log is damage too, and set aside unopened: SQLite
  // would wait on a pipe for ever.
  const bool is_in_the_way = !Files::IsFileOrMissing(file_) || !Files::IsFileOrMissing(file_.string() + "-wal");
  // SQLite would start a new database in the empty file and throw the log, and the progress in it, away.
  if (is_in_the_way || (SizeOf(file_) == 0 && SizeOf(file_.string() + "-wal") > 0)) {
    SetAside();
    return;
  }
  std::error_code ignored;
  if (!std::filesystem::exists(file_, ignored)) return;
  try {
    Load();
  } catch (const SqliteError& error) {
    // SQLITE_ERROR here means a database of some other shape.
    if (!error.IsDamage() && error.Code() != SQLITE_ERROR) {
      throw std::runtime_error(Format("{0}: {1}", file_.string(), error.what()));
    }
    SetAside();
  }
}

PreferenceStore::~PreferenceStore() = default;

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&found->second);
  if (!value) KeepAsItWas(key);
  return value;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

double PreferenceStore::GetFloat(std::string_view key, double fallback) const {
  const auto* value = Find<double>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

bool PreferenceStore::Commit() {
  if (!changed_.empty()) {
    try {
      Sqlite& database = Database();
      database.Transaction([&] {
        for (const std::string& key : changed_) {
          // What could not be read is written over only once a copy of it is kept.
          if (!is_kept_ && unreadable_.contains(key)) continue;
          if (const auto found = values_.find(key); found != values_.end()) {
            database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, ToSql(found->second)});
          } else {
            database.Run("DELETE FROM preferences WHERE key = ?", {key});
          }
        }
      });
    } catch (const SqliteError& error) {
      database_.reset();
      if (!std::exchange(is_failing_, true)) {
        Report(Problem::Unsaved, Format("{0}: {1}", file_.string(), error.what()));
      }
      return false;
    }
    changed_.clear();
    is_failing_ = false;
  }
  if (std::exchange(is_checkpoint_due_, false)) Checkpoint();
  return true;
}

void PreferenceStore::Checkpoint() {
  if (!database_) return;  // nothing was written, so the log holds nothing
  try {
    database_->Run("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (const SqliteError& error) {
    // The log still holds everything, and the next quiet moment tries again.
    Log::Warning(Format("{0}: the log cannot be moved into the file: {1}", file_.string(), error.what()));
  }
}

Sqlite& PreferenceStore::Database() {
  if (database_) return *database_;
  Files::MakeFolder(file_.parent_path());
  auto database = std::make_unique<Sqlite>(file_, Sqlite::Access::ReadWrite);
  // The data folder's lock already keeps others out, and an exclusive log needs no shared memory on a full disk.
  database->Run("PRAGMA locking_mode = EXCLUSIVE");
  database->Run("PRAGMA synchronous = NORMAL");
  database->Run("PRAGMA journal_mode = WAL");
  database->Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  database_ = std::move(database);
  return *database_;
}

void PreferenceStore::Load() {
  try {
    Read(Database());
  } catch (const SqliteError& error) {
    if (error.IsDamage()) throw;
    database_.reset();
    Sqlite frozen(file_, Sqlite::Access::Frozen);
    Read(frozen);
  }
}

void PreferenceStore::Read(Sqlite& database) {
  if (database.Run("PRAGMA quick_check(1)").at(0).Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT, "damaged");
  for (const SqlRow& row : database.Run("SELECT key, value, typeof(value) FROM preferences")) {
    const std::string type = row.Text(2);
    if (type == "integer" && std::in_range<int>(row.Int(1))) {
      values_[row.Text(0)] = static_cast<int>(row.Int(1));
    } else if (type == "real") {
      values_[row.Text(0)] = std::get<double>(row.values.at(1));
    } else if (type == "text") {
      values_[row.Text(0)] = row.Text(1);
    } else {
      unreadable_.insert(row.Text(0));  // a blob, a null or a number past any int
    }
  }
  if (!unreadable_.empty()) KeepAsItWas(*unreadable_.begin());
}

void PreferenceStore::KeepAsItWas(std::string_view key) const {
  unreadable_.emplace(key);
  if (std::exchange(is_unreadable_reported_, true)) return;
  // Commits end with their frame, so the file and its log agree whenever this runs.
  const std::optional<std::string> copy = CopyAside(file_);
  is_kept_ = copy.has_value();
  Report(Problem::PartlyUnreadable,
         Format("the value of {0} cannot be read; {1}", Excerpt(key),
                copy ? "the file as it was is kept as " + *copy : "no copy can be kept, so it is not written over"));
}

std::optional<PreferenceStore::Problem> PreferenceStore::TakeProblem() {
  if (problems_.empty()) return std::nullopt;
  const Problem first = problems_.front();
  problems_.erase(problems_.begin());
  return first;
}

void PreferenceStore::SetAside() {
  database_.reset();
  const std::string aside = Sqlite::SetAside(file_);
  Report(Problem::Damaged, "the game starts afresh; the damaged file is kept as " + aside);
}

void PreferenceStore::Report(Problem problem, const std::string& detail) const {
  constexpr std::string_view WHAT[] = {"the progress cannot be saved", "the saved progress is damaged",
                                       "some of the saved progress cannot be read"};
  Log::Report(Format("{0} ({1})", WHAT[static_cast<int>(problem)], detail));
  problems_.push_back(problem);
}

}  // namespace solitaire
