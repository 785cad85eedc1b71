/*
 * Puts the prefix, the optional tag and caller, and the message into one pattern, then fills in
 * the arguments.
 */
#include "foundation/log/RuvoLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace solitaire::RuvoLog {
namespace {

// Keeps what follows the last colon: "solitaire::AdManager" gives "AdManager". Without a colon,
// npos + 1 wraps to 0 and the whole name stays. The demangled buffer comes from malloc, hence
// std::free.
std::string SimpleName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void Write(Log::Level level, const std::type_info* caller, std::string_view tag, std::string_view message,
           const std::vector<std::string>& arguments) {
  std::string text = "[Ruvo-Obrin] ";
  if (!tag.empty()) text += Format("[{0}] ", tag);
  if (caller) text += Format("[{0}] ", SimpleName(*caller));
  text += message;

  const std::optional<std::string> line = TryFormat(text, arguments);
  // When the pattern cannot be filled, the raw text and its arguments are logged instead, so the
  // message is not lost.
  Log::Write(level, line ? *line
                         : "Format exception while logging message { " + text + " } with arguments { " +
                               JoinText(arguments, ",") + " }");
}

}  // namespace solitaire::RuvoLog
