// Signs in with Facebook or Apple, and out again. Being signed in means having that account's user id stored.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/sdk/AppleSignInSdk.h"
#include "engine/sdk/SocialLoginSdk.h"

namespace solitaire {

class LoginManager final : public Singleton<LoginManager> {
 public:
  using Callback = std::function<void(bool isSuccess)>;

  LoginManager();

  // A second login replaces the callback of the first. LoginFb does nothing until the social SDK has started.
  void LoginFb(Callback onComplete);
  void LoginApple(Callback onComplete);
  void LogOutFb() const;
  void LogOutApple() const;
  bool IsLoggedInFb() const;
  bool IsLoggedInApple() const;

  bool IsLoginingFacebook = false;
  bool IsLoginingApple = false;

 private:
  void AuthCallback(const SocialLoginSdk::Result& result);
  void OnLoginAppleCallback(const AppleSignInSdk::UserInfo& user);
  void OnCredentialStateCallback(AppleSignInSdk::CredentialState state);
  void FinishAppleLogin(bool isSuccess);

  SocialLoginSdk& facebook_ = Instances().Get<SocialLoginSdk>();
  AppleSignInSdk& SignInWithAppleComponent = Instances().Get<AppleSignInSdk>();
  std::string _appleUserId;
  Callback _onLoginComplete;
};

}  // namespace solitaire
