// Local notifications. This platform schedules none, so there are never any to clear.
#pragma once

#include "engine/core/Log.h"
#include "foundation/native/PlatformUtil.h"

namespace solitaire::NotificationUtil {

inline void CleanNotification() { Log::Info("NotificationUtil: no local notifications to clear"); }

inline void Init() {
  if (PlatformUtil::HaveNotificatoinLimits()) CleanNotification();
}

}  // namespace solitaire::NotificationUtil
