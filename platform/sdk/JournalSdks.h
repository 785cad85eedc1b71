// The local analytics, attribution and social SDKs. They write to the journal; nothing leaves the machine.
#pragma once

#include "engine/core/Owner.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "platform/sdk/Journal.h"

namespace solitaire::platform {

// No push messages ever arrive.
class JournalAnalytics : public AnalyticsSdk, Owner {
 public:
  explicit JournalAnalytics(Journal journal) : journal_(std::move(journal)) {}

  void CheckAndFixDependencies(std::function<void(bool)> done) override;
  void RequestInstanceId(std::function<void(const std::string&)> done) override;
  void LogEvent(std::string_view name, const SdkValues& parameters) override;

 private:
  Journal journal_;
};

// Every install is an organic one, and is told so on its first launch.
class JournalAttribution : public AttributionSdk, Owner {
 public:
  explicit JournalAttribution(Journal journal) : journal_(std::move(journal)) {}

  void Start(const Config& config) override;
  void RequestAdvertisingId(std::function<void(const std::string&)> done) override;
  void SetDeviceToken(std::string_view push_token) override;
  void TrackEvent(const Event& event) override;
  void TrackAdRevenue(std::string_view source, std::string_view payload) override;

 private:
  Journal journal_;
  std::string advertising_id_;
};

class JournalSocial : public SocialSdk, Owner {
 public:
  explicit JournalSocial(Journal journal) : journal_(std::move(journal)) {}

  void Init(std::function<void()> done) override;
  bool IsInitialized() const override { return is_initialized_; }
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, std::optional<double> value_to_sum, const SdkValues& parameters) override;

 private:
  Journal journal_;
  bool is_initialized_ = false;
};

}  // namespace solitaire::platform
