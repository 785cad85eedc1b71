// The local server as the game uses it, first alone and then beside strangers on the same machine: slow clients that
// come back as soon as they are dropped, and clients that send endless headers.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/server/LocalServer.h"
#include "tools/bench/Scenarios.h"
#include "tools/pilot/TemporaryFolder.h"

namespace solitaire::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto QUIET = 3s;
constexpr auto HOSTILE = 8s;  // more than a slow client's time for its headers, so that they come back
constexpr int SLOW_CLIENTS = 300;
constexpr int HEADER_FLOODS = 8;
constexpr std::size_t FLOOD_BYTES = 16 << 20;
constexpr double GROWTH_LIMIT_MB = 64;
constexpr auto GAME_TIMEOUT = 15s;  // as the game's own requests

int Connect(int port) {
  const sockaddr_in address = {AF_INET, htons(static_cast<std::uint16_t>(port)), {inet_addr("127.0.0.1")}};
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return client;
  close(client);
  return -1;
}

class Server {
 public:
  Server()
      : server_({.data_dir = data_.Path(),
                 .share_dir = data_.Path(),
                 .signing_key = "0123456789abcdef",
                 .now = [] { return std::int64_t{1773133200}; }}),
        address_(server_.Url().substr(std::string_view("http://").size())),
        port_(std::stoi(address_.substr(address_.find(':') + 1))) {}

  int Port() const { return port_; }
  std::string Head() const { return "GET /remote-config HTTP/1.1\r\nHost: " + address_ + "\r\n"; }

  // One request as the game makes it; false unless it is answered 200 in time.
  bool Ask() const {
    const int client = Connect(port_);
    if (client < 0) return false;
    const std::string request = Head() + "Connection: close\r\n\r\n";
    send(client, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    pollfd ready = {client, POLLIN, 0};
    char bytes[4096];
    while (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(GAME_TIMEOUT).count())) == 1) {
      const ssize_t size = recv(client, bytes, sizeof bytes, 0);
      if (size <= 0) break;
      reply.append(bytes, static_cast<std::size_t>(size));
    }
    close(client);
    return reply.starts_with("HTTP/1.1 200 ");
  }

 private:
  TemporaryFolder data_;
  platform::LocalServer server_;
  std::string address_;
  int port_;
};

struct Served {
  double per_second = 0;
  int asked = 0;
  int answered = 0;
  double peak_mb = 0;
};

// The game's requests one after another for that long, with the peak resident memory meanwhile.
Served Serve(const Server& server, std::chrono::seconds duration) {
  Served served;
  const auto end = std::chrono::steady_clock::now() + duration;
  const double start = Milliseconds(CLOCK_MONOTONIC);
  while (std::chrono::steady_clock::now() < end) {
    ++served.asked;
    served.answered += server.Ask();
    if (served.asked % 16 == 0) served.peak_mb = std::max(served.peak_mb, StatusMegabytes("self", "VmRSS"));
  }
  served.per_second = 1000 * served.answered / (Milliseconds(CLOCK_MONOTONIC) - start);
  served.peak_mb = std::max(served.peak_mb, StatusMegabytes("self", "VmRSS"));
  return served;
}

// Each sends a byte of its headers a second, and connects again as soon as it is dropped.
void TrickleSlowly(const Server& server, const std::atomic<bool>& stop) {
  std::vector<int> clients(SLOW_CLIENTS, -1);
  const std::string head = server.Head() + "X-Slow: ";
  while (!stop) {
    for (int& client : clients) {
      pollfd closed = {client, POLLIN, 0};
      if (client >= 0 && send(client, "x", 1, MSG_NOSIGNAL) == 1 && poll(&closed, 1, 0) == 0) continue;
      if (client >= 0) close(client);
      client = Connect(server.Port());
      if (client >= 0) send(client, head.data(), head.size(), MSG_NOSIGNAL);
    }
    for (int tenth = 0; tenth < 10 && !stop; ++tenth) std::this_thread::sleep_for(100ms);
  }
  for (const int client : clients) close(client);
}

// Header lines and never the blank line after them, over and over.
void FloodHeaders(const Server& server, const std::string& lines, const std::atomic<bool>& stop) {
  while (!stop) {
    const int client = Connect(server.Port());
    const std::string head = server.Head();
    send(client, head.data(), head.size(), MSG_NOSIGNAL);
    pollfd answered = {client, POLLIN, 0};
    for (std::size_t sent = 0; sent < FLOOD_BYTES && !stop && poll(&answered, 1, 0) == 0; sent += lines.size()) {
      if (send(client, lines.data(), lines.size(), MSG_NOSIGNAL) <= 0) break;
    }
    close(client);
  }
}

}  // namespace

Figures MeasureServer() {
  const Server server;
  server.Ask();
  const Served quiet = Serve(server, QUIET);

  std::atomic<bool> stop = false;
  std::vector<std::jthread> strangers;
  strangers.emplace_back([&] { TrickleSlowly(server, stop); });
  std::string lines;  // shared, so that the strangers' own memory counts for little
  while (lines.size() < (1 << 20)) lines += "X-Filler: " + std::string(88, 'f') + "\r\n";
  for (int flood = 0; flood < HEADER_FLOODS; ++flood) {
    strangers.emplace_back([&] { FloodHeaders(server, lines, stop); });
  }
  std::this_thread::sleep_for(1s);
  const Served hostile = Serve(server, HOSTILE);
  stop = true;
  strangers.clear();

  const std::string strangers_text =
      fmt::format("{} slow clients that come back, {} sending endless headers", SLOW_CLIENTS, HEADER_FLOODS);
  return {
      {"Server, the game's requests refused or late, beside strangers",
       100.0 * (hostile.asked - hostile.answered) / hostile.asked, 10, "%",
       fmt::format("{:.0f} requests a second, {:.0f} with no strangers; {} of {} answered in {} s; {}",
                   hostile.per_second, quiet.per_second, hostile.answered, hostile.asked, GAME_TIMEOUT.count(),
                   strangers_text)},
      {"Server, resident memory beside strangers", hostile.peak_mb, std::round(quiet.peak_mb + GROWTH_LIMIT_MB), "MB",
       fmt::format("the peak of the server's process, the strangers' threads included; {:.1f} MB with none",
                   quiet.peak_mb)},
  };
}

}  // namespace solitaire::bench
