// Every remote server of the game in one, on a free loopback port. The game reaches it by plain HTTP, exactly as it
// would reach real ones; docs/wire-formats.md describes what is said.
//
//   LocalServer server({.data_dir = data, .share_dir = share, .signing_key = key, .now = UnixSeconds});
//   Fetch(server.Url() + "/remote-config");
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace solitaire::platform {

class LocalServer {
 public:
  struct Config {
    std::filesystem::path data_dir;   // Holds server.db and, if someone writes one, remote-config.json.
    std::filesystem::path share_dir;  // The built assets; the festival's pictures lie below art/.
    std::string signing_key;
    std::function<std::int64_t()> now;  // Unix seconds. Called on the server's threads.
  };

  // Takes requests as soon as it returns. Throws std::runtime_error when no port can be had. A data folder that
  // cannot be written is no error here: the requests that need it are answered with a failure.
  explicit LocalServer(Config config);
  // Drops open connections and waits for no client.
  ~LocalServer();

  // As in "http://127.0.0.1:40123", with no closing slash.
  const std::string& Url() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace solitaire::platform
