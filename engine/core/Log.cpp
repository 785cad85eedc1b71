/*
 * Writes log lines to standard error; one mutex guards the switch and the single listener that all
 * calls share.
 */
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <mutex>

namespace solitaire::Log {
namespace {

// Indexed by the value of Level, so both must keep the same order.
constexpr std::array PREFIXES = {"", "warning: ", "error: ", "solitaire: "};

std::mutex mutex;
bool is_enabled = false;
std::function<void(Level, std::string_view)> tap;

}  // namespace

void Write(Level level, std::string_view line) {
  const std::scoped_lock lock(mutex);
  // Runs with the mutex held, so a listener that logs would lock it twice.
  if (tap) tap(level, line);
  if (!is_enabled && level != Level::Report) return;
  std::fputs(fmt::format("{}{}\n", PREFIXES.at(static_cast<std::size_t>(level)), line).c_str(), stderr);
}

void SetEnabled(bool enabled) {
  const std::scoped_lock lock(mutex);
  is_enabled = enabled;
}

Tap::Tap(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock lock(mutex);
  tap = std::move(listener);
}

Tap::~Tap() {
  const std::scoped_lock lock(mutex);
  tap = nullptr;
}

}  // namespace solitaire::Log
