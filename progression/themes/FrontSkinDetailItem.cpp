/*
 * Shows one card of a skin's grid and offers it for purchase. ScrollCellIndex stores the card's
 * id, which the tap handler and IsForSale read later, so a reused cell acts on the card it shows
 * now.
 */
#include "progression/themes/FrontSkinDetailItem.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/util/Util.h"
#include "progression/themes/ThemeManager.h"
#include "progression/themes/ThemePurchase.h"

namespace solitaire {
namespace {

constexpr double LEVEL_LOCKED_ALPHA = 0.5;

}  // namespace

FrontSkinDetailItem::FrontSkinDetailItem(const Node& node, const FrontSkinDetail* detail)
    : CellReusing(node), detail_(*detail) {
  Button(node).OnClick(*this, [this] {
    if (!IsForSale()) return;
    SoundManager::PlaySound(GSoundKey::ButtonClick);
    ThemePurchase::BuyCard(detail_.skin.id, card_uid_);
  });
}

void FrontSkinDetailItem::ScrollCellIndex(int index) {
  const int suit = index % CardUID::SUIT_COUNT;
  const int rank = index / CardUID::SUIT_COUNT;
  // The grid counts by rank but the faces lie by suit: index 6 is suit 2, rank 1, and so face 2 *
  // 13 + 1 = 27.
  const CardBaseData& face = *detail_.faces.at(suit * CardUID::VALUE_COUNT + rank);
  card_uid_ = ThemeManager::GetCardFrontCardUID(face);
  Face.RefreshCardUI(face);
  node().SetAlpha(detail_.skin.IsGot || detail_.skin.Canbuy ? 1 : LEVEL_LOCKED_ALPHA);
  // IsForSale reads card_uid_, so the id must be set first.
  ObjLock.SetActive(IsForSale());
  TextUnLockPrice.SetText(std::to_string(ThemeManager::Instance().GetFrontPrice(detail_.skin.id)));
}

bool FrontSkinDetailItem::IsForSale() const {
  return detail_.skin.Canbuy && !Util::Has(detail_.skin.CollectingProgress, card_uid_);
}

}  // namespace solitaire
