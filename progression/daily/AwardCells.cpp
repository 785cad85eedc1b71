/*
 * Fills the achievements screen from the top down: a trophy cell sets its title and creates rows
 * under itself, each row creates its award cells, and each award cell shows one picture and title.
 * The cells keep no copy of the data.
 */
#include "progression/daily/AwardCells.h"

#include "engine/scene/ResourceKit.h"
#include "foundation/util/Util.h"

namespace solitaire {
namespace {

// Seven awards thus take three rows, the last with a single award.
constexpr std::size_t AWARDS_PER_ROW = 3;

}  // namespace

void AwardItem::SetData(const Data& data) const {
  const auto ImgAward = Find<Image>("ImgAward");
  ImgAward.SetSprite(data.iconSprite);
  ImgAward.SetGrey(data.isGrey);
  Find<Text>("TxtTitle").SetText(data.title);
}

void AwardSectionItem::AddRows(const Node& parent, const std::vector<AwardItem::Data>& awards) {
  for (const auto& row : Utilities::Split(awards, AWARDS_PER_ROW)) {
    Resources().Instantiate("awardsectionitem", parent).Add<AwardSectionItem>().SetData(row);
  }
}

void AwardSectionItem::SetData(const std::vector<AwardItem::Data>& list) const {
  const Node ObjAwardItemBg = Find("ObjAwardItemBg");
  // Adds to the cells already there and clears none, so a row is meant to be filled once.
  for (const auto& award : list) Resources().Instantiate("awarditem", ObjAwardItemBg).Add<AwardItem>().SetData(award);
}

void TrophyItem::SetData(const std::string& title, const std::vector<AwardItem::Data>& list) const {
  Find<Text>("TxtTitle").SetText(title);
  AwardSectionItem::AddRows(Find("ObjAwardSectionItemBg"), list);
}

}  // namespace solitaire
