/*
 * Holds the helpers for numbers and text that need no template; none of them keeps any state.
 */
#include "foundation/util/Util.h"

#include <limits>

#include "engine/core/Text.h"

namespace solitaire {

int Util::SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits, where two ints cannot overflow, and only then clamped.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

bool Util::IsEmail(std::string_view inputData) {
  constexpr std::size_t LONGEST_ADDRESS = 254;
  const std::string_view address = TrimText(inputData);
  return address.size() <= LONGEST_ADDRESS &&
         MatchesPattern(address, R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
}

Vec2 Util::CalculateCanvasSize(double width, double height) {
  // Dividing by the smaller ratio keeps the screen's shape and lets neither side fall below
  // CANVAS_SIZE: with ratios 2 and 3, one side matches it and the other is 1.5 times as long.
  return Vec2{width, height} / std::min(width / CANVAS_SIZE.x, height / CANVAS_SIZE.y);
}

std::string Utilities::CalculateMD5Hash(std::string_view input) {
  std::string ascii;
  for (const char c : input) {
    const auto byte = static_cast<unsigned char>(c);
    // UTF-8 continuation bytes are skipped, so a character of several bytes gives one "?".
    const bool continues_character = (byte & 0xC0) == 0x80;
    if (!continues_character) ascii += byte < 0x80 ? c : '?';
  }
  return Md5Hex(ascii);
}

std::optional<int> Utilities::ExtractFigure(std::string_view str) {
  std::string digits(str);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return ParseNumber(digits);
}

std::string TextTool::GetShowText(int count) {
  // Division cuts off and never rounds up: 19,999 gives 19K and 1,999,999 gives 1M.
  if (count >= 1'000'000) return Format("{0}M", count / 1'000'000);
  if (count >= 10'000) return Format("{0}K", count / 1000);
  return std::to_string(count);
}

}  // namespace solitaire
