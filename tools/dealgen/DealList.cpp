#include "tools/dealgen/DealList.h"

#include <sstream>
#include <stdexcept>

#include "game/rules/Scoring.h"
#include "tools/dealgen/SplitMix.h"

namespace solitaire::dealgen {
namespace {

constexpr int SECONDS_PER_MOVE = 2;  // the pace of a practised player
constexpr char COMMENT = '#';

}  // namespace

CardList DealFromSeed(uint32_t seed) {
  CardList deal = SortedDeck();
  SplitMix random(seed);
  for (size_t left = deal.size(); left > 1; --left) std::swap(deal[left - 1], deal[random.Next() % left]);
  return deal;
}

LevelData ToLevelData(const ListedDeal& deal) {
  const int seconds = deal.win.moves * SECONDS_PER_MOVE;
  const int timePenalty = seconds / Scoring::SECONDS_PER_TIME_PENALTY * GConstDefine::NEW_SCORE_OUT_TIME;
  return {.id = deal.id,
          .deck = FormatDeal(DealFromSeed(deal.seed)),
          .is3Card = ListedDrawCount(deal.id) == DRAW_THREE,
          .time = static_cast<double>(seconds),
          .m_step = deal.win.moves,
          .m_score = Scoring::ForWin(Scoring::AddStandard(deal.win.score, timePenalty), seconds),
          .isWin = true};
}

std::vector<ListedDeal> ReadDealList(std::istream& in) {
  std::vector<ListedDeal> deals;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(COMMENT)) continue;
    ListedDeal deal{.id = GConstDefine::FIRST_DEAL_ID + static_cast<int>(deals.size())};
    if (!(std::istringstream(line) >> deal.seed >> deal.win.moves >> deal.win.score)) {
      throw std::runtime_error("the line of deal " + std::to_string(deal.id) + " is not \"seed moves score\": " + line);
    }
    deals.push_back(deal);
  }
  return deals;
}

void WriteDealList(const std::vector<ListedDeal>& deals, std::ostream& out) {
  out << COMMENT << " Made by `dealgen make`. One line for each deal id from " << GConstDefine::FIRST_DEAL_ID
      << " up: seed, moves and score of a win.\n";
  for (const ListedDeal& deal : deals) out << deal.seed << ' ' << deal.win.moves << ' ' << deal.win.score << '\n';
}

}  // namespace solitaire::dealgen
