// Turns localisation keys into texts of the chosen language.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "engine/scene/Widgets.h"
#include "foundation/l10n/GLanguageKey.h"

namespace solitaire {

class LanguageManager final : public Singleton<LanguageManager> {
 public:
  void Init();
  // Takes up the stored choice; one that is out of range leaves the choice to the device.
  void SwitchLanguage();
  // The index of the language in use, 0 to 12.
  int CurrentLanguage() const { return language_; }
  static std::string_view FontFamily(int language);
  // The font of a language's name, written in its own script, while another is in use. The names in the CJK
  // scripts share one face of that font, the one in use if it is one of them: each face of the font's collection
  // maps the whole file anew, and some 2 MB of it are read in as soon as it draws.
  static std::string_view NameFontFamily(int language, int in_use);

  // A missing translation gives the key itself.
  std::string GetText(std::string_view key) const;

 private:
  int language_ = 0;
};

// The text of a key, with {0}, {1} ... filled in.
template <typename... Arguments>
std::string Localize(std::string_view key, const Arguments&... arguments) {
  return Format(LanguageManager::Instance().GetText(key), arguments...);
}

namespace UIExtension {

// Obeys the text's colour markup, so the arguments must be the game's own.
template <typename... Arguments>
void LocalizationText(const Text& text, std::string_view key, const Arguments&... arguments) {
  text.SetMarkup(Localize(key, arguments...));
}

inline void FitterText(const Text& text) { text.SetSize(text.PreferredSize()); }

}  // namespace UIExtension

}  // namespace solitaire
