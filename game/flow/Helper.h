// Small operations on the running game that belong to no one manager.
#pragma once

#include <span>

namespace solitaire::Helper {

// Changes the standard score, within 0 to 999999, and announces it.
void AddScore(int delta);

// Picks an index with a chance in proportion to its weight, the first index having one chance more. -1 for no weights.
int GetRandomIndexByWeight(std::span<const int> weights);

}  // namespace solitaire::Helper
