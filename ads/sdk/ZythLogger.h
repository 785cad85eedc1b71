// The ad SDK's debug log. It is silent until ZythAdSdk::EnableDebug turns it on.
#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"

namespace solitaire {

struct ZythLogger final : Singleton<ZythLogger> {
  static constexpr std::string_view SdkTag = "ZYTH_AD_SDK";

  static void D(std::string_view message) {
    if (Instance().LogEnabled) Log::Info(Format("Debug [{0}] {1}", SdkTag, message));
  }
  static void E(std::string_view message) { D(message); }

  bool LogEnabled = false;
};

}  // namespace solitaire
