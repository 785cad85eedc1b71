// Hears the tracking-consent state from the native side and passes it on.
#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/native/JavaBridge.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire {

// Relays a consent state from Java to C++ listeners: the constructor registers a bridge handler,
// which logs the text unchanged and emits it through the signal.
class RuvoManager final : public Singleton<RuvoManager> {
 public:
  RuvoManager() {
    Java().Receive(*this, "RuvoManager", "EmitTrackingAgreeEvent",
                   [this](const std::string& state) { EmitTrackingAgreeEvent(state); });
  }

  // Instance() is called for its side effect: nothing is received until the constructor has
  // registered.
  static void InitManager() {
    Log::Info("RuvoManager=====================================InitManager()");
    Instance();
  }

  void EmitTrackingAgreeEvent(const std::string& trackState) const {
    RuvoLog::Log(*this, "ATT state", "{0}", trackState);
    IdfaTrackStateCallBack.Emit(trackState);
  }

  Signal<const std::string&> IdfaTrackStateCallBack;
};

}  // namespace solitaire
