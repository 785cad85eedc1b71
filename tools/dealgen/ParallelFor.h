// Spreads a long job over every core and shows how far it has come.
#pragma once

#include <functional>
#include <string_view>

namespace solitaire::dealgen {

// Calls `work` with every index below `count`, from several threads at once. Progress goes to standard error.
void ParallelFor(std::string_view title, int count, const std::function<void(int)>& work);

}  // namespace solitaire::dealgen
