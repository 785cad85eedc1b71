/*
 * Announces the new level and hands over its reward only when OK is pressed.
 */
#include "progression/levels/PanelPopLevelUp.h"

#include "foundation/wallet/ItemTool.h"

namespace solitaire {
namespace {

bool IsTheme(ItemType type) {
  return type == ItemType::BG || type == ItemType::CardBack || type == ItemType::CardFrontComplete;
}

}  // namespace

void PanelPopLevelUp::OnInit() {
  OnButton(BtnOk.btn, [this] { OnOk(); });
  TextLevelUp.SetText(LevelText(level_up_.CurLevelIndex));
  SoundManager::PlaySound(GSoundKey::NewRecord);
}

void PanelPopLevelUp::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::LEVEL_UP_TITLE);
  UIExtension::LocalizationText(TextLevelUpDes, GLanguageKey::LEVEL_UP_DES);
  BtnOk.LocalizationText(GLanguageKey::COMMON_OK);
  ImgLevelTitle.Show(level_up_.CurLevelIndex);
}

void PanelPopLevelUp::OnOk() {
  // Nothing is granted unless the reward is still owed; otherwise OK just closes the panel. The
  // second argument sets boards, card backs and complete fronts apart from coins and magic.
  if (reward_.IsOwed()) ItemTool::GetItem(reward_.Take(), IsTheme(level_up_.RewardType));
  CloseSelf();
}

}  // namespace solitaire
