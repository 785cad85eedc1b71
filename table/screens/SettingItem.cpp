/*
 * Fills a settings row with localized text and, where the node is flagged isToggle, lets a click
 * on the row invert its switch.
 */
#include "table/screens/SettingItem.h"

namespace solitaire {

SettingItem::SettingItem(const Node& node) : Component(node) {
  // The whole row works the switch.
  if (node.GetBool("isToggle")) btn.OnClick(*this, [this] { ImgSwitch.SetIsOn(!ImgSwitch.IsOn()); });
}

void SettingItem::SetContentKey(std::string_view titleKey, std::string_view desKey) const {
  UIExtension::LocalizationText(TextSettingItemTitle, titleKey);
  if (!desKey.empty()) UIExtension::LocalizationText(TextDes, desKey);
}

}  // namespace solitaire
