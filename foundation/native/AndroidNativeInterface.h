// The calls on the native helper object. Without one, commands do nothing and queries answer false, 0 or nothing.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/native/JavaBridge.h"

namespace solitaire {

// Passes each request by method name to one Java helper object and converts the answer to the C++
// type. Names and argument lists are matched only at run time, so a change to either has to be
// made on the Java side too. Where the activity is passed, it goes first.
class AndroidNativeInterface final : public Singleton<AndroidNativeInterface> {
 public:
  bool ShareText(const std::string& des) const { return Call("ShareText", {des}).AsBool(); }
  void RateUs() const { Call("RateUs", {Context}); }
  void ShowOption() const { Call("ShowOption"); }
  bool HaveNotificatoinLimits() const { return Call("HaveNotificatoinLimits", {Context}).AsBool(); }
  void CleanNotification() const { Call("CleanNotification", {Context}); }
  void RequestNotificationPermission() const { Call("RequestNotificationPermission", {Context}); }
  void Vibrate(int time) const { Call("Vibrate", {Context, time}); }
  std::string GetUUID() const { return Call("GetUUID").AsString(); }
  void RequestWritePermission() const { Call("RequestWritePermission", {Context}); }
  bool HaveWritePermission() const { return Call("HaveWritePermission", {Context}).AsBool(); }
  void ScanFile(const std::string& url) const { Call("ScanFile", {Context, url}); }
  // The Java method has a different name from this one.
  void openPackage(const std::string& pkgName) const { Call("launchAppDetail", {pkgName}); }
  int GetAndroidVersion() const { return Call("GetAndroidVersion").AsInt(); }
  void InstallReferrer() const { Call("InstallReferrer", {Context}); }

 private:
  // The one place that checks for the helper. Without it, the default JavaValue is what the
  // queries convert into their empty answers.
  JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const {
    return _plugin ? _plugin->Call(method, arguments) : JavaValue();
  }

  // Both references are fetched once, when the singleton is built, so Context remains the activity
  // that was current then.
  JavaRef _plugin = Java().New("com.dunmorrow.ruvosdk.ObrinHelper");
  JavaRef Context = Java().CurrentActivity();
};

}  // namespace solitaire
