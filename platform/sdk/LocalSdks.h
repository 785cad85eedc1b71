// The local counterparts of the services' SDKs.
#pragma once

#include <string>

namespace solitaire::platform {

// Provides one counterpart for each interface of engine/sdk/.
void InstallLocalSdks(const std::string& remote_config_root);

}  // namespace solitaire::platform
