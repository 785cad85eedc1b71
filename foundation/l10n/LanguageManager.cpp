/*
 * Picks the language from the stored preference or the device's locale, sets its font on the stage
 * and looks up its texts. One index, language_, serves both LANGUAGES and the texts of a table
 * row, so these and GEnum::LanguageKey must keep the same order.
 */
#include "foundation/l10n/LanguageManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/native/SystemShell.h"
#include "engine/scene/Scene.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/prefs/Contains.h"

namespace solitaire {
namespace {

struct Language {
  std::string_view name;
  std::string_view locale;
  std::string_view font = "Inter";
};

// Both Chinese entries have the locale "zh", so a search by locale stops at the simplified one.
// Entries without a font of their own take the default, which NameFontFamily uses to tell them
// from the CJK ones.
constexpr std::array<Language, LanguageTemplate::LANGUAGE_COUNT> LANGUAGES = {{
    {"English", "en"},
    {"Japanese", "ja", "Noto Sans CJK JP"},
    {"Russian", "ru"},
    {"German", "de"},
    {"French", "fr"},
    {"Portuguese", "pt"},
    {"Spanish", "es"},
    {"Korean", "ko", "Noto Sans CJK KR"},
    {"Italian", "it"},
    {"Polish", "pl"},
    {"Dutch", "nl"},
    {"ChineseSimplified", "zh", "Noto Sans CJK SC"},
    {"ChineseTraditional", "zh", "Noto Sans CJK TC"},
}};

int DeviceLanguage() {
  const std::string locale = SystemShell::Locale();
  // Has to come before the search, which would cut these to "zh" and answer simplified Chinese.
  if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO")
    return static_cast<int>(GEnum::LanguageKey::TraditionalChinese);
  // Compares only the part before the underscore: "pt_BR" becomes "pt" and gives 5. A locale
  // without an underscore is compared whole, and an unknown one falls back to 0, English.
  const auto* found = std::ranges::find(LANGUAGES, locale.substr(0, locale.find('_')), &Language::locale);
  return found == LANGUAGES.end() ? 0 : static_cast<int>(found - LANGUAGES.begin());
}

// Turns a written \n, \t or \r into the control character. A backslash before another character is
// dropped and that character kept; one at the very end stays.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      c = text[++i];
      c = c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    plain += c;
  }
  return plain;
}

}  // namespace

void LanguageManager::Init() {
  // Comes first because the font choice below depends on language_.
  SwitchLanguage();
  // The fonts that the language panel shows.
  for (int language = 0; language < LanguageTemplate::LANGUAGE_COUNT; ++language)
    Stage().AddFontFamily(std::string(NameFontFamily(language, language_)));
}

void LanguageManager::SwitchLanguage() {
  const int stored = Contains::LanguageUse.Get();
  language_ = stored >= 0 && stored < LanguageTemplate::LANGUAGE_COUNT ? stored : DeviceLanguage();
  Stage().SetTemplateValue("fontFamily", std::string(FontFamily(language_)));
  Log::Info(Format(
      "Language:=====================================Now Language is {0}=========================================",
      LANGUAGES.at(language_).name));
}

std::string_view LanguageManager::FontFamily(int language) { return LANGUAGES.at(language).font; }

// With Korean in use, the Japanese name takes the Korean face; with German in use, it takes the
// Japanese one. Russian keeps the default font either way.
std::string_view LanguageManager::NameFontFamily(int language, int in_use) {
  const std::string_view own = FontFamily(language);
  if (own == LANGUAGES.front().font) return own;
  const std::string_view of_use = FontFamily(in_use);
  return of_use != LANGUAGES.front().font ? of_use : FontFamily(static_cast<int>(GEnum::LanguageKey::Japanese));
}

std::string LanguageManager::GetText(std::string_view key) const {
  const LanguageTemplate* row = TemplateManager::Instance().GetLanguageTemplate().Find(key);
  // An empty cell counts as missing, like an absent row. The key is then returned as it stands,
  // without unescaping.
  return row && !row->texts.at(language_).empty() ? Unescape(row->texts.at(language_)) : std::string(key);
}

}  // namespace solitaire
