// The card table, on the template Table.qml. It puts the pile controllers, the drag layer and the hint layer in place;
// each is then reached through its Instance().
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "table/piles/CardPile.h"

namespace solitaire {

class Table final : public Component, public SceneSingleton<Table> {
 public:
  explicit Table(const Node& node);
  ~Table() override;

  // `pos` names one of the thirteen piles.
  static CardPile& Pile(GamePos pos);
  // Takes a card or a run out of its pile, which closes up. The nodes stay where they are.
  static void TakeOff(const CardViews& run);

  // Arranges the piles for that hand, sets the controller's move distances, lays all cards out again and ends any hint.
  void UpdatePortrait(bool isRightHand);
  bool IsRightHanded() const { return node().GetBool("rightHanded"); }

 private:
  static void UpdataCardMoveDistance(bool isRightHand);
  static void ResortCards();
};

}  // namespace solitaire
