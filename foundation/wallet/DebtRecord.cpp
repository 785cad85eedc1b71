/*
 * Stores a debt as JSON text under one preference key, where empty text means that nothing is
 * owed. Read falls back to the older form with bars, and ReadNumbers builds on Read and also
 * checks the type and range of each entry. Both strike a record they cannot use, so it is not met
 * again at the next read.
 */
#include "foundation/wallet/DebtRecord.h"

#include "engine/core/Text.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire {
namespace {

constexpr std::string_view LOG_TAG = "Debts";
constexpr std::string_view OLD_SEPARATOR = "|";

// "5|3|7" as [5, 3, 7]; null unless every field is a whole number.
nlohmann::json FromOldForm(const std::string& text) {
  nlohmann::json numbers = nlohmann::json::array();
  for (const std::string& field : SplitText(text, OLD_SEPARATOR)) {
    const std::optional<int> number = ParseNumber<int>(field);
    if (!number) return nullptr;
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

void DebtRecord::Write(const nlohmann::json& debt) const {
  const std::string text = debt.is_null() || (debt.is_array() && debt.empty()) ? std::string() : debt.dump();
  if (text != key.Get()) key.Set(text);
}

void DebtRecord::Strike() const { Write(nullptr); }

nlohmann::json DebtRecord::Read() const {
  const std::string text = key.Get();
  if (text.empty()) return nullptr;
  // With exceptions off, a failed parse gives a discarded value, as "5|3|7" does, and the old form
  // is tried next.
  nlohmann::json debt = nlohmann::json::parse(text, nullptr, false);
  if (debt.is_discarded()) debt = FromOldForm(text);
  if (debt.is_null()) {
    RuvoLog::StaticLogError(LOG_TAG, "{0} cannot be read: {1}", what, text);
    Strike();
  }
  return debt;
}

std::optional<std::vector<int>> DebtRecord::ReadNumbers() const {
  const nlohmann::json debt = Read();
  if (debt.is_null()) return std::nullopt;
  // The range is checked before the conversion, which would narrow silently: 3000000000 is
  // refused, and so is 3.5.
  const auto is_int = [](const nlohmann::json& number) {
    return number.is_number_integer() && number.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           number.get<std::int64_t>() <= std::numeric_limits<int>::max();
  };
  // One bad entry rejects the whole list, since the remaining numbers would no longer stand in
  // their places.
  if (!debt.is_array() || !std::ranges::all_of(debt, is_int)) {
    RuvoLog::StaticLogError(LOG_TAG, "{0} is no list of numbers: {1}", what, debt.dump());
    Strike();
    return std::nullopt;
  }
  return debt.get<std::vector<int>>();
}

}  // namespace solitaire
