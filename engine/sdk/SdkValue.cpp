/*
 * Writes an SdkValue as text, taking bools first because fmt would print them in lower case.
 */
#include "engine/sdk/SdkValue.h"

#include <fmt/core.h>

namespace solitaire {

std::string TextOf(const SdkValue& value) {
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

}  // namespace solitaire
