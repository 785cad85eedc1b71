// The login of the social network's SDK. It may be used once SocialSdk is initialised.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace solitaire {

class SocialLoginSdk {
 public:
  struct Result {
    std::string error;
    bool cancelled = false;
    std::string raw_result;  // may hold the access token, so it is never logged
  };

  virtual ~SocialLoginSdk() = default;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const Result&)> done) = 0;
  virtual bool IsLoggedIn() const = 0;
  // That of the current access token.
  virtual std::string UserId() const = 0;
  virtual void LogOut() = 0;
};

}  // namespace solitaire
