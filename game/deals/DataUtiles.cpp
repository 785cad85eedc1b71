/*
 * Holds one current deal in cards_ and refills it from the guide text, a database row or a
 * shuffle. GetSourceCards returns a reference to that member, so the next call may change what an
 * earlier caller still refers to. LoadRow reports trouble by throwing, and GetSourceCards turns
 * that into a shuffled deck.
 */
#include "game/deals/DataUtiles.h"

#include <limits>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/scene/ResourceKit.h"
#include "engine/storage/Files.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire {
namespace {

constexpr std::string_view LOG_TAG = "DataUtiles";
constexpr std::string_view DATABASE_NAME = "Data/games_v1";

}  // namespace

DataUtiles::DataUtiles() : database_(Resources().PathOf(DATABASE_NAME), PersistentDataPath() / DATABASE_NAME) {}

void DataUtiles::Init() {
  try {
    database_.Install();
  } catch (const std::runtime_error& error) {
    // A broken installation would otherwise deal nothing but shuffled decks, and nobody would know why.
    const std::filesystem::path packed = Resources().PathOf(DATABASE_NAME);
    // Tested before readability, since a missing file would also count as unreadable.
    if (!std::filesystem::exists(packed)) throw std::runtime_error(packed.string() + ": the asset is missing");
    if (!database_.IsPackedReadable()) throw std::runtime_error(packed.string() + ": the asset is damaged");
    // The packed file is fine here, so the game goes on, and GetSourceCards tries the database
    // again at each deal it looks up.
    RuvoLog::StaticLogError(LOG_TAG, "The deal database cannot be opened: {0}", error.what());
  }
}

const LevelData& DataUtiles::GetSourceCards(int cardsNum, int matchid, bool isVegas) {
  if (matchid == GUIDE_DEAL_ID) {
    if (!isStandIn_) cards_ = {.deck = std::string(GUIDE_DEAL)};
    return cards_;
  }

  try {
    if (matchid == ANY_DEAL_ID) {
      // The seed decides which row the query's RANDOM() picks.
      LoadRow(DealDatabase::QueryAtRandom(cardsNum, isVegas), Rng().Range(0, std::numeric_limits<int>::max()));
    } else {
      LoadRow(DealDatabase::QueryById(matchid));
    }
  } catch (const std::runtime_error& error) {
    RuvoLog::StaticLogError(LOG_TAG, "Dealing a shuffled deck in place of deal {0}: {1}", matchid, error.what());
    CardList deck = SortedDeck();
    Rng().Shuffle(deck);
    cards_ = {.deck = FormatDeal(deck)};
    isStandIn_ = true;
  }
  return cards_;
}

void DataUtiles::LoadRow(const std::string& query, std::uint64_t seed) {
  Log::Warning(query);
  if (std::optional<LevelData> row = database_.Fetch(query, seed)) {
    // Checked before cards_ is touched; the throw makes the caller shuffle a deck instead.
    if (!ParseDeal(row->deck)) throw std::runtime_error("its row is not 52 different cards");
    cards_ = std::move(*row);
    isStandIn_ = false;
  } else if (cards_.deck.empty()) {
    // Without a row, cards_ and isStandIn_ stay as they are and the previous deal is repeated.
    // Only when nothing has been dealt yet is that an error.
    throw std::runtime_error("there is no such deal");
  }
}

std::optional<CardList> DataUtiles::PraseCardSource(std::string_view text) {
  RuvoLog::StaticLog(LOG_TAG, "CardSourceStr:{0}", text);
  return ParseDeal(text);
}

}  // namespace solitaire
