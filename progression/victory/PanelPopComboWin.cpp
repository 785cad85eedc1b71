/*
 * Shows a growing and shrinking title for certain win counts, then closes itself after about 2.1
 * seconds (0.3 + 0.2 + 1 + 0.3 + 0.3). BannerKey alone decides which counts qualify.
 */
#include "progression/victory/PanelPopComboWin.h"

namespace solitaire {
namespace {

std::string_view BannerKey(int wins) {
  switch (wins) {
    case 1:
      return GLanguageKey::COMBO_WIN_FIRST_WIN;
    case 3:
      return GLanguageKey::COMBO_WIN_THIRD_WIN;
    case 5:
      return GLanguageKey::COMBO_WIN_FIFTH_WIN;
    case 10:
      return GLanguageKey::COMBO_WIN_TENTH_WIN;
    default:
      // No key means no banner. Celebrates rests on this, so a new case above is enough to add a
      // count.
      return {};
  }
}

}  // namespace

bool PanelPopComboWin::Celebrates(int wins) { return !BannerKey(wins).empty(); }

void PanelPopComboWin::OnInit() {
  SoundManager::PlaySound(GSoundKey::GetItem);
  TextTitle.SetScale(0);
  Sequence(*this)
      .Then(TextTitle.ScaleTo(1.2, 0.3))
      .Then(TextTitle.ScaleTo(1, 0.2))
      .Wait(1)
      .Then(TextTitle.ScaleTo(1.3, 0.3))
      .Then(TextTitle.ScaleTo(0, 0.3))
      .Call([this] { CloseSelf(); });
}

void PanelPopComboWin::OnLanguageChange() {
  if (Celebrates(mUIData._comboCount)) UIExtension::LocalizationText(TextTitle, BannerKey(mUIData._comboCount));
}

}  // namespace solitaire
