// A row of the settings screen: one that opens something, or one with a switch.
#pragma once

#include "engine/scene/Widgets.h"
#include "foundation/l10n/LanguageManager.h"

namespace solitaire {

class SettingItem final : public Component {
 public:
  explicit SettingItem(const Node& node);

  // Without a second key, the second line stays as it is.
  void SetContentKey(std::string_view titleKey, std::string_view desKey = {}) const;

  Button btn{node()};
  Toggle& ImgSwitch = Attach<Toggle>("ImgSwitch");
  Node NewBadge = Find("NewBadge");

 private:
  Text TextSettingItemTitle = Find<Text>("Title");
  Text TextDes = Find<Text>("Detail");
};

}  // namespace solitaire
