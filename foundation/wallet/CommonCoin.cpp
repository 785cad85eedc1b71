/*
 * Plays a burst of pooled coins that fly into the counter. FlyCoinAni sets up the debt and a
 * shared Burst, Launch animates each coin, and each landing raises the shown number by that coin's
 * share. The real balance is credited once, by the last landing.
 */
#include "foundation/wallet/CommonCoin.h"

#include "foundation/audio/SoundManager.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/util/Util.h"
#include "foundation/wallet/ItemTool.h"
#include "foundation/wallet/OwedReward.h"

namespace solitaire {
namespace {

constexpr int POOL_SIZE = 20;

// Coins appear on a grid above the start, in steps of a tenth of a world unit.
constexpr int SCATTER_STEPS = 5;
constexpr double SCATTER_STEP = 0.1;
constexpr double DEGREES_PER_STEP = -2;
constexpr int FRONT_LAYER = 10;

constexpr double COIN_SCALE = 0.8;
constexpr double APPEAR_SECONDS = 0.3;
constexpr double APPEAR_VARIATION = 0.2;
constexpr double HOVER_SECONDS = 0.5;
constexpr double STAGGER_SECONDS = 0.01;
constexpr double FLIGHT_SECONDS = 0.5;

// Shared by the landing callbacks of one burst, which keep it alive until they are gone.
struct Burst {
  OwedReward owed;
  int tempCoins;  // what the counter shows
  int in_the_air;
};

}  // namespace

CommonCoin::CommonCoin(const Node& node) : Component(node) {
  ObjectPoolManager::Instance().InitPool("FlyingCoin", ObjectPoolName::COIN_TEM_POOL, POOL_SIZE,
                                         PoolInflationType::INCREMENT);
}

void CommonCoin::FlyCoinAni(int Coins, const Node& startTransform) {
  const auto burst = std::make_shared<Burst>(Burst{OwedReward(RewardItem::Counted(ItemType::Coin, Coins)),
                                                   ItemTool::GetItemCount(ItemType::Coin), _totalCount});
  SoundManager::PlaySound(GSoundKey::AddCoin);
  for (int i = 0; i < _totalCount; ++i) {
    // The last coin carries the remainder, so the shares add up to Coins: 103 over 10 coins is
    // nine times 10 and once 13.
    const int curAddCoin = Coins / _totalCount + (i == _totalCount - 1 ? Coins % _totalCount : 0);
    const Node coin = ObjectPoolManager::Instance().GetObjectFromPool(ObjectPoolName::COIN_TEM_POOL);
    Launch(coin, i, startTransform.Position()).OnComplete([this, burst, coin, curAddCoin] {
      burst->tempCoins = Util::SaturatingAdd(burst->tempCoins, curAddCoin);
      TextCoin.SetText(TextTool::GetShowText(burst->tempCoins));
      node().Play("Landed");
      ObjectPoolManager::Instance().ReturnObjectToPool(coin);
      // Landings are counted because the last index need not land last: the appearing time varies
      // from 0.24 to 0.36 seconds, far more than the stagger of 0.01.
      if (--burst->in_the_air == 0) burst->owed.Grant();
    });
  }
}

Tween CommonCoin::Launch(const Node& coin, int index, Vec2 start) const {
  Vec2 steps;
  steps.x = Rng().Range(-SCATTER_STEPS, SCATTER_STEPS);
  steps.y = Rng().Range(0, 2 * SCATTER_STEPS);
  const double appear = APPEAR_SECONDS * Rng().Between(1 - APPEAR_VARIATION, 1 + APPEAR_VARIATION);

  coin.SetParent(Flock, Node::Keep::Local);
  // Coins farther from the start get a lower index: steps of (3, 4) have length 5 and give 10 - 5
  // = 5.
  coin.SetSiblingIndex(FRONT_LAYER - static_cast<int>(steps.Length()));
  // A coin from the pool may still have the look of its last flight.
  coin.SetAlpha(0);
  coin.SetScale(0);
  coin.SetRotation(DEGREES_PER_STEP * steps.x);
  coin.SetPosition(start + steps * SCATTER_STEP);
  return Sequence(*this)
      .Then(coin.ScaleTo(COIN_SCALE, appear))
      .With(coin.FadeTo(1, appear).SetEase(Ease::OutExpo))
      .Wait(HOVER_SECONDS + index * STAGGER_SECONDS)
      .Then(coin.MoveTo(PosAdd.Position(), FLIGHT_SECONDS))
      .With(coin.FadeTo(0, FLIGHT_SECONDS).SetEase(Ease::InQuint));
}

}  // namespace solitaire
