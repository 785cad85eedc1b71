// The two buses. Both deliver at once, on the main thread, in the order of registration.
//
//   Events().On(*this, GEvent::SCORE_UPDATE, [this] { ShowScore(); });
//   Events().On<int>(*this, GEvent::Update_Move_Card_Info, [this](int moves) { ShowMoves(moves); });
//   Events().On(*this, GEvent::Item_Info_Update, &PanelGame::ShowItems);
//   Events().Send(GEvent::Update_Move_Card_Info, moves);
//
//   Notices().On<CoinsChanged>(*this, [this](const CoinsChanged& notice) { ... });
//   Notices().Send(CoinsChanged{.count = 2});
#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/core/Text.h"

namespace solitaire {

// Events named by the values of an enumeration, each with at most one argument.
class EventBus {
 public:
  template <typename Id>
  Job On(const Owner& owner, Id id, Action handler) {
    return Of(id).signal.Connect(owner, [handler = std::move(handler)](const std::any&) { handler(); });
  }

  template <typename Argument, typename Id>
  Job On(const Owner& owner, Id id, std::type_identity_t<std::function<void(Argument)>> handler) {
    return Of(id).signal.Connect(
        owner, [handler = std::move(handler)](const std::any& value) { handler(std::any_cast<Argument>(value)); });
  }

  // Unlike a lambda, a method can be recognised: registering it again for the same event is refused.
  template <typename Listener, typename Id>
  Job On(Listener& listener, Id id, void (Listener::*method)()) {
    auto& methods = Of(id).methods;
    std::erase_if(methods, [](const Method& known) { return !known.job.IsActive(); });
    for (const Method& known : methods) {
      const auto* same_type = std::any_cast<decltype(method)>(&known.pointer);
      if (known.owner == listener.Life() && same_type && *same_type == method) {
        Log::Warning(Format("Already Register Same Event:{0}", static_cast<int>(id)));
        return known.job;
      }
    }
    Job job = On(listener, id, [&listener, method] { (listener.*method)(); });
    methods.push_back({listener.Life(), method, job});
    return job;
  }

  template <typename Id>
  void Off(const Owner& owner, Id id) {
    Of(id).signal.Disconnect(owner);
  }

  template <typename Id>
  void Send(Id id, const std::any& argument = {}) {
    Of(id).signal.Emit(argument);
  }

 private:
  struct Method {
    Lifeline owner;
    std::any pointer;
    Job job;
  };
  struct Event {
    Signal<const std::any&> signal;
    std::vector<Method> methods;
  };

  template <typename Id>
  Event& Of(Id id) {
    return events_[static_cast<int>(id)];
  }

  std::map<int, Event> events_;
};

// Notices named by their record type.
class NoticeBus {
 public:
  template <typename Notice>
  Job On(const Owner& owner, std::function<void(const Notice&)> handler) {
    return signals_[typeid(Notice)].Connect(
        owner, [handler = std::move(handler)](const void* notice) { handler(*static_cast<const Notice*>(notice)); });
  }

  template <typename Notice>
  void Send(const Notice& notice) {
    signals_[typeid(Notice)].Emit(&notice);
  }

 private:
  std::map<std::type_index, Signal<const void*>> signals_;
};

EventBus& Events();
NoticeBus& Notices();

}  // namespace solitaire
