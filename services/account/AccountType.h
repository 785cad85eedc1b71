// The kinds of account. Their names are part of the preference keys and of the bind request.
#pragma once

#include <string_view>

namespace solitaire {

enum class AccountType { None = -1, Apple, firebase, Facebook };

constexpr std::string_view NameOf(AccountType type) {
  switch (type) {
    case AccountType::Apple:
      return "Apple";
    case AccountType::firebase:
      return "firebase";
    case AccountType::Facebook:
      return "Facebook";
    case AccountType::None:
      break;
  }
  return "None";
}

}  // namespace solitaire
