/*
 * Builds a list of toggles from the children of the Content node and turns the position of the
 * chosen one back into a language number. Confirming stores that number first, then has the
 * language manager switch, and only then sends the change, so that listeners read their texts in
 * the new language.
 */
#include "table/screens/PanelPopLanguage.h"

#include <algorithm>

#include "foundation/prefs/Contains.h"
#include "table/screens/LanguageFlag.h"

namespace solitaire {

void PanelPopLanguage::OnInit() {
  OnButton(BtnSelect.btn, [this] { OnSelectClick(); });
  for (const Node& item : Find("Content").Children()) {
    // The size before the push is this child's index: 0 for the first, 1 for the second. The order
    // of the children must therefore match the language numbers.
    const int language = static_cast<int>(_languageItemTogglesList.size());
    item.Set("flag", LanguageFlag(language));
    item.Set("fontFamily",
             std::string(LanguageManager::NameFontFamily(language, LanguageManager::Instance().CurrentLanguage())));
    Toggle& toggle = item.Add<Toggle>();
    group_.Add(toggle);
    toggle.SetIsOn(language == Contains::LanguageUse.Get());
    _languageItemTogglesList.push_back(&toggle);
  }
}

void PanelPopLanguage::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::LANGUAGE_TITLE);
  BtnSelect.LocalizationText(GLanguageKey::COMMON_OK);
}

void PanelPopLanguage::OnSelectClick() {
  CloseSelf();
  const auto chosen = std::ranges::find_if(_languageItemTogglesList, &Toggle::IsOn);
  // With no toggle on there is no number to store: the panel still closes, and the language stays
  // as it was.
  if (chosen == _languageItemTogglesList.end()) return;
  Contains::LanguageUse.Set(static_cast<int>(chosen - _languageItemTogglesList.begin()));
  LanguageManager::Instance().SwitchLanguage();
  Notices().Send(EventLanguageChange{});
}

}  // namespace solitaire
