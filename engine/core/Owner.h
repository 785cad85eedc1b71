// Who a piece of pending work belongs to.
//
// Every subscription, tween, routine, timer and awaited reply names an Owner and ends with it, so a callback that
// captures `this` can never outlive `this`. Components, panels and singletons are Owners. A plain Owner member
// groups work that is called off together:
//
//   Owner current_deal_;
//   current_deal_.After(0.6, [this] { FinishUndo(); });
//   current_deal_.EndAll();  // a new deal: nothing of the old one runs any more
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace solitaire {

class Routine;

using Action = std::function<void()>;
// Seconds of unscaled time until a job next needs a frame of its own.
using WakeQuery = std::function<double()>;
inline constexpr double NEVER_DUE = std::numeric_limits<double>::infinity();

// Tells whether an Owner still stands behind the work that it started.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(std::weak_ptr<const void> token) : token_(std::move(token)) {}

  bool IsAlive() const { return !token_.expired(); }
  bool operator==(const Lifeline& other) const {
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
  }

 private:
  std::weak_ptr<const void> token_;
};

// A weak handle on a timer, a frame hook or a routine. Dropping it leaves the work running.
class Job {
 public:
  struct State {
    bool IsActive() const { return !ended && owner.IsAlive(); }

    Lifeline owner;
    bool ended = false;
  };

  Job() = default;
  explicit Job(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool IsActive() const;
  void Cancel() const;

 private:
  std::weak_ptr<State> state_;
};

// Scaled time slows and stops with the clock's time scale; unscaled time does not.
enum class TimeBase { Scaled, Unscaled };

class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() = default;

  Lifeline Life() const { return Lifeline(token_); }

  // Ends all that this owner has started so far. It may start more afterwards.
  void EndAll() { token_ = std::make_shared<char>(); }

  Job After(double seconds, Action action, TimeBase base = TimeBase::Scaled) const;
  // First after `interval`, then again every `interval`.
  Job Every(double interval, Action action, TimeBase base = TimeBase::Scaled) const;
  Job EveryFrame(Action action) const;
  // Runs in every frame, but keeps the loop awake only when `need` says so: how long the hook can wait for its next
  // frame, from the state that it counts. A frame that comes for anything else runs it too.
  Job EveryFrame(Action action, WakeQuery need) const;
  Job EveryFixedStep(Action action) const;
  // Runs the routine up to its first wait before returning.
  Job StartRoutine(Routine routine) const;

  // Wraps a callback that is handed to someone else, so that calling it does nothing once this owner has ended.
  template <typename Function>
  auto Guard(Function function) const {
    return [life = Life(), function = std::move(function)](auto&&... arguments) {
      if (life.IsAlive()) function(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace solitaire
