#include <fstream>

#include "platform/server/Form.h"
#include "platform/server/Routes.h"

namespace solitaire::platform {
namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 64 << 10;  // the most that the game reads
constexpr int MAX_NESTING = 16;

// Throws when the file is unusable, which the game sees as a failed fetch.
WireJson ReadValues(const std::filesystem::path& file) {
  if (!std::filesystem::exists(file)) return WireJson::object();
  if (std::filesystem::file_size(file) > MAX_FILE_BYTES) throw std::runtime_error("too large");
  WireJson values = WireJson::parse(std::ifstream(file), [](int depth, auto, auto&) {
    if (depth > MAX_NESTING) throw std::runtime_error("nested too deeply");
    return true;
  });
  if (!values.is_object()) throw std::runtime_error("not an object");
  // Some values are JSON inside a text. The file may spell those out, which spares its author the escaping.
  for (WireJson& value : values) {
    if (value.is_structured()) value = value.dump();
  }
  return values;
}

}  // namespace

void AddRemoteConfigRoute(HttpListener& listener, const std::filesystem::path& file) {
  listener.Get("/remote-config", [file](const auto&) { return JsonReply(ReadValues(file)); });
}

}  // namespace solitaire::platform
