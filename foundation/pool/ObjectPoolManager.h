// Named pools of scene objects that are used again and again instead of being built and destroyed.
//
//   ObjectPoolManager::Instance().InitPool("CardItem", ObjectPoolName::CARD_ITEM_POOL, 52, PoolInflationType::DOUBLE);
//   Node card = ObjectPoolManager::Instance().GetObjectFromPool(ObjectPoolName::CARD_ITEM_POOL);
//   ObjectPoolManager::Instance().ReturnObjectToPool(card);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

namespace solitaire {

namespace ObjectPoolName {
inline constexpr std::string_view CARD_ITEM_POOL = "CARD_ITEM_POOL";
inline constexpr std::string_view CARD_FRONT_ITEM_POOL = "CARD_FRONT_ITEM_POOL";
inline constexpr std::string_view EFF_CLUB_CARD_RETURN_FOUND = "EFF_CLUB_CARD_RETURN_FOUND";
inline constexpr std::string_view EFF_DIAMOND_CARD_RETURN_FOUND = "EFF_DIAMOND_CARD_RETURN_FOUND";
inline constexpr std::string_view EFF_HEART_CARD_RETURN_FOUND = "EFF_HEART_CARD_RETURN_FOUND";
inline constexpr std::string_view EFF_SPADE_CARD_RETURN_FOUND = "EFF_SPADE_CARD_RETURN_FOUND";
inline constexpr std::string_view EFF_CARD_FRAME = "EFF_CARD_FRAME";
inline constexpr std::string_view COIN_TEM_POOL = "COIN_ITEM_POOL";
inline constexpr std::string_view CHANGE_COM_COIN_POOL = "CHANGE_COM_COIN_POOL";
}  // namespace ObjectPoolName

enum class PoolInflationType { INCREMENT, DOUBLE };

// Marks a pooled object, so that whoever holds it can hand it back.
struct PoolObject final : Component {
  PoolObject(const Node& node, std::string name) : Component(node), poolName(std::move(name)) {}

  std::string poolName;
  bool isPooled = false;
};

class Pool {
 public:
  // Run once on each new object, to add its components for instance.
  using Prepare = std::function<void(const Node&)>;

  Pool(std::string name, std::string template_name, int size, PoolInflationType type, Prepare prepare);

  Node NextAvailableObject(bool autoActive);
  void ReturnObjectToPool(PoolObject& poolObject);

 private:
  void Grow(int count);
  void Rest(PoolObject& poolObject);

  std::string poolName;
  std::string template_name_;
  PoolInflationType inflationType;
  Prepare prepare_;
  Node rootObj;
  std::vector<Node> availableObjStack;
  int objectsInUse = 0;
};

class ObjectPoolManager final : public Singleton<ObjectPoolManager> {
 public:
  // Does nothing when the pool exists.
  void InitPool(std::string_view template_name, std::string_view poolName, int size, PoolInflationType type,
                Pool::Prepare prepare = {});
  // Empty when there is no such pool. The object is out of sight until it is given a parent.
  Node GetObjectFromPool(std::string_view poolName, bool autoActive = true);
  // Leaves alone what came from no pool. Tweens of the object end.
  void ReturnObjectToPool(const Node& object);

 private:
  std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace solitaire
