// The page, the boards and the card backs. The skins are in ThemeManagerFronts.cpp.
#include "progression/themes/ThemeManager.h"

#include <algorithm>

#include "engine/scene/ResourceKit.h"
#include "foundation/config/TemplateManager.h"
#include "foundation/l10n/LanguageManager.h"
#include "foundation/ui/ToastSystem.h"

namespace solitaire {
namespace {

// The braces fill Row by position, so the values must follow the order of its fields: picture,
// default, raffle prize, effect.
ThemeShelf BoardShelf() {
  std::vector<ThemeShelf::Row> rows;
  for (const BoardskinTemplate& row : TemplateManager::Instance().GetBoardskinTemplate()) {
    rows.push_back({row.ImgName, row.IsDefault == 1, row.IsRaffleReward != 0, row.EffName});
  }
  return {
      {Contains::CurBoardImgName, Contains::PaidBoardImgName, Contains::ClickedBoardItems, GEvent::Update_Theme_Boards},
      std::move(rows)};
}

// Backs pass no effect name, so that field keeps the initial value that Row gives it.
ThemeShelf BackShelf() {
  std::vector<ThemeShelf::Row> rows;
  for (const CardbackskinTemplate& row : TemplateManager::Instance().GetCardbackskinTemplate()) {
    rows.push_back({row.ImgName, row.IsDefault == 1, row.IsRaffleReward != 0});
  }
  return {{Contains::CurCardImgName, Contains::PaidCardImgName, Contains::ClickedCardBackItems,
           GEvent::Update_Theme_CardBack},
          std::move(rows)};
}

}  // namespace

// Copies the rows of the template tables, so those must be loaded before the first use of the
// manager.
ThemeManager::ThemeManager() : boards_(BoardShelf()), backs_(BackShelf()) { InitCardFront(); }

Sprite ThemeManager::GetCurBoardImg() const {
  const Sprite sprite = GetBoardImg(GetCurBoardImgName());
  return sprite ? sprite : GetBoardImg(Contains::CurBoardImgName.fallback);
}

Sprite ThemeManager::GetCurCardBackImg() const {
  const Sprite sprite = GetCardImg(GetCurCardbackImgName());
  return sprite ? sprite : GetCardImg(Contains::CurCardImgName.fallback);
}

// A stored name that no row holds gives NO_EFFECT, the same answer as a board without an effect.
std::string ThemeManager::GetCurBgParticleName() const {
  const auto row = std::ranges::find(boards_.Rows(), GetCurBoardImgName(), &ThemeShelf::Row::ImgName);
  return row == boards_.Rows().end() ? std::string(ThemeShelf::NO_EFFECT) : row->EffName;
}

// Rebuilds the page from nothing. page_index_ has to be set first, because AddShelfToPage reads it
// to tag the cells and to choose their pictures. Skins keep the order of fronts_, while shelves
// are sorted again each time.
void ThemeManager::SetPage(ThemePage index) {
  page_index_ = index;
  page_.clear();
  switch (index) {
    case ThemePage::Boards:
      return AddShelfToPage(boards_);
    case ThemePage::Backs:
      return AddShelfToPage(backs_);
    case ThemePage::Fronts:
      for (const CardfrontskinTemplate& row : fronts_) page_.push_back(GetCardFrontSkin(row));
  }
}

// Sorting comes before the loop because a cell's position becomes its id. The page must have been
// cleared by the caller, as this only appends.
void ThemeManager::AddShelfToPage(ThemeShelf& shelf) {
  shelf.Sort();
  for (const ThemeShelf::Row& row : shelf.Rows()) {
    ThemeData cell;
    // The count before the cell is added is its own position: the first cell gets 0, the next 1.
    cell.id = GetShowItemCount();
    cell.CurItemIndex = page_index_;
    cell.ImgContent = page_index_ == ThemePage::Boards ? GetBoardThumbnailImg(row.ImgName) : GetCardImg(row.ImgName);
    cell.IsChoose = row.ImgName == shelf.Current();
    cell.IsGot = shelf.IsOwned(row);
    cell.SkinName = row.ImgName;
    cell.IsLive = row.EffName != ThemeShelf::NO_EFFECT;
    cell.IsRaffleReward = row.IsRaffleReward;
    // IsOwned also accepts default rows, so they are ruled out here; otherwise a theme the player
    // never had to gain would be shown as new.
    cell.IsNew = cell.IsGot && !row.IsDefault && !shelf.IsSeen(row.ImgName);
    page_.push_back(std::move(cell));
  }
}

std::optional<ThemeData> ThemeManager::GetShowItemDataByShowIndex(int index) const {
  if (index < 0 || index >= GetShowItemCount()) return std::nullopt;
  return page_[index];
}

// An id that isn't found gives the distance to the end, which equals the item count, and the range
// check in GetShowItemDataByShowIndex turns that into nullopt. With 8 cells, a miss asks for index
// 8.
std::optional<ThemeData> ThemeManager::GetShowItemDataById(int id) const {
  return GetShowItemDataByShowIndex(static_cast<int>(std::ranges::find(page_, id, &ThemeData::id) - page_.begin()));
}

// The page is rebuilt before the event goes out, so that listeners who query it see the new
// ownership. The page being shown stays the same.
bool ThemeManager::AnnounceGrant() {
  SetPage(page_index_);
  Events().Send(GEvent::Theme_Update_Info);
  return true;
}

// Looks up the sprite under a lower-case name within an asset that has "_png" added: "BG_05"
// becomes sprite "bg_05" in "bg_05_png".
Sprite ThemeManager::GetBoardImg(std::string_view name) const {
  const std::string asset = ToLowerAscii(name);
  return Resources().FindSprite(asset + "_png", asset);
}

Sprite ThemeManager::GetBoardThumbnailImg(std::string_view name) const {
  return Resources().FindSprite("themebagthumbnail", ToLowerAscii(name));
}

Sprite ThemeManager::GetCardImg(std::string_view name) const { return Resources().FindSprite(ToLowerAscii(name)); }

void ThemeManager::CleanRes() const { Resources().UnloadUnused(); }

void ThemeManager::SetAllThemeSkinClicked() const {
  SetAllBoardClicked();
  SetAllFrontSkinClicked();
  SetAllBackClicked();
}

void ThemeManager::ShowChangeSuccessToast() const {
  ToastSystem::Instance().ShowToast(Localize(GLanguageKey::TOAST_CHANGED_THEME_SUCCESSFULLY));
}

// Passes the counts straight to the shelves; card fronts are not touched.
void ThemeManager::CheckLocalSkinData(int boardCount, int cardBackCount) const {
  boards_.ResetTo(boardCount);
  backs_.ResetTo(cardBackCount);
}

}  // namespace solitaire
