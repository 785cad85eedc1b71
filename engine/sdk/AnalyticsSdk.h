// The analytics and push-messaging service.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/sdk/SdkValue.h"

namespace solitaire {

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  // Neither this service nor the remote configuration may be used until they are found available.
  virtual void CheckAndFixDependencies(std::function<void(bool available)> done) = 0;
  // Answers an empty id on failure.
  virtual void RequestInstanceId(std::function<void(const std::string& id)> done) = 0;
  virtual void LogEvent(std::string_view name, const SdkValues& parameters) = 0;

  Signal<const std::string&> TokenReceived;    // the push token
  Signal<const std::string&> MessageReceived;  // the sender of a push message
};

}  // namespace solitaire
