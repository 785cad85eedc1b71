// Step routines: timed sequences that read top to bottom.
//
//   Routine PanelPreload::Leave() {
//     co_await Seconds(2);
//     QWaitUntil closed([] { return !Panels().IsOpen<PanelPopRate>(); });
//     co_await closed;
//     co_await Logo.FadeTo(0, 0.3);  // a tween
//     co_await OfferDailyGift();     // another routine
//   }
//   StartRoutine(Leave());
//
// A routine stops at its current wait when its owner ends. It takes its arguments by value, since it outlives the
// call, and is never a capturing lambda. GCC 12 destroys a capturing lambda twice when it is a temporary inside a
// co_await expression, so such a thing is named first; awaiting a temporary QWaitUntil does not compile.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Owner.h"

namespace solitaire {

class Tween;

struct Seconds {
  explicit Seconds(double duration, TimeBase time_base = TimeBase::Scaled) : count(duration), base(time_base) {}

  double count;
  TimeBase base;
};

// Goes on in the next pass over the routines.
struct NextFrame {};

// Polled once a frame; does not wait at all when the condition already holds.
class QWaitUntil {
 public:
  explicit QWaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}

  bool keepWaiting() const { return !predicate_(); }
  void SetPredicate(std::function<bool()> predicate) { predicate_ = std::move(predicate); }

 private:
  std::function<bool()> predicate_;
};

class [[nodiscard]] Routine {
 public:
  class promise_type {
   public:
    struct Wait : std::suspend_always {
      bool await_ready() const noexcept { return is_over; }

      bool is_over = false;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure_ = std::current_exception(); }

    Wait await_transform(Seconds seconds);
    Wait await_transform(NextFrame);
    Wait await_transform(QWaitUntil& condition);
    Wait await_transform(const Tween& tween);
    Wait await_transform(Routine&& inner);

   private:
    friend class Routine;

    Wait Until(std::function<bool()> condition, WakeQuery need = {});

    const Job::State* job_ = nullptr;
    std::function<bool()> may_go_on_;
    // When the wait is next worth a look; empty, it looks in every frame whether it may go on.
    WakeQuery need_;
    std::exception_ptr failure_;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Runs on if the current wait is over. True once the routine has reached its end.
  bool Poll(const Job::State& job);
  // Seconds until the current wait may end: its due time, 0 when its condition holds already, and NEVER_DUE when only a
  // change in some other frame can end it.
  double SecondsToNeed() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace solitaire
