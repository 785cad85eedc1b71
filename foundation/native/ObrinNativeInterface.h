// Hears what the native helper sends back.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/native/JavaBridge.h"
#include "foundation/config/MobleInfoManager.h"

namespace solitaire {

// Constructing the singleton registers its token handler with the Java bridge, and each token that
// arrives then overwrites MobleInfoManager's DeviceToken, so the latest one stands.
class ObrinNativeInterface final : public Singleton<ObrinNativeInterface> {
 public:
  ObrinNativeInterface() { Java().Receive(*this, "ObrinNativeInterface", "SetDeviceToken", SetDeviceToken); }

  static void SetDeviceToken(const std::string& token) { MobleInfoManager::Instance().DeviceToken = token; }
};

}  // namespace solitaire
