/*
 * Plays out sign-ins without any dialog, steered by the shared LocalProfile. The answers come from
 * a timer, through the callback for the social login and through signals for the Apple one.
 */
#include "platform/sdk/LocalSignIn.h"

namespace solitaire::platform {
namespace {

using Outcome = LocalProfile::Outcome;

// An answer never comes within the call that asked for it.
constexpr double ANSWER_SECONDS = 0.1;

}  // namespace

void LocalSocialLogin::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/,
                                                std::function<void(const Result&)> done) {
  After(
      ANSWER_SECONDS,
      [this, done] {
        // The profile is read when the timer fires, so an outcome changed within that tenth of a
        // second still decides. An attempt that is cancelled or refused also ends an earlier
        // login.
        is_logged_in_ = profile_.outcome == Outcome::Succeed;
        done({.error = profile_.outcome == Outcome::Fail ? "the local profile refuses" : "",
              .cancelled = profile_.outcome == Outcome::Cancel,
              .raw_result = is_logged_in_ ? profile_.user_id : ""});
      },
      TimeBase::Unscaled);
}

void LocalAppleSignIn::Login() {
  After(
      ANSWER_SECONDS,
      [this] {
        if (profile_.outcome == Outcome::Cancel) return Failed.Emit("cancelled");
        LoginCompleted.Emit({.user_id = profile_.user_id, .display_name = "Local player"});
      },
      TimeBase::Unscaled);
}

void LocalAppleSignIn::GetCredentialState(const std::string& user_id) {
  // Settled at the time of the call, unlike the logins above. An id other than the profile's is
  // NotFound whatever the outcome.
  CredentialState state = profile_.outcome == Outcome::Succeed ? CredentialState::Authorized : CredentialState::Revoked;
  if (user_id != profile_.user_id) state = CredentialState::NotFound;
  After(
      ANSWER_SECONDS, [this, state] { CredentialStateKnown.Emit(state); }, TimeBase::Unscaled);
}

}  // namespace solitaire::platform
