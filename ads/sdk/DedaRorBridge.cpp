/*
 * Chooses the bridge that carries ad requests and supplies the fixed answers used without a
 * plug-in. The choice is kept in Instances() under DedaRorBase, so later calls find it again.
 */
#include "ads/sdk/DedaRorBridge.h"

#include "engine/core/Singleton.h"

namespace solitaire {

JavaValue DedaRorObrinEditor::Call(std::string_view method, const JavaArguments& arguments) const {
  if (method == "getSdkVersion") return std::string("obrin_editor_placeholder");
  if (method == "getFrequencyOfEvent") return -1;
  // The default is the last argument of these requests, so the caller gets its own value back.
  if (method == "getRcString" || method == "getRcDouble" || method == "getRcInt") return arguments.back();
  return {};  // reads as false or 0
}

const DedaRorBase& DedaRorBridge() {
  if (const auto* bridge = Instances().Find<DedaRorBase>()) return *bridge;
  if (const JavaRef plugin = Java().Class(DedaRorAndroid::PLUGIN_CLASS)) {
    return Instances().Provide<DedaRorBase>(std::make_shared<DedaRorAndroid>(plugin));
  }
  return Instances().Provide<DedaRorBase>(std::make_shared<DedaRorObrinEditor>());
}

}  // namespace solitaire
