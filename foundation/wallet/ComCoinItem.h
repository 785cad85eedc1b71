// The coin badge of a pop-up, on a ComCoinItem of the kit. It follows the balance by itself and, unless its template
// says otherwise, opens the coin shop when tapped.
#pragma once

#include "engine/scene/Widgets.h"

namespace solitaire {

class ComCoinItem final : public Component {
 public:
  explicit ComCoinItem(const Node& node);

 private:
  void ShowBalance();

  Text _txtCoin = Find<Text>("TextCoin");
};

}  // namespace solitaire
