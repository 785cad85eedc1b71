/*
 * Lists titles from a table in ascending level order, turned round for display. OnOpen finds where
 * the reached titles end and hands that position to the cells, which grey the badge and hide the
 * name of a title beyond it.
 */
#include "progression/levels/PanelPopLevelTitle.h"

#include <algorithm>

#include "progression/levels/LevelBadge.h"

namespace solitaire {
namespace {

class LevelTitleItem final : public CellReusing {
 public:
  // `top` is the title in the first row; `next` is the first that is not reached.
  LevelTitleItem(const Node& node, int top, int next) : CellReusing(node), top_(top), next_(next) {}

  void ScrollCellIndex(int index) override {
    const int position = top_ - index;
    const bool is_reached = position < next_;
    const LevelTitleItemData& title = LevelUpManager::Instance().GetLevelTitleItemDatas().at(position);
    // Shading alternates by distance from the first unreached title, so that row is shaded and the
    // newest reached one is not.
    ImgPartGray.SetActive((next_ - position) % 2 == 0);
    ImgBadge.SetSprite(LevelUpManager::GetLevelTitleSpriteByLevelIndex(title.TitleIndex));
    ImgBadge.SetGrey(!is_reached);
    TextLevelTitle.SetText(is_reached ? title.TitleName : LevelUpManager::UNKNOWN_TITLE);
    TextLevelIndex.SetText(LevelText(title.TitleIndex));
  }

 private:
  Node ImgPartGray = Find("ImgPartGray");
  Image ImgBadge = Find<Image>("ImgBadge");
  Text TextLevelTitle = Find<Text>("TextLevelTitle");
  Text TextLevelIndex = Find<Text>("TextLevelIndex");
  int top_;
  int next_;
};

}  // namespace

void PanelPopLevelTitle::OnOpen() {
  const LevelUpManager& levels = LevelUpManager::Instance();
  const std::vector<LevelTitleItemData>& titles = levels.GetLevelTitleItemDatas();
  // If titles begin at levels 1, 5 and 10, a player at level 7 gets next = 2 and top = 2: three
  // rows, the first unreached. At level 12, next is 3 and top is 2, so all three are reached.
  const auto unreached = std::ranges::upper_bound(titles, levels.CurLevelId, {}, &LevelTitleItemData::TitleIndex);
  const int next = static_cast<int>(unreached - titles.begin());
  const int top = unreached == titles.end() ? next - 1 : next;
  // Cells keep the top and next they were built with, so those of an earlier opening would show
  // outdated rows.
  List.ClearCells();
  List.Fill<LevelTitleItem>("LevelTitleItem", top + 1, top, next);
}

void PanelPopLevelTitle::OnLanguageChange() {
  UIExtension::LocalizationText(TextTitle, GLanguageKey::LEVEL_NAME_DETAIL_TITLE);
}

}  // namespace solitaire
