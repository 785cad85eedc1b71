#include "platform/sdk/Journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/time/Clock.h"

namespace solitaire::platform {

void Journal::Append(std::string_view sdk, std::string_view event, const SdkValues& parameters) const {
  using Json = nlohmann::ordered_json;
  Json entry = {{"time", Clock().UnixSeconds()}, {"sdk", sdk}, {"event", event}, {"parameters", Json::object()}};
  for (const auto& [name, value] : parameters) {
    entry["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // The size of the file itself: what a link names is nothing of the journal's.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file_, error);
  const std::uintmax_t size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(file_, error) : 0;
  if (!error && size + line.size() > SIZE_LIMIT) {
    std::filesystem::rename(file_, file_.string() + ".old", error);
    if (error) return;
  }

  // Whatever stands in the journal's place is left as it is, and said once.
  if (const std::optional<std::string> why = Files::Append(file_, line); why && !std::exchange(is_refused_, true)) {
    Log::Report(Format("{0}: the journal is not written: {1}", file_.string(), *why));
  }
}

}  // namespace solitaire::platform
