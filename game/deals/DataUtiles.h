// The source of prepared deals: the guide deal and the rows of the deal database.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Singleton.h"
#include "game/deals/DealDatabase.h"

namespace solitaire {

class DataUtiles final : public Singleton<DataUtiles> {
 public:
  DataUtiles();

  // Puts the player's copy of the database in place, so that the first deal does not have to.
  void Init();

  // The deal with that id; for ANY_DEAL_ID, a random winnable deal listed for drawing `cardsNum` cards.
  //
  // The answer always holds 52 different cards. An id that has no row gives the previous deal again. When the database
  // fails, the error is logged and a shuffled deck stands in; it has the id 0, by which it can be replayed.
  const LevelData& GetSourceCards(int cardsNum, int matchid, bool isVegas = false);

  // ParseDeal, with a line in the log.
  static std::optional<CardList> PraseCardSource(std::string_view text);

 private:
  void LoadRow(const std::string& query, std::uint64_t seed = 0);

  DealDatabase database_;
  LevelData cards_;
  bool isStandIn_ = false;
};

}  // namespace solitaire
