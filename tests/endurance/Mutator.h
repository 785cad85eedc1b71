// Spoils sound input a little, so that it gets past a reader's first check and meets the later ones.
#pragma once

#include <string>

#include "engine/core/Random.h"
#include "foundation/net/Json.h"

namespace solitaire {

class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : dice_(seed) {}

  // JSON mostly stays JSON, with members lost, retyped or changed, even in JSON that lies within a text.
  std::string Mutate(std::string text);
  int AwkwardNumber();

 private:
  void MutateJson(Json& json);
  std::string MutateBytes(std::string text);
  std::string AwkwardText();
  int Below(std::size_t limit) { return dice_.Range(0, static_cast<int>(limit)); }

  RandomSource dice_;
};

}  // namespace solitaire
