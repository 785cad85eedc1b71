// The remote configuration as a flat JSON object at <root>/remote-config.
//
// A value may be written in its own type or as text ("5", "true"). One that cannot be read in the type of its
// default is logged and left out.
#pragma once

#include "engine/core/Owner.h"
#include "engine/sdk/RemoteConfigSdk.h"

namespace solitaire::platform {

class HttpRemoteConfig final : public RemoteConfigSdk, Owner {
 public:
  explicit HttpRemoteConfig(const std::string& root) : url_(root + "/remote-config") {}

  void SetDefaults(const SdkValues& defaults) override { values_ = defaults; }
  void Fetch(std::function<void(bool)> done) override;
  void Activate() override;
  const SdkValues& Values() const override { return values_; }

 private:
  std::string url_;
  SdkValues values_;
  SdkValues fetched_;
};

}  // namespace solitaire::platform
