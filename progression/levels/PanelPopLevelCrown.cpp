/*
 * Fills a scrolling list with one cell per level, newest first, each cell looking up its own level
 * when it is bound to a row.
 */
#include "progression/levels/PanelPopLevelCrown.h"

#include "progression/levels/LevelUpManager.h"

namespace solitaire {
namespace {

class LevelTitleImgItem final : public CellReusing {
 public:
  using CellReusing::CellReusing;

  // At level 7, row 0 shows level 7 and row 6 shows level 1.
  void ScrollCellIndex(int index) override {
    const int level = LevelUpManager::Instance().GetLevelIdByReverseOrder(index);
    TextLevelTitle.SetText(Localize(GLanguageKey::LEVEL_IMAGE_DETAIL_ITEM_TITLE) + std::to_string(level));
    ImageLevelTitle.SetSprite(LevelUpManager::GetLevelTitleSpriteByLevelIndex(level));
    TextLevelIndex.SetText(std::to_string(level));
    UIExtension::LocalizationText(TextLevel, GLanguageKey::COMMON_LEVEL);
    // Level 1 is the last row, so no line is drawn under it.
    ImageUnderLine.SetActive(level > 1);
  }

 private:
  Text TextLevelTitle = Find<Text>("TextLevelTitle");
  Image ImageLevelTitle = Find<Image>("ImageLevelTitle");
  Text TextLevelIndex = Find<Text>("TextLevelIndex");
  Text TextLevel = Find<Text>("TextLevel");
  Node ImageUnderLine = Find("ImageUnderLine");
};

}  // namespace

void PanelPopLevelCrown::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::COMMON_LEVEL);
  // The rows are filled again because cells fetch their localized text only when they are bound.
  BoardsScroll.Fill<LevelTitleImgItem>("LevelTitleImgItem", std::max(0, LevelUpManager::Instance().CurLevelId));
}

}  // namespace solitaire
