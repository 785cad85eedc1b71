/*
 * Shows a coin change by taking a label from a pool, setting its picture for the amount and giving
 * it back when its animation ends.
 */
#include "table/effects/ChangeCoinAniLayerManager.h"

#include <map>

#include "engine/scene/ResourceKit.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "table/effects/ComChangeCoin.h"

namespace solitaire {
namespace {

constexpr int PREPARED_LABELS = 10;

// Only these amounts have a picture: 4 or -3, for example, is not found, and ShowCoinCom returns
// before it takes a label.
const std::map<int, std::string_view> PICTURE_OF_AMOUNT = {{1, "font_01"}, {2, "font_02"},    {3, "font_03"},
                                                           {5, "font_05"}, {-1, "font_01_2"}, {-2, "font_-2"}};

}  // namespace

ChangeCoinAniLayerManager::ChangeCoinAniLayerManager(const Node& node) : Component(node) {
  ObjectPoolManager::Instance().InitPool("comchangecoin", ObjectPoolName::CHANGE_COM_COIN_POOL, PREPARED_LABELS,
                                         PoolInflationType::DOUBLE,
                                         [](const Node& label) { label.Add<ComChangeCoin>(); });
}

void ChangeCoinAniLayerManager::ShowCoinCom(int changeCnt, Vec2 pos, bool isShowCoinImg) const {
  const auto picture = PICTURE_OF_AMOUNT.find(changeCnt);
  if (picture == PICTURE_OF_AMOUNT.end()) return;
  const Node label = ObjectPoolManager::Instance().GetObjectFromPool(ObjectPoolName::CHANGE_COM_COIN_POOL);
  // The parent comes first: Keep::Local holds on to the local coordinates, so a world position set
  // earlier would shift with the new parent.
  label.SetParent(node(), Node::Keep::Local);
  label.SetPosition(pos);
  label.Get<ComChangeCoin>()->PlayAni(Resources().LoadSprite("game", picture->second), isShowCoinImg,
                                      [label] { ObjectPoolManager::Instance().ReturnObjectToPool(label); });
}

}  // namespace solitaire
