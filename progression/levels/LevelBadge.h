// A level's badge with its number, on the template of that name.
#pragma once

#include "foundation/l10n/LanguageManager.h"
#include "progression/levels/LevelUpManager.h"

namespace solitaire {

// The short name of a level, the same in every language.
inline std::string LevelText(int level) { return Format("LV {0}", level); }

class LevelBadge : public Image {
 public:
  using Image::Image;

  void Show(int level) const {
    SetSprite(LevelUpManager::GetLevelTitleSpriteByLevelIndex(level));
    UIExtension::LocalizationText(Find<Text>("TextWord"), GLanguageKey::COMMON_LEVEL);
    Find<Text>("TextNumber").SetText(std::to_string(level));
  }
};

}  // namespace solitaire
