// The coin counter of the reward pop-up. Coins burst from a point, fly into it one after another and count it up.
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class CommonCoin final : public Component {
 public:
  explicit CommonCoin(const Node& node);

  // Returns at once; the coins are credited when the last one lands.
  void FlyCoinAni(int Coins, const Node& startTransform);
  const Text& GetCoinTxt() const { return TextCoin; }

 private:
  // Puts the coin near `start` and answers its flight.
  Tween Launch(const Node& coin, int index, Vec2 start) const;

  Text TextCoin = Find<Text>("TextCoin");
  Node PosAdd = Find("PosAdd");
  Node Flock = Find("Flock");  // the parent of the coins in the air
  int _totalCount = static_cast<int>(node().GetNumber("totalCount"));
};

}  // namespace solitaire
