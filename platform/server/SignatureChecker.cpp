/*
 * Recomputes the digest of a request from its signed text and the key, and throws a Refusal when
 * the given one differs. The form overload joins the named fields without separators and leaves
 * the comparison to the text overload.
 */
#include "platform/server/SignatureChecker.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>

#include "platform/server/Form.h"

namespace solitaire::platform {
namespace {

// Each character outside ASCII is signed as one question mark.
std::string ToAscii(std::string_view utf8) {
  constexpr unsigned char FIRST_CONTINUATION_BYTE = 0x80;
  constexpr unsigned char FIRST_LEAD_BYTE = 0xC0;
  std::string ascii;
  for (const unsigned char byte : utf8) {
    if (byte < FIRST_CONTINUATION_BYTE) ascii += static_cast<char>(byte);
    // Continuation bytes, 0x80 to 0xBF, match neither test and add nothing, so the two bytes C3 A9
    // become a single question mark.
    if (byte >= FIRST_LEAD_BYTE) ascii += '?';
  }
  return ascii;
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

void SignatureChecker::Check(std::string_view text, std::string_view signature) const {
  const std::string expected = Md5Hex(ToAscii(text) + ToAscii(key_));
  // The sizes must match first, since CRYPTO_memcmp reads the same length from both. The expected
  // digest is in lower case, so upper-case hex is refused.
  if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
    throw Refusal("bad signature");
  }
}

void SignatureChecker::Check(const Form& form, std::initializer_list<const char*> signed_fields) const {
  std::string text;
  for (const char* name : signed_fields) text += form[name];
  Check(text, form["md5"]);
}

}  // namespace solitaire::platform
