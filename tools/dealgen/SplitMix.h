// A random generator and bit mixer in plain 64-bit arithmetic, so that a seed gives the same deal on every platform.
#pragma once

#include <cstdint>

namespace solitaire::dealgen {

class SplitMix {
 public:
  explicit constexpr SplitMix(uint64_t seed) : state_(Mix(seed)) {}

  constexpr uint64_t Next() { return Mix(state_ += GOLDEN_GAMMA); }

  static constexpr uint64_t Mix(uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

 private:
  static constexpr uint64_t GOLDEN_GAMMA = 0x9E3779B97F4A7C15;

  uint64_t state_;
};

}  // namespace solitaire::dealgen
