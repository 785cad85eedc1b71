// What the local server remembers: devices, accounts with their saves, feedback and install referrers.
//
// Anyone on the machine can sign a request, so all of it is bounded. The oldest devices, the accounts least recently
// used and the oldest feedback make room for new ones; install referrers are refused once the store is full. An
// account keeps one save, which a request's body bounds. All in all the file holds some 48 MiB at the most.
//
// Safe to call from any thread. The file is opened on first need, so a start costs nothing and a disk that refuses
// now is tried again next time. Every operation throws when the disk fails it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace solitaire {
class Sqlite;
}

namespace solitaire::platform {

class ServerStore {
 public:
  struct Device {
    std::string token;
    std::int64_t uid = 0;
  };
  struct Login {
    std::string package_name;
    std::int64_t time = 0;
  };

  ServerStore(std::filesystem::path file, std::function<std::int64_t()> now);
  ~ServerStore();

  // Makes a new random token, bound to no account. The oldest device beyond MAX_DEVICES is forgotten.
  Device Register(const std::string& package_name);
  // Binds the token to this account alone, making the account if need be. Empty for an unknown token. The account
  // least recently used beyond MAX_ACCOUNTS is forgotten with its save.
  std::optional<Login> Bind(const std::string& token, const std::string& account_type, const std::string& account_id);

  // These three act on the account that the token is bound to, and answer nothing or false when there is none. The
  // accounts least recently used make room for a save that takes the saves beyond MAX_SAVE_BYTES_IN_ALL.
  std::optional<std::string> LoadSave(const std::string& token);
  bool StoreSave(const std::string& token, const std::string& account_id, const std::string& save);
  // Forgets the account, its save and this token. The account's other devices stay registered, but unbound.
  bool DeleteAccount(const std::string& token);

  // Keeps the newest MAX_FEEDBACK, as far as MAX_FEEDBACK_BYTES_IN_ALL holds them.
  void AddFeedback(const std::string& json);
  // Keeps each referrer once, and at most MAX_INSTALL_REFERRERS of them. False for a new one when the store is full.
  bool AddInstallReferrer(const std::string& package_name, const std::string& referrer);

  static constexpr std::int64_t MAX_DEVICES = 10'000;
  static constexpr std::int64_t MAX_ACCOUNTS = 1'000;
  static constexpr std::int64_t MAX_SAVE_BYTES_IN_ALL = 32 << 20;
  static constexpr std::int64_t MAX_FEEDBACK = 1'000;
  static constexpr std::int64_t MAX_FEEDBACK_BYTES_IN_ALL = 8 << 20;
  static constexpr std::int64_t MAX_INSTALL_REFERRERS = 1000;

 private:
  Sqlite& Open();  // With `mutex_` held.

  const std::filesystem::path file_;
  const std::function<std::int64_t()> now_;
  std::mutex mutex_;
  std::unique_ptr<Sqlite> database_;
};

}  // namespace solitaire::platform
