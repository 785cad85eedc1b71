// The remote-configuration service: defaults set by the application, overlaid by what a server says.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/sdk/SdkValue.h"

namespace solitaire {

class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual void SetDefaults(const SdkValues& defaults) = 0;
  // Always asks the server. What it says has no effect until Activate.
  virtual void Fetch(std::function<void(bool success)> done) = 0;
  virtual void Activate() = 0;

  // The defaults under the activated values. A key that has a default always has that default's type.
  virtual const SdkValues& Values() const = 0;

  // Nothing when the key is unknown or holds another type.
  template <typename T>
  std::optional<T> Get(std::string_view key) const {
    for (const auto& [name, value] : Values()) {
      if (name == key && std::holds_alternative<T>(value)) return std::get<T>(value);
    }
    return std::nullopt;
  }
};

}  // namespace solitaire
