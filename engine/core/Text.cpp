/*
 * Text helpers built on fmt for patterns and on Qt for regular expressions and digests. Bad
 * patterns end in an empty result rather than an exception, and the byte-wise functions leave
 * multi-byte UTF-8 characters whole.
 */
#include "engine/core/Text.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <QCryptographicHash>
#include <QRegularExpression>

#include "engine/qt/Convert.h"

namespace solitaire {

std::optional<std::string> TryFormat(std::string_view pattern, fmt::format_args arguments) {
  try {
    return fmt::vformat(pattern, arguments);
  } catch (const fmt::format_error&) {
    return std::nullopt;
  }
}

// The store collects a number of arguments that only the vector knows, then passes to the overload
// above as format_args. Every argument is text, so a numeric specifier such as {0:d} yields
// nothing.
std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<std::string>& arguments) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& argument : arguments) store.push_back(argument);
  return TryFormat(pattern, store);
}

std::string Excerpt(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  // UTF-8 continuation bytes have the form 10xxxxxx. text[most] is the first byte dropped, so
  // stepping back until it begins a character splits none: "né" (3 bytes) with most = 2 gives
  // "n...".
  constexpr auto IS_CONTINUATION = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
  while (most > 0 && IS_CONTINUATION(text[most])) --most;
  return std::string(text.substr(0, most)) + "...";
}

// Needs a non-empty separator, since each round advances by its length. "a,,b" gives "a", "", "b",
// and "a," gives "a", "".
std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  if (text.empty()) return fields;
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  fields.emplace_back(text);
  return fields;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimText(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const std::size_t first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
  return QRegularExpression(ToQt(pattern), QRegularExpression::UseUnicodePropertiesOption).match(ToQt(text)).hasMatch();
}

std::string Md5Hex(std::string_view bytes) {
  return QCryptographicHash::hash(ToBytes(bytes), QCryptographicHash::Md5).toHex().toStdString();
}

}  // namespace solitaire
