/*
 * Expands a seed and a few counts of moves into a full deal with its score, and reads and writes
 * the text list that holds them. Reading takes a deal's id from its place in the list and has
 * WinScore work out the standard score. ToLevelData later shuffles the cards again from the seed
 * and turns the moves into a time and a final score.
 */
#include "tools/dealgen/DealList.h"

#include <sstream>
#include <stdexcept>

#include "rules/Scoring.h"
#include "tools/dealgen/SplitMix.h"

namespace solitaire::dealgen {
namespace {

constexpr int SECONDS_PER_MOVE = 2;  // the pace of a practised player
constexpr char COMMENT = '#';
constexpr int FACE_DOWN_CARDS = 21;  // dealt under the tops of the columns

using enum GamePos;

// WinScore counts no other kinds of move.
static_assert(Scoring::ForMove(TableA, TableB).standard == 0 && Scoring::ForMove(StockA, WasteA).standard == 0 &&
              Scoring::ForMove(WasteA, StockA).standard == 0);

}  // namespace

CardList DealFromSeed(uint32_t seed) {
  CardList deal = SortedDeck();
  SplitMix random(seed);
  // Each pass settles one place from the back: the first swaps the last card with any card, itself
  // included, and the last pass chooses between the two in front. The order of the draws is part
  // of the result.
  for (size_t left = deal.size(); left > 1; --left) std::swap(deal[left - 1], deal[random.Next() % left]);
  return deal;
}

int WinScore(const Tally& counts) {
  const auto price = [](GamePos source, GamePos target) { return Scoring::ForMove(source, target).standard; };
  // Each card goes up once, and once more for each time it was taken down. With 52 cards and 2
  // taken down, 54 moves go up; if 10 come from the waste, the columns supply 44.
  const int ontoFoundations = GConstDefine::MAX_CARDS_NUM + counts.foundationToColumn;
  const int columnToFoundation = ontoFoundations - counts.wasteToFoundation;
  // A move between columns is worth 0 by itself, so this is the price of the flip alone.
  return FACE_DOWN_CARDS * Scoring::ForMove(MovePath{.source = TableA, .target = TableB, .flipCard = FLIP}).standard +
         counts.wasteToColumn * price(WasteA, TableA) + counts.wasteToFoundation * price(WasteA, FoundA) +
         counts.foundationToColumn * price(FoundA, TableA) + columnToFoundation * price(TableA, FoundA);
}

LevelData ToLevelData(const ListedDeal& deal) {
  const int seconds = deal.win.moves * SECONDS_PER_MOVE;
  // The whole-number division comes first, so a period that has only begun does not count.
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
    // Comment lines use up no id: the third deal read gets FIRST_DEAL_ID + 2.
    ListedDeal deal{.id = GConstDefine::FIRST_DEAL_ID + static_cast<int>(deals.size())};
    Tally& win = deal.win;
    if (!(std::istringstream(line) >> deal.seed >> win.moves >> win.wasteToColumn >> win.wasteToFoundation >>
          win.foundationToColumn)) {
      throw std::runtime_error("the line of deal " + std::to_string(deal.id) +
                               " is not \"seed moves wasteToColumn wasteToFoundation foundationToColumn\": " + line);
    }
    win.score = WinScore(win);
    deals.push_back(deal);
  }
  return deals;
}

void WriteDealList(const std::vector<ListedDeal>& deals, std::ostream& out) {
  out << COMMENT << " Made by `dealgen make`. One line for each deal id from " << GConstDefine::FIRST_DEAL_ID
      << " up: seed, then the moves of a win, of them from the waste to a column, from the waste to a foundation and"
         " from a foundation to a column.\n";
  // No id is written, so the deals must come in order of id from FIRST_DEAL_ID without a gap.
  for (const ListedDeal& deal : deals) {
    const Tally& win = deal.win;
    out << deal.seed << ' ' << win.moves << ' ' << win.wasteToColumn << ' ' << win.wasteToFoundation << ' '
        << win.foundationToColumn << '\n';
  }
}

}  // namespace solitaire::dealgen
