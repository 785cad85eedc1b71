// A list of callbacks, each living as long as its owner.
//
// Handlers run in the order of their connection. One may disconnect itself or others, or end its owner, while the
// signal is being delivered; one that is connected meanwhile hears only later deliveries.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"

namespace solitaire {

template <typename... Arguments>
class Signal {
 public:
  using Handler = std::function<void(Arguments...)>;

  Job Connect(const Owner& owner, Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->IsActive(); });
    return Job(slots_.emplace_back(std::make_shared<Slot>(Slot{{owner.Life()}, std::move(handler)})));
  }

  void Disconnect(const Owner& owner) {
    for (const auto& slot : slots_) slot->ended |= slot->owner == owner.Life();
  }

  void Emit(Arguments... arguments) const {
    for (const auto slots = slots_; const auto& slot : slots) {
      if (slot->IsActive()) slot->handler(arguments...);
    }
  }

 private:
  struct Slot : Job::State {
    Handler handler;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace solitaire
