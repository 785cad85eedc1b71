/*
 * Lends out scene objects by pool name and takes them back for reuse. A pool fills itself on
 * construction and grows when its stack runs low; new and returned objects alike pass through
 * Rest, which hides and stacks them. The PoolObject marker on each one names its home pool and
 * tells whether it is resting, which is how a return finds its way and a repeated return is
 * ignored.
 */
#include "foundation/pool/ObjectPoolManager.h"

#include "engine/scene/ResourceKit.h"
#include "engine/scene/Scene.h"
#include "foundation/log/RuvoLog.h"

namespace solitaire {

// One object beyond the size is built because taking grows the pool when fewer than two rest: size
// 52 builds 53, and the 53rd take is the first to grow it. rootObj reads the member poolName,
// which must stay declared before it.
Pool::Pool(std::string name, std::string template_name, int size, PoolInflationType type, Prepare prepare)
    : poolName(std::move(name)),
      template_name_(std::move(template_name)),
      inflationType(type),
      prepare_(std::move(prepare)),
      rootObj(Node::Create(Stage().Backstage(), poolName + "Pool")) {
  Grow(std::max(size, 1) + 1);
}

Node Pool::NextAvailableObject(bool autoActive) {
  const int resting = static_cast<int>(availableObjStack.size());
  // Doubling adds as many as exist: 52 in use and 1 resting add 53, making 106. At least one
  // object still rests after each take, so back() never meets an empty stack.
  if (resting < 2) Grow(inflationType == PoolInflationType::DOUBLE ? objectsInUse + resting : 1);

  Node object = availableObjStack.back();
  availableObjStack.pop_back();
  ++objectsInUse;
  object.Get<PoolObject>()->isPooled = false;
  object.SetActive(autoActive);
  return object;
}

void Pool::ReturnObjectToPool(PoolObject& poolObject) {
  if (poolObject.poolName != poolName) {
    RuvoLog::LogError(*this, "ObjPoolManager", "Trying to add object to incorrect pool {0} {1}", poolObject.poolName,
                      poolName);
  } else if (!poolObject.isPooled) {
    --objectsInUse;
    Rest(poolObject);
  }
}

void Pool::Grow(int count) {
  for (int i = 0; i < count; ++i) {
    const Node object = Resources().Instantiate(template_name_, rootObj);
    // Runs before the marker is added, so the preparation cannot look up PoolObject.
    if (prepare_) prepare_(object);
    Rest(object.Add<PoolObject>(poolName));
  }
}

void Pool::Rest(PoolObject& poolObject) {
  const Node& object = poolObject.node();
  // Tweens end first, so none goes on changing an object that is resting or lent out again.
  object.KillTweens();
  object.SetActive(false);
  object.SetName(poolName);
  object.SetParent(rootObj, Node::Keep::Local);
  poolObject.isPooled = true;
  availableObjStack.push_back(object);
}

void ObjectPoolManager::InitPool(std::string_view template_name, std::string_view poolName, int size,
                                 PoolInflationType type, Pool::Prepare prepare) {
  // try_emplace builds no second pool under a known name, so lent objects and counts stay intact.
  pools_.try_emplace(std::string(poolName), std::string(poolName), std::string(template_name), size, type,
                     std::move(prepare));
}

Node ObjectPoolManager::GetObjectFromPool(std::string_view poolName, bool autoActive) {
  const auto found = pools_.find(poolName);
  if (found != pools_.end()) return found->second.NextAvailableObject(autoActive);
  RuvoLog::StaticLog("", "[ResourceManager]:{0} pool is not init", poolName);
  return {};
}

void ObjectPoolManager::ReturnObjectToPool(const Node& object) {
  if (auto* marker = object.Get<PoolObject>()) pools_.at(marker->poolName).ReturnObjectToPool(*marker);
}

}  // namespace solitaire
