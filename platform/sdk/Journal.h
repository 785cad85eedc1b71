// Where the local analytics, attribution and social SDKs put what they are given, in place of sending it anywhere.
//
// One JSON object a line:  {"time":1773133200,"sdk":"analytics","event":"rate_us_submit","parameters":{"star":4}}
// A full file is renamed to <name>.old, replacing the one before, so the two never hold more than twice the limit. An
// entry after a line that was cut short starts a line of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/sdk/SdkValue.h"

namespace solitaire::platform {

class Journal {
 public:
  static constexpr std::string_view FILE_NAME = "journal.jsonl";
  static constexpr std::uintmax_t SIZE_LIMIT = 256 << 10;

  explicit Journal(const std::filesystem::path& folder) : file_(folder / FILE_NAME) {}

  // An entry that cannot be written is lost, which is no loss to the player.
  void Append(std::string_view sdk, std::string_view event, const SdkValues& parameters = {}) const;

 private:
  std::filesystem::path file_;
  mutable bool is_refused_ = false;
};

}  // namespace solitaire::platform
