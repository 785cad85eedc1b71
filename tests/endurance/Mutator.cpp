/*
 * Spoils a text in one of two ways. Text that parses as a JSON object or array is mostly changed
 * as a tree and written out again; everything else is cut, doubled or overwritten as bytes. The
 * two call each other, since a string within the tree goes back through Mutate and may hold JSON
 * of its own. All choices come from one seeded source, so the same seed and the same calls give
 * the same results.
 */
#include "tests/endurance/Mutator.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace solitaire {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();
constexpr std::array NUMBERS = {0,  1,   -1,   2,       3,          7,        13,   52,
                                53, 205, 9999, 500'000, 20'261'399, MOST - 1, MOST, -MOST - 1};
constexpr std::array TEXTS = {"",    " ",    "|",    ",",    ":",  "_", "\"",          "\\",     "\n",  "[",
                              "{0}", "{",    "%s%n", "<b>",  "..", "/", "99999999999", "1e999",  "nan", "-",
                              "0.5", "true", "世",   "\xff", "=",  "'", "[[",          "../../x"};
// Each entry must be valid JSON by itself, as MutateJson parses it with exceptions on. The last
// two lie just past 32 unsigned bits and at the very end of 64.
constexpr std::array VALUES = {"null", "true", "false",  "[]",  "{}",    "\"\"",       "[null]",
                               "[[]]", "[{}]", "-1e300", "0.5", "\"1\"", "4294967296", "18446744073709551615"};
constexpr std::string_view DIGITS = "0123456789";

}  // namespace

int Mutator::AwkwardNumber() { return NUMBERS[Below(NUMBERS.size())]; }

std::string Mutator::AwkwardText() {
  // Rarely, 5000 times the same character: deep nesting, an endless number or an endless word.
  if (Below(50) == 0) return std::string(5000, "[9a"[Below(3)]);
  return Below(3) == 0 ? std::to_string(AwkwardNumber()) : TEXTS[Below(TEXTS.size())];
}

std::string Mutator::Mutate(std::string text) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const bool keeps_shape = json.is_structured() && Below(5) != 0;
  // One change is certain, and each further one has a chance of one in three.
  do {
    if (keeps_shape) {
      MutateJson(json);
    } else {
      text = MutateBytes(std::move(text));
    }
  } while (Below(3) == 0);
  return keeps_shape ? WriteJson(json) : text;
}

void Mutator::MutateJson(Json& json) {
  if (json.is_structured() && !json.empty() && Below(20) != 0) {
    const auto member = std::next(json.begin(), Below(json.size()));
    const int roll = Below(12);
    if (roll == 0) {
      json.erase(member);
    } else if (roll == 1 && json.is_array()) {
      // The copy is made first, because push_back may move the elements that member points to.
      json.push_back(Json(*member));
    } else {
      MutateJson(*member);
    }
  } else if (json.is_string() && Below(4) != 0) {
    json = Mutate(json.get<std::string>());
  } else if (json.is_number() && Below(4) != 0) {
    json = AwkwardNumber();
  } else {
    json = Json::parse(VALUES[Below(VALUES.size())]);
  }
}

std::string Mutator::MutateBytes(std::string text) {
  // An empty text has no position to pick below.
  if (text.empty()) return AwkwardText();
  const std::size_t at = Below(text.size());
  const std::size_t length = 1 + Below(12);
  switch (Below(7)) {
    case 0:
      return text.substr(0, at);
    case 1:
      return text.erase(at, length);
    case 2:
      return text.insert(Below(text.size()), text.substr(at, length));
    case 3:
      return text.insert(at, AwkwardText());
    case 4:
      return text.replace(at, 1, 1, static_cast<char>(Below(256)));
    default:
      // Three of the seven rolls end here, which favours numbers. In "a 205 b" with at = 3, the
      // search back finds the space at 1, so start is 2 and the whole 205 is replaced, not just
      // its tail. For a number at the very start, npos + 1 wraps to 0.
      const std::size_t number = text.find_first_of(DIGITS, at);
      if (number == std::string::npos) return text.replace(at, length, AwkwardText());
      const std::size_t start = text.find_last_not_of(DIGITS, number) + 1;
      return text.replace(start, text.find_first_not_of(DIGITS, number) - start, std::to_string(AwkwardNumber()));
  }
}

}  // namespace solitaire
