/*
 * Turns a RewardItem into a picture and a caption. RefreshUI picks one of two views, the composed
 * card face or a single image, and passes sprite, size and card flag through ShowPicture.
 * CaptionOf is static and touches no node, so its text appears only when a caller hands it to
 * RefreshUI.
 */
#include "progression/rewards/RewardThemeItem.h"

#include "engine/scene/ResourceKit.h"
#include "foundation/l10n/LanguageManager.h"
#include "progression/themes/ThemeManager.h"

namespace solitaire {
namespace {

constexpr Vec2 CARD_SIZE = {155, 222};
constexpr Vec2 WHOLE_SKIN_SIZE = {300, 240};

}  // namespace

void RewardThemeItem::RefreshUI(const RewardItem& item, std::string_view des) const {
  const ThemeManager& themes = ThemeManager::Instance();
  // A CardFront whose parameter does not parse as a SkinCard gets no face and falls through the
  // branches below to the gift picture.
  const auto card = item.ItemType == ItemType::CardFront ? SkinCard::FromParam(item.ItemParam) : std::nullopt;
  Face.node().SetActive(card.has_value());
  ImageSkin.SetActive(!card);
  if (card) {
    Face.RefreshCardUI(*themes.GetSpecificCardBaseData(card->skin_id, card->card_uid));
    // ImageSkin is hidden by now, but the call still clears the sprite of an earlier item and sets
    // isCard on the node.
    ShowPicture({}, CARD_SIZE, true);
  } else if (item.ItemType == ItemType::BG) {
    ShowPicture(themes.GetBoardThumbnailImg(item.ItemParam), CARD_SIZE, true);
  } else if (item.ItemType == ItemType::CardBack) {
    ShowPicture(themes.GetCardImg(item.ItemParam), CARD_SIZE, true);
  } else if (item.ItemType == ItemType::CardFrontComplete) {
    ShowPicture(themes.GetFrontCompleteImg(item.Number()), WHOLE_SKIN_SIZE, false);
  } else {
    ShowPicture(Resources().LoadSprite(item.ItemType == ItemType::Hint ? "img_hint" : "img_gift"), CARD_SIZE, false);
  }
  if (!des.empty()) TextDes.SetText(des);
}

void RewardThemeItem::ShowPicture(const Sprite& sprite, Vec2 size, bool is_card) const {
  ImageSkin.SetSprite(sprite);
  ImageSkin.SetSize(size);
  node().Set("isCard", is_card);
}

std::string RewardThemeItem::CaptionOf(const RewardItem& item) {
  // Counted items keep their count as text, so a parameter of "5" gives "+ 5".
  if (item.IsConsumable()) return "+ " + item.ItemParam;
  const ThemeManager& themes = ThemeManager::Instance();
  const bool is_picture = item.ItemType == ItemType::BG || item.ItemType == ItemType::CardBack;
  const std::optional<SkinCard> card = SkinCard::FromParam(item.ItemParam);
  const std::string key = is_picture                             ? ThemeManager::GetThemeNameKey(item.ItemParam)
                          : item.ItemType == ItemType::CardFront ? (card ? themes.GetFrontNameKey(card->skin_id) : "")
                          : item.ItemType == ItemType::CardFrontComplete ? themes.GetFrontNameKey(item.Number())
                                                                         : "";
  // A result equal to the key counts as a missing translation, so the raw key is not shown as a
  // name.
  if (const std::string name = key.empty() ? key : Localize(key); !name.empty() && name != key) return name;
  // Nothing by that name: the kind's.
  if (item.ItemType == ItemType::BG) return Localize(GLanguageKey::REWARD_TYPE_NAME_BACKGROUND);
  if (item.ItemType == ItemType::CardBack) return Localize(GLanguageKey::REWARD_TYPE_NAME_CARD_BACK);
  // Single cards and whole fronts without a name end here, as does any other kind not caught
  // above.
  return Localize(GLanguageKey::REWARD_TYPE_NAME_CARD_FRONT);
}

}  // namespace solitaire
