// The flag that stands for a language in the settings and in the language picker.
#pragma once

#include "engine/scene/Sprite.h"

namespace solitaire {

// By the index of GEnum::LanguageKey; any other index gives the English one.
Sprite LanguageFlag(int language);

}  // namespace solitaire
