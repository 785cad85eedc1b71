// The attribution service, which tells where an install came from and counts events by token.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/sdk/SdkValue.h"

namespace solitaire {

class AttributionSdk {
 public:
  struct Attribution {
    // Optional, so that a value not given stays distinct from an empty one.
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
  };

  struct Config {
    std::string app_token;
    std::string environment;  // "production" or "sandbox"
    std::string log_level;
    bool tracks_preinstall = false;
    // Travels with the configuration, so it is in place before Start can learn of an attribution.
    std::function<void(const Attribution&)> attribution_changed;
  };

  struct Revenue {
    double amount = 0;
    std::string currency;
  };

  struct Event {
    std::string token;
    // SdkValue also admits flags and numbers; TextOf turns those into text.
    SdkValues callback_parameters;  // all text
    // Empty for an event without money, which differs from a Revenue of 0.
    std::optional<Revenue> revenue;
  };

  virtual ~AttributionSdk() = default;

  virtual void Start(const Config& config) = 0;
  // The id comes by reference, so copy it to keep it past the callback.
  virtual void RequestAdvertisingId(std::function<void(const std::string& id)> done) = 0;
  virtual void SetDeviceToken(std::string_view push_token) = 0;
  virtual void TrackEvent(const Event& event) = 0;
  virtual void TrackAdRevenue(std::string_view source, std::string_view payload) = 0;
};

}  // namespace solitaire
