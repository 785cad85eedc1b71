// The cells of the achievements screen: an award, a row of them, and a year of rows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Widgets.h"
#include "progression/daily/AwardItemData.h"

namespace solitaire {

class AwardItem final : public Component {
 public:
  using Data = AwardItemData;
  using Component::Component;

  void SetData(const Data& data) const;
};

class AwardSectionItem final : public Component {
 public:
  using Component::Component;

  // Appends to `parent` as many rows as the awards fill.
  static void AddRows(const Node& parent, const std::vector<AwardItem::Data>& awards);
  void SetData(const std::vector<AwardItem::Data>& list) const;
};

class TrophyItem final : public Component {
 public:
  using Component::Component;

  void SetData(const std::string& title, const std::vector<AwardItem::Data>& list) const;
};

}  // namespace solitaire
