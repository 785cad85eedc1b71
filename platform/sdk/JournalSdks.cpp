/*
 * Stands in for the analytics, attribution and social services: what they are told is appended to
 * the journal, and what they are asked is answered from this machine. Answers are queued through
 * AnswerLater instead of being given directly by the method that was asked. The identifiers come
 * from KeptRandomText, so they stay the same from one launch to the next as long as their files
 * can be kept.
 */
#include "platform/sdk/JournalSdks.h"

#include "engine/storage/Files.h"
#include "platform/native/ObrinHelper.h"

namespace solitaire::platform {
namespace {

constexpr std::string_view ANALYTICS = "analytics";
constexpr std::string_view ATTRIBUTION = "attribution";
constexpr std::string_view SOCIAL = "social";
constexpr const char* ADVERTISING_ID_FILE = "advertising-id";
constexpr std::size_t ID_DIGITS = 32;

void AnswerLater(const Owner& sdk, Action answer) { sdk.After(0, std::move(answer), TimeBase::Unscaled); }

}  // namespace

void JournalAnalytics::CheckAndFixDependencies(std::function<void(bool)> done) {
  AnswerLater(*this, [done] { done(true); });
}

void JournalAnalytics::RequestInstanceId(std::function<void(const std::string&)> done) {
  AnswerLater(*this, [done] { done(KeptRandomText("instance-id", ID_DIGITS)); });
}

void JournalAnalytics::LogEvent(std::string_view name, const SdkValues& parameters) {
  journal_.Append(ANALYTICS, name, parameters);
}

void JournalAttribution::Start(const Config& config) {
  journal_.Append(ATTRIBUTION, "start", {{"environment", config.environment}});
  // Must be asked before the next statement, which creates the file: the other way round, no
  // launch would count as the first.
  const bool is_new_install = !Files::ReadOwn(PersistentDataPath() / ADVERTISING_ID_FILE);
  advertising_id_ = KeptRandomText(ADVERTISING_ID_FILE, ID_DIGITS);
  if (is_new_install && config.attribution_changed) {
    // The callback is copied, because the config is only borrowed for the length of this call.
    AnswerLater(*this, [changed = config.attribution_changed] { changed({.network = "Organic"}); });
  }
}

void JournalAttribution::RequestAdvertisingId(std::function<void(const std::string&)> done) {
  // The member is read when the answer runs, not when it is asked for, so a Start made in between
  // still counts. Before Start the id is empty.
  AnswerLater(*this, [this, done] { done(advertising_id_); });
}

void JournalAttribution::SetDeviceToken(std::string_view /*push_token*/) {
  journal_.Append(ATTRIBUTION, "device_token");  // without the token, which is a secret
}

void JournalAttribution::TrackEvent(const Event& event) {
  // A copy, since the event is const. The revenue pairs go last, and the journal lets a later pair
  // replace an earlier one of the same name, so "_amount" holds the revenue even if a parameter
  // was called that too.
  SdkValues entry = event.callback_parameters;
  if (event.revenue) {
    entry.emplace_back("_amount", event.revenue->amount);
    entry.emplace_back("_currency", event.revenue->currency);
  }
  journal_.Append(ATTRIBUTION, event.token, entry);
}

void JournalAttribution::TrackAdRevenue(std::string_view source, std::string_view payload) {
  journal_.Append(ATTRIBUTION, "ad_revenue", {{"source", std::string(source)}, {"payload", std::string(payload)}});
}

void JournalSocial::Init(std::function<void()> done) {
  AnswerLater(*this, [this, done] {
    // Set before the callback, which may ask IsInitialized at once.
    is_initialized_ = true;
    done();
  });
}

void JournalSocial::ActivateApp() { journal_.Append(SOCIAL, "activate"); }

void JournalSocial::LogAppEvent(std::string_view name, std::optional<double> value_to_sum,
                                const SdkValues& parameters) {
  SdkValues entry = parameters;
  // A sum of 0 is written; only an absent one is left out.
  if (value_to_sum) entry.emplace_back("_value_to_sum", *value_to_sum);
  journal_.Append(SOCIAL, name, entry);
}

}  // namespace solitaire::platform
