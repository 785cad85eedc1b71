// Small operations on UTF-8 text.
#pragma once

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solitaire {

// Fills {0}, {1} ... in a pattern known only at run time; nothing when it is malformed or lacks an argument.
std::optional<std::string> TryFormat(std::string_view pattern, fmt::format_args arguments);
// The same with arguments that are known only at run time.
std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<std::string>& arguments);

// The same for texts that are shown: a bad pattern is answered as it is.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return TryFormat(pattern, fmt::make_format_args(arguments...)).value_or(std::string(pattern));
}

// A text from outside as a message quotes it: whole when it is short, else its first `most` bytes, cut where a
// character begins, and "...".
std::string Excerpt(std::string_view text, std::size_t most = 40);

// Every field is kept, empty ones too, but an empty text has no fields.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

template <typename Range>
std::string JoinText(const Range& items, std::string_view separator) {
  std::string joined;
  std::string_view before;
  for (const auto& item : items) {
    joined += fmt::format("{}{}", before, item);
    before = separator;
  }
  return joined;
}

std::string_view TrimText(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// The number that the whole text spells, blanks around it aside; nothing when it is none or does not fit.
template <typename Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  text = TrimText(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Whether a regular expression finds a match. Classes such as \w cover all scripts.
bool MatchesPattern(std::string_view text, std::string_view pattern);

// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace solitaire
