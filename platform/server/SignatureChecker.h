// Checks the digests that requests are signed with. It shares no code with the game's signing, so that a mistake on
// one side is caught by the other.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace solitaire::platform {

class Form;

class SignatureChecker {
 public:
  explicit SignatureChecker(std::string key) : key_(std::move(key)) {}

  // Throws a Refusal unless `signature` is the MD5 of `text` followed by the key.
  void Check(std::string_view text, std::string_view signature) const;
  // The same for a form, whose field "md5" signs the named fields in the order given.
  void Check(const Form& form, std::initializer_list<const char*> signed_fields) const;

 private:
  std::string key_;
};

}  // namespace solitaire::platform
