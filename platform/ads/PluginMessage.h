// How the ad plug-in talks back to the game.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace solitaire::platform {

// Sends {"type": type, ...fields}, which arrives in the next frame.
void SendPluginMessage(const std::string& type, const nlohmann::ordered_json& fields);

}  // namespace solitaire::platform
