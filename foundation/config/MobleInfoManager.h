// Who this device is.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "foundation/native/PlatformUtil.h"

namespace solitaire {

struct MobleInfoManager final : Singleton<MobleInfoManager> {
  void Init() {
    UUID = PlatformUtil::GetUUIDInKeychain();
    IDFV = PlatformUtil::GetIDFV();
  }

  std::string UUID;
  std::string IDFV;
  std::string DeviceToken;  // for push messages; never logged
  std::string GoogleAdId;
};

}  // namespace solitaire
