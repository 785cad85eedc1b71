/*
 * Copies a card record into its images. Only the rank takes the record's colour; the other
 * pictures keep their own tint.
 */
#include "progression/themes/CardFrontItem.h"

namespace solitaire {

void CardFrontItem::RefreshCardUI(const CardBaseData& record) const {
  ImgCardBg.SetSprite(record.SpriteCardBg);
  ImgCardValue.SetSprite(record.SpriteCardValue);
  ImgCardValue.SetTint(record.ColorCardValue);
  ImgCardType.SetSprite(record.SpriteCardType);
  ImgCardDown.SetSprite(record.SpriteCardDown);
  ImgHighLight.SetActive(record.IsNeedHighLight);
}

}  // namespace solitaire
