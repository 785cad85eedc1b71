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
