// The rule that a drop broke: the argument of Show_Feedback_Index, and the number of the tip that explains it.
#pragma once

namespace solitaire {

enum class FeedType { None, SameColorMove, CardValueNoContinuous, NoAceFoundation, NoKingEmptyColumn };

}  // namespace solitaire
