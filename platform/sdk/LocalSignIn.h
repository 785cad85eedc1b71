// The local counterparts of the two sign-in SDKs. Each signs in a local profile without asking anything.
//
//   Instances().Get<platform::LocalProfile>().outcome = platform::LocalProfile::Outcome::Cancel;
#pragma once

#include "engine/core/Owner.h"
#include "engine/sdk/AppleSignInSdk.h"
#include "engine/sdk/SocialLoginSdk.h"

namespace solitaire::platform {

// Who signs in, and how the next attempt ends.
struct LocalProfile {
  enum class Outcome { Succeed, Cancel, Fail };

  // The same in every data folder, so that two of them can share a cloud save.
  std::string user_id = "local-player";
  Outcome outcome = Outcome::Succeed;
};

class LocalSocialLogin final : public SocialLoginSdk, Owner {
 public:
  explicit LocalSocialLogin(const LocalProfile& profile) : profile_(profile) {}

  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const Result&)> done) override;
  bool IsLoggedIn() const override { return is_logged_in_; }
  std::string UserId() const override { return is_logged_in_ ? profile_.user_id : std::string(); }
  void LogOut() override { is_logged_in_ = false; }

 private:
  const LocalProfile& profile_;
  bool is_logged_in_ = false;
};

class LocalAppleSignIn final : public AppleSignInSdk, Owner {
 public:
  explicit LocalAppleSignIn(const LocalProfile& profile) : profile_(profile) {}

  void Login() override;
  void GetCredentialState(const std::string& user_id) override;

 private:
  const LocalProfile& profile_;
};

}  // namespace solitaire::platform
