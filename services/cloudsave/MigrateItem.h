// The summary of one save, on the template of the same name.
#pragma once

#include "engine/scene/Widgets.h"
#include "services/cloudsave/MigrateItemData.h"

namespace solitaire {

class MigrateItem final : public Component {
 public:
  using Component::Component;

  void SetData(const MigrateItemData& data) const;
  void OnLangeChange() const;
};

}  // namespace solitaire
