// A row of the statistics of one draw mode: what is counted, and its value.
#pragma once

#include "engine/scene/Widgets.h"
#include "foundation/l10n/LanguageManager.h"

namespace solitaire {

class StatistiicsItem final : public Component {
 public:
  using Component::Component;

  void SetContentByKey(std::string_view titleKey, std::string_view desKey) const {
    UIExtension::LocalizationText(TextItemTitle, titleKey);
    if (!desKey.empty()) UIExtension::LocalizationText(TextItemDes, desKey);
  }

  Text TextItemFiled = Find<Text>("TextItemFiled");

 private:
  Text TextItemTitle = Find<Text>("Title");
  Text TextItemDes = Find<Text>("Detail");
};

}  // namespace solitaire
