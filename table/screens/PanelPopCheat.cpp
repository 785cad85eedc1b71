/*
 * Turns typed numbers and presses into direct calls on the game, the wallet and the stored
 * preferences. NumberIn reads the fields, and each handler decides what a missing number means:
 * coins and the win with values ignore it, the level jump answers with a toast. Both wins close
 * the panel before they call the game.
 */
#include "table/screens/PanelPopCheat.h"

#include <algorithm>

#include "ads/policy/AdManager.h"
#include "engine/native/SystemShell.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/ui/ToastSystem.h"
#include "foundation/wallet/ItemTool.h"
#include "game/flow/GameManager.h"
#include "progression/levels/LevelUpManager.h"
#include "table/screens/PanelPopLogEventRst.h"

namespace solitaire {

void PanelPopCheat::OnInit() {
  Find<Button>("BtnClose").OnClick(*this, [this] { CloseSelf(); });
  OnButton(Find<Button>("BtnAddCoin"), [this] { OnAddCoinClick(); });
  OnButton(Find<Button>("BtnFastWin"), [this] { OnPassLevelClick(); });
  OnButton(Find<Button>("BtnJumpLevelWithParam"), [this] { OnPassLevelClickWithParam(); });
  OnButton(Find<Button>("BtnJumpLevel"), [this] { OnLevelUpClick(); });
  OnButton(Find<Button>("BtnLogRst"), [] { Panels().Open<PanelPopLogEventRst>(); });
  OnButton(Find<Button>("BtnMediationDebugger"), [] { AdManager::Instance().ShowMediationDebugger(); });
  OnButton(Find<Button>("BtnCleanData"), [this] { OnCleanDataClick(); });
  log_switch_.SetChkBoxButtonStatusChangeListener([](bool isSelected) { Contains::IsLog2File.Set(isSelected); });
}

void PanelPopCheat::OnOpen() {
  // The box is set from the preference at each opening, and its listener writes changes back.
  log_switch_.SetStatus(Contains::IsLog2File.Get());
  Find<Text>("TextCurrentDeal")
      .SetText(Format("当前模式 ： {0}", GameManager::Instance().GetPokerType() == GEnum::PokerType::Random
                                             ? "Random Deal"
                                             : "Winning Deal"));
}

std::optional<int> PanelPopCheat::NumberIn(std::string_view field) const {
  return ParseNumber(Find<InputField>(field).Content());
}

void PanelPopCheat::OnAddCoinClick() const {
  // An empty or unreadable field counts as 0, which the next test drops along with negative
  // amounts.
  const int coins = NumberIn("InputFieldCoin").value_or(0);
  if (coins > 0) ItemTool::GetConsumableItem(GEnum::ItemType::Coin, coins, true);
}

void PanelPopCheat::OnPassLevelClick() {
  CloseSelf();
  GameManager::Instance().FastWining();
}

void PanelPopCheat::OnPassLevelClickWithParam() {
  const std::optional<int> time = NumberIn("TimeInputField");
  const std::optional<int> moves = NumberIn("MovesInputField");
  const std::optional<int> score = NumberIn("ScoreInputField");
  // All three or nothing: with a time and moves but no score, the panel stays open and no game is
  // won.
  if (!time || !moves || !score) return;
  CloseSelf();
  GameManager::Instance().FastWining(*time, *moves, *score);
}

void PanelPopCheat::OnCleanDataClick() const {
  // At the very end, since others still store what they owe the player while the application quits.
  System().Quitting.Connect(*this, [] { Prefs().DeleteAll(); });
  // Comes after the connection, since the wipe happens only if its handler is in place when
  // Quitting fires.
  System().Quit();
}

void PanelPopCheat::OnLevelUpClick() const {
  const auto& levels = TemplateManager::Instance().GetLevelupTemplate();
  // Looks for an equal LevelIndex, not for a row number. An unreadable field searches for 0; if no
  // row matches, nothing is stored.
  const auto row = std::ranges::find(levels, NumberIn("InputFieldJumpLevel").value_or(0), &LevelupTemplate::LevelIndex);
  if (row == levels.end()) return ToastSystem::Instance().ShowToast("输入有误，重新输入!");
  // Level and experience come from the same row, so they agree. RefreshData follows once both are
  // stored, so that it can work from the new pair.
  Contains::PlayerCurLevel.Set(row->LevelIndex);
  Contains::PlayerTotalExp.Set(row->TotalExp);
  LevelUpManager::Instance().RefreshData();
  ToastSystem::Instance().ShowToast("跳转成功！");
}

}  // namespace solitaire
