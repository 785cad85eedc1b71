// A page of the ad plug-in that covers the game and takes its keys, as a native screen would.
#pragma once

#include <string_view>

#include "engine/scene/Widgets.h"

namespace solitaire::platform {

class AdOverlay final : public Component {
 public:
  // Its "BtnClose", a "BtnContinue" and the back key close it, whatever the time scale. `on_closed` runs once.
  static AdOverlay& Open(std::string_view template_name, Action on_closed = {});
  AdOverlay(const Node& node, Action on_closed);

  void Close();

 private:
  Action on_closed_;
};

}  // namespace solitaire::platform
