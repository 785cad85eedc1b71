/*
 * Writes the player's consent answer to the preferences as 1 for personalised ads or 2 for plain
 * ones, then logs the matching event; both consent panels finish through it.
 */
#include "ads/consent/Consent.h"

#include "services/analytics/AnalyticManager.h"

namespace solitaire::Consent {
namespace {

constexpr Contains::IntProperty IsAcceptGDPR{"IsAcceptGDPR"};
constexpr int ACCEPTED_PERSONALIZED = 1;
constexpr int ACCEPTED_PLAIN = 2;

}  // namespace

void RecordAnswer(bool is_personalized) {
  IsAcceptGDPR.Set(is_personalized ? ACCEPTED_PERSONALIZED : ACCEPTED_PLAIN);
  AnalyticManager::Instance().LogEvent(is_personalized ? GAnalyticKey::consent_gdpr_yes
                                                       : GAnalyticKey::consent_gdpr_no);
}

}  // namespace solitaire::Consent
