// The sign-in-with-Apple plug-in. Each call is answered by its own event or by Failed.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace solitaire {

class AppleSignInSdk {
 public:
  // None of it is ever logged.
  struct UserInfo {
    std::string user_id;
    std::string email;
    std::string display_name;
    std::string identity_token;
  };

  enum class CredentialState { Revoked, Authorized, NotFound };

  virtual ~AppleSignInSdk() = default;

  virtual void Login() = 0;
  virtual void GetCredentialState(const std::string& user_id) = 0;

  Signal<const UserInfo&> LoginCompleted;
  Signal<CredentialState> CredentialStateKnown;
  Signal<const std::string&> Failed;  // the reason; a cancelled login is one
};

}  // namespace solitaire
