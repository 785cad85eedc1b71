/*
 * Picks a flag image by language index from a fixed table.
 */
#include "table/screens/LanguageFlag.h"

#include <array>

#include "engine/scene/ResourceKit.h"

namespace solitaire {

Sprite LanguageFlag(int language) {
  static constexpr std::array FLAGS = {"img_english",    "img_japanese", "img_russian",    "img_german", "img_french",
                                       "img_portuguese", "img_spanish",  "img_korean",     "img_talian", "img_polish",
                                       "img_dutch",      "img_chinese",  "img_traditional"};
  // The table has 13 names, so 12 is the last valid index; -1 and 13 both fall back to the first
  // entry.
  return Resources().LoadSprite(language >= 0 && language < std::ssize(FLAGS) ? FLAGS.at(language) : FLAGS.front());
}

}  // namespace solitaire
