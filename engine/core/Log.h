// The engine's log, on standard error. Callable from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace solitaire::Log {

enum class Level { Info, Warning, Error, Report };

void Write(Level level, std::string_view line);

inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }
// Something that the player must know of, such as a full disk. Written even while the log is switched off.
inline void Report(std::string_view line) { Write(Level::Report, line); }

void SetEnabled(bool enabled);

// Hands every line to `listener` as well, whatever the switch says, for as long as it lives. One at a time.
class Tap {
 public:
  explicit Tap(std::function<void(Level, std::string_view)> listener);
  Tap(const Tap&) = delete;
  Tap& operator=(const Tap&) = delete;
  ~Tap();
};

}  // namespace solitaire::Log
