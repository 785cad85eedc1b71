/*
 * Starts a program with one end of a socket pair as both its input and its output, and keeps the
 * other end to talk to it. The destructor closes the sending side first and then waits, so a
 * program that ignores the end of its input blocks it.
 */
#include "tools/bench/Child.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

namespace solitaire::bench {

Child::Child(std::vector<std::string> command, const std::map<std::string, std::string>& environment) {
  std::array<int, 2> ends{};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw std::runtime_error("no socket");
  id_ = ::fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ == 0) {
    // The copies made by dup2 do not inherit close-on-exec, so they alone outlive the exec below.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) ::dup2(ends[1], stream);
    for (const auto& [name, value] : environment) {
      if (value.empty()) {
        ::unsetenv(name.c_str());
      } else {
        ::setenv(name.c_str(), value.c_str(), /*replace=*/1);
      }
    }
    // The extra element stays null and ends the list, as execv requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    ::execv(arguments.front(), arguments.data());
    std::_Exit(EXIT_FAILURE);
  }
  ::close(ends[1]);
  socket_ = ends[0];
}

Child::~Child() {
  ::shutdown(socket_, SHUT_WR);  // the end of its input tells it to quit
  ::waitpid(id_, nullptr, 0);
  ::close(socket_);
}

void Child::Write(const std::string& text) const {
  if (::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("the watched program has ended");
  }
}

std::string Child::Read() const {
  std::array<char, 4096> bytes{};
  const ssize_t count = ::read(socket_, bytes.data(), bytes.size());
  // A failed read gives an empty string, just like the end of output.
  return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
}

bool Child::HasOutput(int wait_milliseconds) const {
  pollfd output{.fd = socket_, .events = POLLIN};
  // A hang-up counts as well, so this can be true when Read will return nothing.
  return ::poll(&output, 1, wait_milliseconds) > 0;
}

}  // namespace solitaire::bench
