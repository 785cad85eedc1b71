// The way to native code and back.
//
// Out: calls by name, with boxed arguments, on classes and objects that the native side has defined.
//   JavaRef helper = Java().New("com.example.Helper");
//   bool allowed = helper->Call("HavePermission", {Java().CurrentActivity()}).AsBool();
// Back: one text, sent to a named method of a named receiver and delivered on the main thread in a later frame.
//   Java().Receive(*this, "Callbacks", "OnMessage", [](const std::string& text) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

namespace solitaire {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

// A boxed value; the empty one is null. Asked for another type than it holds, it answers that type's default.
struct JavaValue : std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaRef> {
  using variant::variant;

  bool IsNull() const { return index() == 0; }
  bool AsBool() const { return As<bool>(); }
  int AsInt() const { return As<int>(); }
  double AsDouble() const { return As<double>(); }
  std::string AsString() const { return As<std::string>(); }
  JavaRef AsObject() const { return As<JavaRef>(); }

 private:
  template <typename T>
  T As() const {
    const T* held = std::get_if<T>(this);
    return held ? *held : T{};
  }
};

using JavaArguments = std::vector<JavaValue>;

// An object, or the static side of a class: a table of methods.
class JavaObject {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;

  JavaObject() = default;
  JavaObject(const JavaObject&) = delete;
  JavaObject& operator=(const JavaObject&) = delete;
  virtual ~JavaObject() = default;

  // An unknown method logs an error and answers null.
  JavaValue Call(std::string_view method, const JavaArguments& arguments = {});

  // Adds a method or replaces it. `function` takes the arguments and may answer nothing.
  template <typename Function>
  void Define(const std::string& name, Function function) {
    methods_[name] = [function = std::move(function)](const JavaArguments& arguments) -> JavaValue {
      if constexpr (std::is_void_v<decltype(function(arguments))>) {
        function(arguments);
        return {};
      } else {
        return function(arguments);
      }
    };
  }

  Signal<std::string_view, const JavaArguments&> Called;

 private:
  std::map<std::string, Method, std::less<>> methods_;
};

class JavaBridge {
 public:
  // Both answer null for a class that the native side has not defined.
  JavaRef Class(const std::string& name) const;
  JavaRef New(const std::string& name, const JavaArguments& arguments = {}) const;
  JavaRef CurrentActivity() const { return activity_; }
  void Receive(const Owner& owner, const std::string& receiver, const std::string& method,
               std::function<void(const std::string&)> handler);

  // The native side.
  void DefineClass(const std::string& name, JavaRef statics) { classes_[name] = std::move(statics); }
  void DefineConstructor(const std::string& name, std::function<JavaRef(const JavaArguments&)> constructor);
  // Callable from any thread.
  void SendMessage(const std::string& receiver, const std::string& method, const std::string& text);

  void Clear();

 private:
  JavaRef activity_ = std::make_shared<JavaObject>();
  std::map<std::string, JavaRef> classes_;
  std::map<std::string, std::function<JavaRef(const JavaArguments&)>> constructors_;
  std::map<std::pair<std::string, std::string>, Signal<const std::string&>> receivers_;
};

JavaBridge& Java();

}  // namespace solitaire
