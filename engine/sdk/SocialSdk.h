// The app events of the social network's SDK.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/sdk/SdkValue.h"

namespace solitaire {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<double> value_to_sum, const SdkValues& parameters) = 0;
};

}  // namespace solitaire
