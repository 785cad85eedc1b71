/*
 * Both directions of the bridge are lookups by name: outgoing calls go through tables of methods,
 * classes and constructors, and incoming texts through one signal for each pair of receiver and
 * method.
 */
#include "engine/native/JavaBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/time/Scheduler.h"

namespace solitaire {

JavaValue JavaObject::Call(std::string_view method, const JavaArguments& arguments) {
  // Emitted before the lookup, so listeners also hear of calls to methods that are not defined.
  Called.Emit(method, arguments);
  const auto found = methods_.find(method);
  if (found != methods_.end()) return found->second(arguments);
  Log::Error(Format("the native side has no method {0}", method));
  return {};
}

JavaRef JavaBridge::Class(const std::string& name) const {
  const auto found = classes_.find(name);
  return found == classes_.end() ? nullptr : found->second;
}

JavaRef JavaBridge::New(const std::string& name, const JavaArguments& arguments) const {
  const auto found = constructors_.find(name);
  return found == constructors_.end() ? nullptr : found->second(arguments);
}

void JavaBridge::Receive(const Owner& owner, const std::string& receiver, const std::string& method,
                         std::function<void(const std::string&)> handler) {
  receivers_[{receiver, method}].Connect(owner, std::move(handler));
}

void JavaBridge::DefineConstructor(const std::string& name, std::function<JavaRef(const JavaArguments&)> constructor) {
  constructors_[name] = std::move(constructor);
}

// The job holds its own copies of the texts, and receivers_ is touched only once it runs, not on
// the calling thread. A pair that nobody receives gets an empty signal, and the text is dropped.
void JavaBridge::SendMessage(const std::string& receiver, const std::string& method, const std::string& text) {
  Jobs().Post([this, receiver, method, text] { receivers_[{receiver, method}].Emit(text); });
}

void JavaBridge::Clear() {
  classes_.clear();
  constructors_.clear();
}

}  // namespace solitaire
