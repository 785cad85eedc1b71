// A deal is the 52 plain card codes in dealing order. As text, the "deal string", they are joined by ";".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rules/GameUtils.h"

namespace solitaire {

namespace GConstDefine {

// The deal database holds every id from the first to the last.
inline constexpr int FIRST_DEAL_ID = 500001;
inline constexpr int LAST_DEAL_ID = 579940;

// The deals a new player gets after the guide deal, in order.
inline constexpr std::array NewPlayerGameDataLevel{533902, 531402, 515810, 576770, 517102,
                                                   568994, 507882, 530610, 567718};

}  // namespace GConstDefine

// The two deal ids that are not rows of the deal database.
inline constexpr int GUIDE_DEAL_ID = 0;  // also the id of every shuffled deal
inline constexpr int ANY_DEAL_ID = -1;

// The deal of the very first game.
inline constexpr std::string_view GUIDE_DEAL =
    "134;22;12;91;33;42;94;24;122;32;111;131;132;62;103;84;92;41;82;23;123;61;31;93;102;112;52;113;"
    "51;81;72;34;121;114;53;54;63;44;101;71;74;11;124;13;83;133;14;64;43;73;104;21";

// A deal as the database describes it.
struct LevelData {
  int id = GUIDE_DEAL_ID;
  std::string deck;  // the deal string
  bool is3Card = false;
  bool isVegas = false;
  double time = 0;  // seconds, moves and score of a known win
  int m_step = 0;
  int m_score = 0;
  bool isWin = false;
};

// The 52 cards suit by suit, each from its ace to its king.
CardList SortedDeck();

// Nothing unless the text names each of the 52 cards exactly once.
std::optional<CardList> ParseDeal(std::string_view text);

std::string FormatDeal(CardSpan deal);

}  // namespace solitaire
