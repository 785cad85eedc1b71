// The local server as the game uses it, first alone and then beside strangers on the same machine: slow clients that
// come back as soon as they are dropped, clients that send endless headers, and clients that ask for the largest
// picture and never read it, coming back as soon as they are dropped too; then a while after they have gone.
#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/resource.h>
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
constexpr int NEVER_READING_CLIENTS = 1000;
constexpr char LARGEST_PICTURE[] = "/pictures/festival_summer_puzzle_3.png";
constexpr int SMALLEST_WINDOW = 4096;
constexpr double GROWTH_LIMIT_MB = 64;
constexpr auto SETTLING = 15s;  // after the strangers have gone
constexpr double SETTLED_LIMIT_MB = 32;
constexpr auto GAME_TIMEOUT = 15s;  // as the game's own requests

// With a receiving buffer of that size, if any, set before the window is agreed.
int Connect(int port, int receive_buffer = 0) {
  const sockaddr_in address = {AF_INET, htons(static_cast<std::uint16_t>(port)), {inet_addr("127.0.0.1")}};
  const int client = socket(AF_INET, SOCK_STREAM, 0);
  if (receive_buffer > 0) setsockopt(client, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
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
  std::string Head(const char* path = "/remote-config") const {
    return std::string("GET ") + path + " HTTP/1.1\r\nHost: " + address_ + "\r\n";
  }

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

// Each asks for the largest picture with the smallest receiving window and never reads a byte of it; as soon as the
// server drops it, it asks again.
void NeverRead(const Server& server, const std::atomic<bool>& stop) {
  const std::string request = server.Head(LARGEST_PICTURE) + "\r\n";
  std::vector<pollfd> clients(NEVER_READING_CLIENTS, pollfd{-1, 0, 0});
  while (!stop) {
    for (pollfd& client : clients) {
      if (client.fd >= 0 && (client.revents & (POLLERR | POLLHUP)) == 0) continue;
      if (client.fd >= 0) close(client.fd);
      client.fd = Connect(server.Port(), SMALLEST_WINDOW);
      if (client.fd < 0) continue;
      send(client.fd, request.data(), request.size(), MSG_NOSIGNAL);
      client.revents = 0;
    }
    for (pollfd& client : clients) client.events = 0;  // only a hang-up or an error is of interest
    poll(clients.data(), clients.size(), 100);
  }
  for (const pollfd& client : clients) close(client.fd);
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
  rlimit descriptors{};  // the strangers' sockets and the server's, in one process
  getrlimit(RLIMIT_NOFILE, &descriptors);
  descriptors.rlim_cur = std::max<rlim_t>(descriptors.rlim_cur, std::min<rlim_t>(descriptors.rlim_max, 8192));
  setrlimit(RLIMIT_NOFILE, &descriptors);

  const Server server;
  server.Ask();
  const Served quiet = Serve(server, QUIET);
  const double quiet_mb = StatusMegabytes("self", "VmRSS");

  std::atomic<bool> stop = false;
  std::vector<std::jthread> strangers;
  strangers.emplace_back([&] { TrickleSlowly(server, stop); });
  std::string lines;  // shared, so that the strangers' own memory counts for little
  while (lines.size() < (1 << 20)) lines += "X-Filler: " + std::string(88, 'f') + "\r\n";
  for (int flood = 0; flood < HEADER_FLOODS; ++flood) {
    strangers.emplace_back([&] { FloodHeaders(server, lines, stop); });
  }
  strangers.emplace_back([&] { NeverRead(server, stop); });
  std::this_thread::sleep_for(1s);
  const Served hostile = Serve(server, HOSTILE);
  stop = true;
  strangers.clear();
  std::this_thread::sleep_for(SETTLING);
  const double settled_mb = StatusMegabytes("self", "VmRSS");

  const std::string strangers_text =
      fmt::format("{} slow clients that come back, {} sending endless headers, {} never reading the largest picture",
                  SLOW_CLIENTS, HEADER_FLOODS, NEVER_READING_CLIENTS);
  return {
      {"Server, the game's requests refused or late, beside strangers",
       100.0 * (hostile.asked - hostile.answered) / hostile.asked, 5, "%",
       fmt::format("{:.0f} requests a second, {:.0f} with no strangers; {} of {} answered in {} s; {}",
                   hostile.per_second, quiet.per_second, hostile.answered, hostile.asked, GAME_TIMEOUT.count(),
                   strangers_text)},
      {"Server, resident memory beside strangers", hostile.peak_mb, std::round(quiet.peak_mb + GROWTH_LIMIT_MB), "MB",
       fmt::format("the peak of the server's process, the strangers' threads included; {:.1f} MB with none",
                   quiet.peak_mb)},
      {"Server, resident memory after the strangers", settled_mb - quiet_mb, SETTLED_LIMIT_MB, "MB",
       fmt::format("{} s after they have gone, above the {:.1f} MB before they came", SETTLING.count(), quiet_mb)},
  };
}

}  // namespace solitaire::bench
