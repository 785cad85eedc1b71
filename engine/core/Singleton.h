// Single instances. They belong to the running application and go with it, so a test can quit and launch again.
#pragma once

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

  // Names an instance that is here already under one of its interfaces as well, for as long as it stays.
  template <typename Interface, typename T>
  void Alias() {
    const std::shared_ptr<Interface> as_interface = std::static_pointer_cast<T>(by_type_.at(typeid(T)).lock());
    by_type_[typeid(Interface)] = as_interface;
  }

  template <typename T>
  T* Find() const {
    const auto found = by_type_.find(typeid(T));
    return found == by_type_.end() ? nullptr : static_cast<T*>(found->second.lock().get());
  }

  template <typename T>
  T& Get() const {
    T* instance = Find<T>();
    if (!instance) throw std::logic_error(std::string("there is no instance of ") + typeid(T).name());
    return *instance;
  }

  void Clear() {
    while (!instances_.empty()) {
      // Out of the list first, since a destructor may ask for another instance.
      const std::shared_ptr<void> last = std::move(instances_.back());
      instances_.pop_back();
    }
  }

 private:
  std::unordered_map<std::type_index, std::weak_ptr<void>> by_type_;
  std::vector<std::shared_ptr<void>> instances_;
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
