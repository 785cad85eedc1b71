// One pile on the table: its cards, bottom first, and the anchor that they lie on.
// It shows a pile of the board record, which plays every move first.
#pragma once

#include "engine/scene/Node.h"
#include "table/cards/CardViews.h"

namespace solitaire {

class CardPile {
 public:
  CardPile(GamePos pos, Node anchor) : pos_(pos), anchor_(std::move(anchor)) {}

  GamePos Pos() const { return pos_; }
  const Node& Anchor() const { return anchor_; }
  const CardViews& Cards() const { return cards_; }
  bool IsEmpty() const { return cards_.empty(); }
  // Null when the pile is empty.
  CardBehaviour* Top() const { return IsEmpty() ? nullptr : cards_.back(); }
  CardBehaviour* FaceUpTop() const;
  // The card and those that lie on it.
  CardViews RunFrom(const CardBehaviour& card) const;
  // Where one more card would lie: a step down in a column, on the anchor elsewhere.
  Vec2 NextPosition() const;

  // These change the list and leave the nodes where they are.
  void Add(CardBehaviour& card);
  void Remove(const CardBehaviour& card);
  void Clear() { cards_.clear(); }

  // Sets one of its cards down at its resting place, in the right drawing order.
  void Seat(CardBehaviour& card) const;

 private:
  GamePos pos_;
  Node anchor_;
  CardViews cards_;
};

}  // namespace solitaire
