// The rule that a drop broke, as the board record names it: the argument of Show_Feedback_Index.
#pragma once

#include "rules/Board.h"

namespace solitaire {

using FeedType = BrokenRule;

}  // namespace solitaire
