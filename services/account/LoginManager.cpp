/*
 * Runs each sign-in as a chain of SDK callbacks that ends in one completion callback, shared by
 * both providers. Facebook answers in one step. Apple takes two: the finished login yields a user
 * id, and only an Authorized credential state gets that id stored. The id is stored before the
 * completion callback runs, so a caller that asks there whether the player is signed in sees the
 * new state.
 */
#include "services/account/LoginManager.h"

#include "engine/sdk/SocialSdk.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/util/Util.h"
#include "services/cloudsave/SyncDataManager.h"

namespace solitaire {
namespace {

SyncDataManager& Accounts() { return SyncDataManager::Instance(); }

// An error outranks a cancellation, and both outrank the raw text.
std::string Describe(const SocialLoginSdk::Result& result) {
  if (!result.error.empty()) return "Error Response:\n" + result.error;
  if (result.cancelled) return "Cancelled Response:\n";
  return result.raw_result.empty() ? "Empty Response\n" : "Success Response:\n";
}

}  // namespace

LoginManager::LoginManager() {
  AppleSignInSdk& apple = SignInWithAppleComponent;
  apple.LoginCompleted.Connect(*this, [this](const auto& user) { OnLoginAppleCallback(user); });
  apple.CredentialStateKnown.Connect(*this, [this](auto state) { OnCredentialStateCallback(state); });
  // A failure signal ends the attempt with false, whichever of the two steps was under way.
  apple.Failed.Connect(*this, [this](const std::string& reason) {
    RuvoLog::Log(*this, "AppleLogin", "Error:{0}", reason);
    FinishAppleLogin(false);
  });
}

void LoginManager::LoginFb(Callback onComplete) {
  // Returning here leaves onComplete uncalled, so the caller gets no answer, and an earlier
  // callback stays in place.
  if (!Instances().Get<SocialSdk>().IsInitialized()) return;
  _onLoginComplete = std::move(onComplete);
  facebook_.LogInWithReadPermissions({"public_profile"}, Guard([this](const auto& result) { AuthCallback(result); }));
  IsLoginingFacebook = true;
}

void LoginManager::AuthCallback(const SocialLoginSdk::Result& result) {
  IsLoginingFacebook = false;
  // The SDK's login state decides the outcome; the result serves only for the log.
  if (facebook_.IsLoggedIn()) {
    Accounts().SetAccountUserId(facebook_.UserId(), AccountType::Facebook);
  } else {
    RuvoLog::Log(*this, "FBLoginMgr", "{0}", Describe(result));
  }
  ActionExtension::SafeInvoke(_onLoginComplete, facebook_.IsLoggedIn());
}

void LoginManager::LoginApple(Callback onComplete) {
  _onLoginComplete = std::move(onComplete);
  IsLoginingApple = true;
  SignInWithAppleComponent.Login();
}

void LoginManager::OnLoginAppleCallback(const AppleSignInSdk::UserInfo& user) {
  // Kept in a member because the credential answer brings a state but no user id.
  _appleUserId = user.user_id;
  SignInWithAppleComponent.GetCredentialState(_appleUserId);
}

void LoginManager::OnCredentialStateCallback(AppleSignInSdk::CredentialState state) {
  const bool is_authorized = state == AppleSignInSdk::CredentialState::Authorized;
  if (is_authorized) Accounts().SetAccountUserId(_appleUserId, AccountType::Apple);
  FinishAppleLogin(is_authorized);
}

void LoginManager::FinishAppleLogin(bool isSuccess) {
  // The callback runs while IsLoginingApple is still true, whereas AuthCallback clears its flag
  // first.
  ActionExtension::SafeInvoke(_onLoginComplete, isSuccess);
  IsLoginingApple = false;
}

void LoginManager::LogOutFb() const {
  Accounts().CleanAccountUserId(AccountType::Facebook);
  facebook_.LogOut();
}

// Removing the stored id is the whole logout here; unlike Facebook, no SDK call follows.
void LoginManager::LogOutApple() const { Accounts().CleanAccountUserId(AccountType::Apple); }

bool LoginManager::IsLoggedInFb() const { return !Accounts().IsNullAccountUserId(AccountType::Facebook); }
bool LoginManager::IsLoggedInApple() const { return !Accounts().IsNullAccountUserId(AccountType::Apple); }

}  // namespace solitaire
