// One option of the score-mode screen: its name, its explanation and a mark when it is the chosen one.
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class ChangeScoreModeItem final : public Component {
 public:
  using Component::Component;

  void SetData(std::string_view name, std::string_view explanation) const {
    TxtLable.SetText(name);
    TxtDes.SetText(explanation);
  }
  void SetSelectState(bool selected) const { node().Set("checked", selected); }
  Button GetButton() const { return Find<Button>("BtnSelect"); }

 private:
  Text TxtLable = Find<Text>("TxtLable");
  Text TxtDes = Find<Text>("TxtDes");
};

}  // namespace solitaire
