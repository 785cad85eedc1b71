/*
 * Keeps the day's ad revenue in the preferences as whole millionths of a dollar and reports it in
 * two ways. A new day clears the total and the sent flags before the amount is added. The
 * threshold events then look at the day's total, while the one-cent event takes only the new
 * amount and keeps its remainder across days.
 */
#include "ads/policy/AdValueUtils.h"

#include <nlohmann/json.hpp>

#include "ads/sdk/ZythConstants.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/net/Json.h"
#include "foundation/prefs/Contains.h"
#include "foundation/time/TimeTool.h"
#include "foundation/util/Util.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace solitaire::AdValueUtils {
namespace {

constexpr double AD_UNIT_VALUE = 1'000'000;
constexpr float ONE_CENT = 0.01F;
constexpr int NO_REVENUE_YET = -1;
constexpr std::string_view PREF_DuzezaTroasCache = "PREF_DuzezaTroasCache";
constexpr const char* S_USER_REVENUE = "Ad_User_Revenue";
constexpr const char* S_VALUE = "value";
constexpr const char* S_REVENUE = "revenue";
constexpr const char* S_CURRENCY = "currency";
constexpr const char* S_USD = "USD";

// The thresholds whose events have not been sent today.
struct IaaValueLtv {
  bool top10 = true;
  bool top20 = true;
  bool top30 = true;
  bool top40 = true;
};

IaaValueLtv getIaaValueLtv() {
  try {
    const Json flags = ParseJson(Contains::PREF_IAA_LTV_VALUE.Get());
    // A key that is missing from the stored flags counts as not yet sent.
    return {flags.value("top10", true), flags.value("top20", true), flags.value("top30", true),
            flags.value("top40", true)};
  } catch (const std::exception&) {
    return {};  // the text is empty at the start of a day
  }
}

void saveIaaValueLtv(const IaaValueLtv& flags) {
  Contains::PREF_IAA_LTV_VALUE.Set(
      WriteJson({{"top10", flags.top10}, {"top20", flags.top20}, {"top30", flags.top30}, {"top40", flags.top40}}));
}

// Starts the day when it is a new one. The very first amount counts as being of the same day.
bool isSameDay() {
  const std::int64_t last = Contains::PREF_IAA_LAST_TIME.Get();
  if (last != NO_REVENUE_YET && TimeTool::IsSameDay(TimeTool::GetDatetimeFromUtcsecond(last), Clock().Now()))
    return true;
  // Written only when a new day starts, so it holds the time of the day's first amount, not of the
  // latest.
  Contains::PREF_IAA_LAST_TIME.Set(TimeTool::GetUtcSecond());
  return last == NO_REVENUE_YET;
}

void logLtvValue(AdEvent& adEvent, int total) {
  if (total <= 0) return;
  const double dollars = total / AD_UNIT_VALUE;
  const EventParams parameters = {
      {S_USER_REVENUE, dollars}, {S_CURRENCY, S_USD}, {S_REVENUE, dollars}, {S_VALUE, dollars}};
  IaaValueLtv flags = getIaaValueLtv();
  const auto check = [&](float threshold, bool& is_open, std::string_view event) {
    // A threshold of 0 switches its event off. With 0.5, a total of 500000 sends nothing and
    // 500001 sends the event.
    if (threshold == 0 || total <= threshold * AD_UNIT_VALUE || !is_open) return;
    adEvent.logEvent(event, parameters);
    // is_open refers into flags, so it must be cleared before the save; otherwise the next amount
    // would send the same event again.
    is_open = false;
    saveIaaValueLtv(flags);
  };
  const FirebaseManager& remote = FirebaseManager::Instance();
  // One large amount can pass several thresholds, and each then sends its own event with the same
  // total.
  check(remote.GetAdValueTop40(), flags.top40, ZythAdEvents::EventTop40);
  check(remote.GetAdValueTop30(), flags.top30, ZythAdEvents::EventTop30);
  check(remote.GetAdValueTop20(), flags.top20, ZythAdEvents::EventTop20);
  check(remote.GetAdValueTop10(), flags.top10, ZythAdEvents::EventTop10);
}

void LogDuzezaTroasFirebaseAdRevenueEvent(double dollars) {
  AnalyticManager::Instance().TrackRevenue(ZythAdEvents::EventTotalAdsRevenue,
                                           {{S_VALUE, dollars}, {S_REVENUE, dollars}, {S_CURRENCY, S_USD}});
}

void LogDuzezaTroasValue(int iaaValue) {
  auto cache = static_cast<float>(iaaValue / AD_UNIT_VALUE + Prefs().GetFloat(PREF_DuzezaTroasCache));
  // The whole cache is sent, not just one cent: 0.007 cached plus 4000 millionths gives 0.011,
  // which is reported in full and leaves 0.
  if (cache >= ONE_CENT) LogDuzezaTroasFirebaseAdRevenueEvent(std::exchange(cache, 0));
  Prefs().SetFloat(PREF_DuzezaTroasCache, cache);
}

}  // namespace

void recorderIaaValue(int iaaValue, AdEvent& adEvent) {
  if (!isSameDay()) {
    Contains::PREF_IAA_LTV_VALUE.Set("");
    Contains::PREF_IAA_VALUE.Set(0);
  }
  // Saturating keeps a huge total at the integer limit instead of wrapping to a negative one,
  // which logLtvValue would ignore.
  const int total = Util::SaturatingAdd(Contains::PREF_IAA_VALUE.Get(), iaaValue);
  Contains::PREF_IAA_VALUE.Set(total);
  logLtvValue(adEvent, total);
  LogDuzezaTroasValue(iaaValue);
}

}  // namespace solitaire::AdValueUtils
