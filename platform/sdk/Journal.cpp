#include "platform/sdk/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace solitaire::platform {

void Journal::Append(std::string_view sdk, std::string_view event, const SdkValues& parameters) const {
  using Json = nlohmann::ordered_json;
  Json entry = {{"time", Clock().UnixSeconds()}, {"sdk", sdk}, {"event", event}, {"parameters", Json::object()}};
  for (const auto& [name, value] : parameters) {
    entry["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (!error && size + line.size() > SIZE_LIMIT) {
    std::filesystem::rename(file_, file_.string() + ".old", error);
    if (error) return;
  }

  const int file = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0 || ::write(file, line.data(), line.size()) < 0) Log::Warning("The journal cannot be written");
  if (file >= 0) ::close(file);
}

}  // namespace solitaire::platform
