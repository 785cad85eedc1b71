// The one source of chance. A run repeats exactly from its seed, on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace solitaire {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : generator_(seed) {}

  // From `low` up to but not including `high`; `low` when that range is empty.
  int Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(generator_() % span));
  }

  double Between(double low, double high) {
    return low + (high - low) * (static_cast<double>(generator_() >> 11) * 0x1p-53);
  }

  // Every order is equally likely.
  template <typename Items>
  void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  std::mt19937_64 generator_;
};

RandomSource& Rng();

}  // namespace solitaire
