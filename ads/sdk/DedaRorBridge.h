// The two ends that the ad requests can have, and the one in use.
#pragma once

#include "ads/sdk/DedaRorBase.h"

namespace solitaire {

// Makes each request one static call on the native plug-in.
class DedaRorAndroid final : public DedaRorBase {
 public:
  static constexpr const char* PLUGIN_CLASS = "com.dedaror.zythforobrin.ZythObrinPlugin";
  explicit DedaRorAndroid(JavaRef plugin) : AndroidPlugin(std::move(plugin)) {}

 private:
  JavaValue Call(std::string_view method, const JavaArguments& arguments) const override {
    return AndroidPlugin->Call(method, arguments);
  }

  JavaRef AndroidPlugin;
};

// For runs without a plug-in: commands do nothing, queries have fixed answers and every format reads as switched off.
class DedaRorObrinEditor final : public DedaRorBase {
 private:
  JavaValue Call(std::string_view method, const JavaArguments& arguments) const override;
};

// DedaRorAndroid when the native side has the plug-in, else DedaRorObrinEditor. Decided on first use.
const DedaRorBase& DedaRorBridge();

}  // namespace solitaire
