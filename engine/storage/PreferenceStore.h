// The persistent key-value store.
//
// Reads come from memory. All of a frame's writes reach the disk as one transaction, so what is changed together is
// stored whole or not at all. A key that holds another type than the one asked for reads as missing.
//
// A transaction lands in the write-ahead log beside the file. At quiet moments, such as the end of a deal, the game
// asks for a checkpoint, which moves the log into the file, so that progress never lives in the log alone. A file that
// is empty or missing beside a log that is not is damage, like any other.
//
// A value that cannot be read (a blob, a number past any the game keeps, or a text where a number is asked for) is
// damage too, but the rest of the file is good: the values that can be read stay, and before anything is written over
// the one that cannot, the file as it was is copied aside, as a damaged one is set aside.
// Writing a value in another form than the one stored, as a key that moved from a number to text does, is no damage.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace solitaire {

class Sqlite;

class PreferenceStore {
 public:
  using Value = std::variant<int, double, std::string>;

  // What the player should be told of.
  enum class Problem {
    Unsaved,           // the disk refused a commit; the changes wait for the next
    Damaged,           // the file could not be read and was set aside; the game starts afresh
    PartlyUnreadable,  // some values could not be read; the file as it was is kept beside it
  };

  // A damaged file is set aside and reported. Throws when an existing file can be neither read nor set aside.
  explicit PreferenceStore(std::filesystem::path file);
  ~PreferenceStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  double GetFloat(std::string_view key, double fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, double value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  const std::map<std::string, Value, std::less<>>& All() const { return values_; }

  // Stores what has changed. A failure is reported once; the changes are kept for the next attempt.
  bool Commit();
  // Whether changes wait that the disk has refused, so that quitting now would lose them.
  bool IsUnsaved() const { return is_failing_ && !changed_.empty(); }
  // Has the next commit move the log into the file too. It waits for the disk, so it is for quiet moments.
  void RequestCheckpoint() { is_checkpoint_due_ = true; }

  // What the player should be told about the store, if anything, oldest first; each is handed out once.
  std::optional<Problem> TakeProblem();

 private:
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  Sqlite& Database();
  void Load();
  void Read(Sqlite& database);
  void Checkpoint();
  void SetAside();
  // Keeps the file as it is before a value that could not be read is written over.
  void KeepAsItWas(std::string_view key) const;
  void Report(Problem problem, const std::string& detail) const;

  std::filesystem::path file_;
  std::unique_ptr<Sqlite> database_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;
  bool is_failing_ = false;
  bool is_checkpoint_due_ = false;
  // The keys whose values could not be read, and whether the file that holds them was kept.
  mutable std::set<std::string, std::less<>> unreadable_;
  mutable bool is_kept_ = false;
  mutable bool is_unreadable_reported_ = false;
  mutable std::vector<Problem> problems_;
};

PreferenceStore& Prefs();

}  // namespace solitaire
