// What the game asks of the device.
#pragma once

#include <string>

#include "foundation/native/AndroidNativeInterface.h"

namespace solitaire::PlatformUtil {

inline AndroidNativeInterface& Native() { return AndroidNativeInterface::Instance(); }

// True when the device has no share sheet and has put the text on the clipboard instead.
inline bool ShareWithText(const std::string& des) { return Native().ShareText(des); }
inline void RateUs() { Native().RateUs(); }
inline void ShowOption() { Native().ShowOption(); }
inline void Vibrate(int time) { Native().Vibrate(time); }
inline void InstallReferer() { Native().InstallReferrer(); }
inline std::string GetUUIDInKeychain() { return Native().GetUUID(); }

// True when notifications are permitted.
inline bool HaveNotificatoinLimits() { return Native().HaveNotificatoinLimits(); }
inline void RequestNotificationPermission() { Native().RequestNotificationPermission(); }
inline void CleanNotification() { Native().CleanNotification(); }

inline void RefreshScreenShot(const std::string& url) { Native().ScanFile(url); }
inline void RequestPhotoPermission() { Native().RequestWritePermission(); }
inline bool HavePhotoWritePermission() { return Native().HaveWritePermission(); }

// These concern other platforms.
inline bool IsNeedScreenFit() { return false; }
inline bool IsHighVersion(int /*version*/) { return false; }
inline std::string GetIDFV() { return {}; }

}  // namespace solitaire::PlatformUtil
