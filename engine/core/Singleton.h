// Single instances. They belong to the running application and go with it, so a test can quit and launch again.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Owner.h"

namespace solitaire {

// At most one object of each type, destroyed in the reverse order of their arrival. The application also puts the
// counterparts of outside services here, under their interfaces: Instances().Provide<AnalyticsSdk>(...).
class InstanceRegistry {
 public:
  InstanceRegistry() = default;
  InstanceRegistry(const InstanceRegistry&) = delete;
  InstanceRegistry& operator=(const InstanceRegistry&) = delete;
  ~InstanceRegistry() { Clear(); }

  template <typename T>
  T& Provide(std::shared_ptr<T> instance) {
    T& provided = *instance;
    by_type_[typeid(T)] = instance;
    instances_.push_back(std::move(instance));
    return provided;
  }

  // Names an object that lives elsewhere, for as long as `instance` does not expire.
  template <typename T>
  void Lend(const std::shared_ptr<T>& instance) {
    by_type_[typeid(T)] = instance;
  }

  // Lets an Interface lead to T::Instance(), so that a lower layer reaches an upper one through an interface of its
  // own:  Instances().Route<RewardedVideos, AdManager>();
  template <typename Interface, typename T>
  void Route() {
    routes_[typeid(Interface)] = {
        .existing = [] { return T::Exists() ? static_cast<void*>(static_cast<Interface*>(&T::Instance())) : nullptr; },
        .made = [] { return static_cast<void*>(static_cast<Interface*>(&T::Instance())); }};
  }

  // What there is: an object provided or lent, or one that a route leads to and that has been made. Never makes one.
  template <typename T>
  T* Find() const {
    return Look<T>(&Way::existing);
  }

  // The same, but a route's single instance is made on first use, as any single instance is. Null only when nothing
  // provides, lends or routes a T.
  template <typename T>
  T* FindOrMake() const {
    return Look<T>(&Way::made);
  }

  // FindOrMake, for what must be there.
  template <typename T>
  T& Get() const {
    T* instance = FindOrMake<T>();
    if (!instance) throw std::logic_error(std::string("there is no instance of ") + typeid(T).name());
    return *instance;
  }

  void Clear() {
    routes_.clear();  // nothing that goes may make an instance anew
    while (!instances_.empty()) {
      // Out of the list first, since a destructor may ask for another instance.
      const std::shared_ptr<void> last = std::move(instances_.back());
      instances_.pop_back();
    }
  }

 private:
  struct Way {
    std::function<void*()> existing;
    std::function<void*()> made;
  };

  template <typename T>
  T* Look(std::function<void*()> Way::*way) const {
    if (const auto found = by_type_.find(typeid(T)); found != by_type_.end()) {
      if (void* instance = found->second.lock().get()) return static_cast<T*>(instance);
    }
    const auto route = routes_.find(typeid(T));
    return route == routes_.end() ? nullptr : static_cast<T*>((route->second.*way)());
  }

  std::unordered_map<std::type_index, std::weak_ptr<void>> by_type_;
  std::vector<std::shared_ptr<void>> instances_;
  std::unordered_map<std::type_index, Way> routes_;
};

InstanceRegistry& Instances();

// Base of a manager that is made on first use:  class ThemeManager final : public Singleton<ThemeManager>.
template <typename T>
class Singleton : public Owner {
 public:
  static T& Instance() {
    if (T* existing = Instances().Find<T>()) return *existing;
    T& made = Instances().Provide(std::make_shared<T>());
    static_cast<Singleton&>(made).OnSingletonInit();
    return made;
  }

  static bool Exists() { return Instances().Find<T>() != nullptr; }

 protected:
  // Runs once, when Instance() already answers this object; set-up that may come back to it belongs here.
  virtual void OnSingletonInit() {}
};

// Second base of a component that the scene holds once. Instance() never makes one.
//   class DragLayer final : public Component, public SceneSingleton<DragLayer>
template <typename T>
class SceneSingleton {
 public:
  SceneSingleton(const SceneSingleton&) = delete;
  SceneSingleton& operator=(const SceneSingleton&) = delete;

  static T& Instance() { return static_cast<T&>(Instances().Get<SceneSingleton>()); }
  static bool Exists() { return Instances().Find<SceneSingleton>() != nullptr; }

 protected:
  SceneSingleton() { Instances().Lend(self_); }
  ~SceneSingleton() = default;

 private:
  std::shared_ptr<SceneSingleton> self_{this, [](SceneSingleton*) {}};
};

}  // namespace solitaire
