// What the game's own consent panels keep of the player's answers.
#pragma once

#include "foundation/prefs/Contains.h"

namespace solitaire::Consent {

inline constexpr Contains::BoolProperty IsPersonalizedAdvertising{"IsPersonalizedAdvertising", true};
inline constexpr Contains::BoolProperty IsShowedDialogGDPR{"IsShowedDialogGDPR"};

// Stores that the player has answered, and how, and reports it to the analytics.
void RecordAnswer(bool is_personalized);

}  // namespace solitaire::Consent
