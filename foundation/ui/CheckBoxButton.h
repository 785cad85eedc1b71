// A two-state button, on a CheckBox or Switch of the kit, that tells one listener of each click.
#pragma once

#include <functional>

#include "engine/scene/Widgets.h"

namespace solitaire {

class CheckBoxButton final : public Component {
 public:
  using Component::Component;

  // Replaces the listener.
  void SetChkBoxButtonStatusChangeListener(std::function<void(bool isSelected)> listener) {
    toggle_.ValueChanged.Disconnect(*this);
    toggle_.ValueChanged.Connect(*this, std::move(listener));
  }
  // Does not tell the listener.
  void SetStatus(bool isSelected) const { toggle_.SetIsOnWithoutNotify(isSelected); }
  bool GetStatus() const { return toggle_.IsOn(); }

 private:
  Toggle toggle_{node()};
};

}  // namespace solitaire
