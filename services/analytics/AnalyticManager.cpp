/*
 * Sends each named event to several receivers: a log file, Firebase and, if the config tables have
 * a token for the name, the attribution SDK. Revenue sent through TrackRevenue goes to Facebook as
 * well. In the other direction, the advertising id and attribution data that the SDKs deliver are
 * stored or posted to the game's server. InitSDK has to run first, as it connects those callbacks
 * and starts the SDKs.
 */
#include "services/analytics/AnalyticManager.h"

#include "foundation/config/GameConfig.h"
#include "foundation/config/MobleInfoManager.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/config/TestManager.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/net/NetworkUtil.h"
#include "services/analytics/AnalyticHandler.h"
#include "services/analytics/LogEventUtil.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace solitaire {
namespace {

using Wexo_Analytics::AnalyticHandler;

constexpr std::string_view TAG = "Analytics";

}  // namespace

void AnalyticManager::InitSDK() {
  AnalyticHandler& handler = AnalyticHandler::Inst();
  // Both callbacks are connected before InitAdjustSDK so that an answer during start-up finds its
  // receiver.
  handler.AdjustGetGoogleAdIdCallback.Connect(*this, AdjustGetGoogleAdIdCallback);
  handler.AdjustAttributionChangedCallback.Connect(
      *this, [this](const TextPairs& attribution) { AdjustAttributionChangedCallback(attribution); });
  handler.InitAdjustSDK(AnalyticConfig::Instance().AdjustId, TestManager::Instance().product);
  handler.InitFacebookSDK();
  FirebaseManager::Instance().InitSDK();
}

// The revenue flag affects only the attribution SDK; the file and Firebase get the same event
// either way.
void AnalyticManager::LogEvent(std::string_view name, const EventParams& params, bool isRevenue) const {
  if (name.empty()) return;
  LogEventUtil::Log2File(name);
  FirebaseManager::Instance().LogEvent(name, params);
  AdjustLogEvent(name, params, isRevenue);
}

// Differs from LogEvent in adding Facebook and in always marking the attribution event as revenue.
void AnalyticManager::TrackRevenue(std::string_view name, const EventParams& params) const {
  LogEventUtil::Log2File(name);
  FirebaseManager::Instance().LogEvent(name, params);
  AnalyticHandler::Inst().FacebookLogEvent(name, params);
  AdjustLogEvent(name, params, true);
}

void AnalyticManager::AdjustLogEvent(std::string_view name, const EventParams& params, bool isRevenue) const {
  const TemplateManager& tables = TemplateManager::Instance();
  // The ad table takes precedence, and the general table is searched only if the name has no row
  // there. A row with an empty AndroidWord in the ad table therefore silences the event for
  // attribution, even if the general table has a token.
  const AnalyticTemplate* row = tables.GetAdanalyticTemplate().Find(name);
  if (!row) row = tables.GetAnalyticTemplate().Find(name);
  if (row && !row->AndroidWord.empty()) AnalyticHandler::Inst().AdjustLogEvent(row->AndroidWord, params, isRevenue);
}

void AnalyticManager::AdjustGetGoogleAdIdCallback(const std::string& id) {
  MobleInfoManager::Instance().GoogleAdId = id;
}

void AnalyticManager::AdjustAttributionChangedCallback(const TextPairs& attribution) const {
  // The server gets one string: the device's UUID, an underscore, then the attribution pairs as
  // JSON. With the UUID u1 it starts with "u1_".
  const std::string referrer = MobleInfoManager::Instance().UUID + "_" + Serialization{attribution}.ToJson();
  NetworkUtil::SendPostRequest(
      *this, GameConfig::Instance().URL_ADS_LOG_ROOT + "/packageLog/installreferrer.php",
      HttpBody::Form({{"packagename", std::string(GameConfig::PackageName)}, {"referrer", referrer}}),
      [this](const NetworkUtil::ResponseData* reply) {
        // A null reply means that no answer came, so it must be tested before result is read. The
        // outcome is only logged; nothing is sent again.
        RuvoLog::Log(*this, TAG, "Install referrer:{0}",
                     !reply          ? "request failed"
                     : reply->result ? "sent"
                                     : "refused");
      });
}

void AnalyticManager::SetDeviceToken(std::string_view token) const { AnalyticHandler::Inst().SetDeviceToken(token); }

void AnalyticManager::OnAPause(bool pause) const { AnalyticHandler::Inst().OnAPause(pause); }

void AnalyticManager::AdImpressionTrackedEvent(std::string_view sid, std::string_view stype) const {
  // Gives an empty id a visible placeholder, so the log line still shows which of the two was
  // missing.
  const auto shown = [](std::string_view text) { return text.empty() ? "null-string" : text; };
  RuvoLog::Log(*this, TAG, "Ad impression:{0} {1}", shown(sid), shown(stype));
}

void AnalyticManager::AdjustImpressDataLog(const EventParams& impression) const {
  AnalyticHandler::Inst().AdjustImpressDataLog(impression);
}

}  // namespace solitaire
