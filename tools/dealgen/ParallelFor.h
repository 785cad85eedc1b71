// Spreads a long job over every core and shows how far it has come.
#pragma once

#include <functional>
#include <string_view>

namespace solitaire::dealgen {

// Calls `work` with every index below `count`, from `jobs` threads at once, or one for each core when `jobs` is 0.
// Progress goes to standard error.
void ParallelFor(std::string_view title, int count, int jobs, const std::function<void(int)>& work);

}  // namespace solitaire::dealgen
