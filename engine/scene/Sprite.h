// Names a picture. Get one from Resources(); an empty one shows nothing.
#pragma once

#include <string>

namespace solitaire {

struct Sprite {
  explicit operator bool() const { return !id.empty(); }
  // The asset name, without its bundle.
  std::string Name() const { return id.substr(id.find('/') + 1); }

  friend bool operator==(const Sprite&, const Sprite&) = default;

  std::string id;  // "bundle/name"
};

}  // namespace solitaire
