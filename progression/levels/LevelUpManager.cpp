/*
 * Derives the level from total experience by way of the level table, and keeps both in fields and
 * in stored preferences. AddExp works the level out again from the new total and reports a rise,
 * whereas RefreshData and Restore take the stored level as it stands, so level and experience may
 * disagree after them. Initialisation collects the titles, settles the level from the experience
 * and only then grants skins, because the grant runs up to CurLevelId.
 */
#include "progression/levels/LevelUpManager.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/events/GEvent.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/prefs/Contains.h"
#include "foundation/util/Util.h"

namespace solitaire {
namespace {

const std::vector<LevelupTemplate>& Levels() { return TemplateManager::Instance().GetLevelupTemplate().Rows(); }

}  // namespace

int LevelUpManager::LevelAt(int total_exp) {
  // Finds the first row that needs more than total_exp and steps back one, so the rows must ascend
  // in TotalExp. With rows at 0, 100 and 250, 99 gives level 1 and 100 gives level 2. An empty
  // table, or a total below the first row, gives 1.
  const auto next = std::ranges::upper_bound(Levels(), total_exp, {}, &LevelupTemplate::TotalExp);
  return next == Levels().begin() ? 1 : std::prev(next)->LevelIndex;
}

std::string LevelTitleItemData::ToString() const {
  return Format("TitleName: {0}, TitleIndex {1}", TitleName, TitleIndex);
}

void LevelUpManager::OnSingletonInit() {
  for (const LevelupTemplate& row : Levels()) {
    std::string name = Localize(row.LanguageKey);
    // Levels that share a title yield one entry, which keeps the first of them. The comparison is
    // on the localized text, not on the key.
    if (std::ranges::find(level_titles_, name, &LevelTitleItemData::TitleName) == level_titles_.end()) {
      level_titles_.push_back({std::move(name), row.LevelIndex});
    }
  }
  RefreshData();
  // Replaces the level that RefreshData has just read, even when the experience gives a lower one.
  CurLevelId = LevelAt(TotalExp);
  Contains::PlayerCurLevel.Set(CurLevelId);
  GrantSkinsOfReachedLevels();
}

void LevelUpManager::RefreshData() {
  TotalExp = Contains::PlayerTotalExp.Get();
  CurLevelId = Contains::PlayerCurLevel.Get();
}

void LevelUpManager::Restore(int level, int totalExp) {
  Contains::PlayerCurLevel.Set(level);
  Contains::PlayerTotalExp.Set(totalExp);
  RefreshData();
}

bool LevelUpManager::AddExp(int exp) {
  // Adds to the stored total rather than the field; a sum too large for int stays at the limit
  // instead of wrapping round.
  TotalExp = Util::SaturatingAdd(Contains::PlayerTotalExp.Get(), exp);
  Contains::PlayerTotalExp.Set(TotalExp);
  CurLevelId = LevelAt(TotalExp);
  Events().Send(GEvent::Playr_Exp_Update);

  // Only a level above the stored one counts as a rise, and a gain that passes several levels
  // still returns true once.
  if (Contains::PlayerCurLevel.Get() >= CurLevelId) return false;
  Contains::PlayerCurLevel.Set(CurLevelId);
  return true;
}

int LevelUpManager::GetCurLevelTotalExp() const {
  const LevelupTemplate* row = RowOf(CurLevelId);
  // With a level that starts at 500 and a total of 300, the maximum makes this 0 instead of -200.
  if (!row) return 0;
  // A restored save or the developer's level jump may set a level that the experience has not reached.
  return IsHighestLevel() ? row->NeedExp : std::max(TotalExp, row->TotalExp) - row->TotalExp;
}

double LevelUpManager::GetCurLevelExpPercent() const {
  const int need = GetNeedExpThisLevel();
  return need > 0 ? static_cast<double>(GetCurLevelTotalExp()) / need : 0;
}

Sprite LevelUpManager::GetLevelTitleSpriteByLevelIndex(int level) {
  const LevelupTemplate* row = RowOf(level);
  if (!row) return {};
  const std::string name = ToLowerAscii(row->ImgName);
  return Resources().FindSprite(name + "_png", name);
}

std::string LevelUpManager::GetCurLevelTitleString() const {
  const LevelupTemplate* row = RowOf(CurLevelId);
  return row ? Localize(row->LanguageKey) : std::string();
}

LevelTitleItemData LevelUpManager::GetLevelTitleItemData(int index) const {
  LevelTitleItemData title = level_titles_.at(index);
  if (index >= CurLevelId) title.TitleName = UNKNOWN_TITLE;
  return title;
}

const LevelupTemplate* LevelUpManager::RowOf(int level) {
  // Level n sits at position n - 1, so the table must list the levels in order from 1 without
  // gaps.
  return level >= 1 && level <= std::ssize(Levels()) ? &Levels()[level - 1] : nullptr;
}

int LevelUpManager::NeedExpOf(int level) {
  const LevelupTemplate* row = RowOf(level);
  return row ? row->NeedExp : 0;
}

}  // namespace solitaire
