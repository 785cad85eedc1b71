/*
 * Merges the fields into an object that begins with its type, skips fields that are no object, and
 * hands the text to the Java bridge.
 */
#include "platform/ads/PluginMessage.h"

#include <nlohmann/json.hpp>

#include "engine/native/JavaBridge.h"

namespace solitaire::platform {

void SendPluginMessage(const std::string& type, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json message = {{"type", type}};
  if (fields.is_object()) message.update(fields);
  Java().SendMessage("DedaRorCallbacks", "OnZythCallback", message.dump());
}

}  // namespace solitaire::platform
