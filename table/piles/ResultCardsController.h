// The four foundations, by index from the left, and the chain: shortly after a card has landed on one, the next card
// that continues a foundation plays itself as if it had been tapped.
#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "table/piles/CardPile.h"

namespace solitaire {

class ResultCardsController final : public Component, public SceneSingleton<ResultCardsController> {
 public:
  // Between a card's landing and the next card's start.
  static constexpr double CHAIN_PAUSE_SECONDS = 0.1;

  explicit ResultCardsController(const Node& node);

  void InitData();
  void SortCards() const;

  CardPile& Foundation(int index) { return foundations_.at(index); }
  const CardViews& GetAllCardsInHolder(int index) const { return foundations_.at(index).Cards(); }
  const Node& GetHolderCardsTransform(int index) const { return foundations_.at(index).Anchor(); }
  // An index out of range is logged and answers the origin.
  Vec2 GetHolderPos(int index) const;
  int CardCount() const;

  // Continues the chain after a moment.
  void OnCardLanded();
  bool IsChainPending() const { return chain_.IsActive(); }
  // Whether the chain is about to play another card.
  bool IsChainCollecting() const;

 private:
  void OnNewCardToResultHolder();

  std::vector<CardPile> foundations_;
  Job chain_;
};

}  // namespace solitaire
