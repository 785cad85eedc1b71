/*
 * Settles a new game in two steps: CheckGameLevel turns the request into an id, then ChooseCards
 * turns the id into cards. The order matters, because GetGameLevelId may set IsFinishedNewerGuide,
 * which ChooseCards reads to decide between a shuffle and the database.
 */
#include "game/deals/DealChoice.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/log/RuvoLog.h"
#include "foundation/prefs/Contains.h"
#include "game/deals/DataUtiles.h"
#include "game/flow/GStaticDefine.h"

namespace solitaire::DealChoice {
namespace {

constexpr std::string_view LOG_TAG = "GameID";

bool WantsShuffledDeck(int gameId, const GameSetup& setup) {
  // IsFinishedNewerGuide is already true when the last fixed deal is handed out, so the fixed ids
  // are ruled out by name as well; otherwise that deal would be shuffled.
  return Contains::Transient::Instance().IsFinishedNewerGuide && setup.pokerType == GEnum::PokerType::Random &&
         setup.gameType == GEnum::GameType::Normal &&
         std::ranges::count(GConstDefine::NewPlayerGameDataLevel, gameId) == 0;
}

ChosenDeal FromShuffledDeck(int gameId) {
  CardList& deck = GStaticDefine::Instance().RandomDeck;
  // The deck is shuffled in place in GStaticDefine, so a replay finds the last order there. The
  // flag is cleared below and covers one deal only.
  if (!Contains::Transient::Instance().IsTotalRandomReplay) Rng().Shuffle(deck);
  Contains::Transient::Instance().IsTotalRandomReplay = false;
  RuvoLog::StaticLog(LOG_TAG, "随机重玩，本关关卡id为: {0}", gameId);
  return {.cards = deck};
}

ChosenDeal FromDatabase(int gameId, GEnum::GameMode mode) {
  const int cardsNum = mode == GEnum::GameMode::Hard ? GConstDefine::MAX_FLIP_CARD_COUNT : 1;
  // The draw count matters only for ANY_DEAL_ID; any other id ignores it.
  const LevelData& record = DataUtiles::Instance().GetSourceCards(cardsNum, gameId);
  ChosenDeal deal{record, DataUtiles::PraseCardSource(record.deck).value()};
  RuvoLog::StaticLog(LOG_TAG, "数据库获取数据，本关关卡id为: {0}", gameId);
  return deal;
}

}  // namespace

int CheckGameLevel(int levelId, int currentId) {
  // The first game overrides whatever was asked for, even a named deal.
  if (!Contains::IsShowStartTutorial.Get()) {
    Contains::IsShowStartTutorial.Set(true);
    return GUIDE_DEAL_ID;
  }
  if (levelId == REPLAY) return currentId;
  return levelId == NEXT_DEAL ? GetGameLevelId() : levelId;
}

int GetGameLevelId() {
  std::vector<int> handedOut = Contains::CompleteNewPlayerLevelId.Get();
  std::vector<int> left(GConstDefine::NewPlayerGameDataLevel.begin(), GConstDefine::NewPlayerGameDataLevel.end());
  std::erase_if(left, [&](int id) { return std::ranges::count(handedOut, id) > 0; });

  // With one deal left, that deal is answered now and the phase counts as over. With none left,
  // the flag is set again.
  if (left.size() <= 1) Contains::Transient::Instance().IsFinishedNewerGuide = true;
  if (left.empty()) {
    RuvoLog::StaticLog(LOG_TAG, "所有固定关卡已经激活完毕，上方入口,关卡id为：-1");
    return ANY_DEAL_ID;
  }
  // The list's order is kept: with fixed ids 3, 5 and 9 and 3 handed out, this answers 5. It is
  // stored at once, so a deal left unfinished is not offered again.
  handedOut.push_back(left.front());
  Contains::CompleteNewPlayerLevelId.Set(handedOut);
  RuvoLog::StaticLog(LOG_TAG, "检查ID，ID返回：{0}", left.front());
  return left.front();
}

ChosenDeal ChooseCards(int gameId, const GameSetup& setup) {
  return WantsShuffledDeck(gameId, setup) ? FromShuffledDeck(gameId) : FromDatabase(gameId, setup.gameMode);
}

}  // namespace solitaire::DealChoice
