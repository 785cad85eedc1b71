// Posts the feedback form to the feedback server; see docs/wire-formats.md. The body is never logged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"

namespace solitaire {

// The requests are its own, so closing the form does not call one off.
class RateFeedbackNetworkTool final : public Singleton<RateFeedbackNetworkTool> {
 public:
  // Calls back once, with true when the server has accepted it. An empty `email` is left out.
  void SendFeedback(const std::vector<std::string>& answers, const std::string& desContent,
                    std::function<void(bool isSuccess)> callBack, const std::string& email) const;

  // "unknown", "wwan" or "wifi".
  static std::string GetNetworkStatus();
};

}  // namespace solitaire
