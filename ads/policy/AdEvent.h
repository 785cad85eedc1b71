// Where the ad-value reporter sends its events.
#pragma once

#include <string_view>

#include "services/analytics/AnalyticManager.h"

namespace solitaire {

class AdEvent {
 public:
  virtual ~AdEvent() = default;
  virtual void logEvent(std::string_view eventName, const EventParams& dict) = 0;
};

// Hands them to the analytics as revenue events.
class MopubAdEvent final : public AdEvent {
 public:
  void logEvent(std::string_view eventName, const EventParams& dict) override {
    AnalyticManager::Instance().TrackRevenue(eventName, dict);
  }
};

}  // namespace solitaire
