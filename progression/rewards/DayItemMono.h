// One day of the daily gift.
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class DayItemMono final : public Component {
 public:
  // A day to come, a day past, today, and today once it is claimed.
  enum class State { NotArrive, Received, Receiving, ReceivingEnd };

  using Component::Component;

  void SetValue(int amount, std::string_view labelKey) const;
  void SetState(State state) const;
  // Stamps the check mark.
  void PlayAni() const;

 private:
  Node BGNormal = Find("BGNormal");
  Node BGSelect = Find("BGSelect");
  Node Mask = Find("Mask");  // holds the moving light
  Node HasReceivedMask = Find("HasReceivedMask");
  Node CheckSymbol = Find("CheckSymbol");
  Text Describe = Find<Text>("Describe");
  Text RewardCount = Find<Text>("RewardCount");
};

}  // namespace solitaire
