/*
 * Moves values over time. A Tween is a handle to a shared TweenState, which its constructor hands
 * to the runner. Each Step adds the frame's time to a tween's elapsed time and calls Seek, which
 * walks through the passes and shows the current one. A sequence is a state with steps instead of
 * `begin`: it seeks its steps itself, on times relative to their starts, and the runner leaves
 * those alone. SecondsToChange follows the same structure to tell how long nothing will move.
 */
#include "engine/time/Tween.h"

#include <QEasingCurve>
#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Math.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

namespace solitaire {
namespace {

constexpr double ENDLESS = std::numeric_limits<double>::infinity();

double Eased(Ease ease, double progress) {
  using Q = QEasingCurve;
  // In the order of Ease.
  static const auto CURVES = std::to_array<Q>(
      {Q::Linear,  Q::InQuad,    Q::OutQuad,    Q::InOutQuad, Q::InCubic,  Q::OutCubic,   Q::InOutCubic,
       Q::InQuart, Q::OutQuart,  Q::InOutQuart, Q::InQuint,   Q::OutQuint, Q::InOutQuint, Q::InSine,
       Q::OutSine, Q::InOutSine, Q::InExpo,     Q::OutExpo,   Q::InCirc,   Q::OutCirc,    Q::InBack,
       Q::OutBack, Q::InOutBack, Q::OutElastic, Q::OutBounce});
  // The end is exactly 1, whatever the curve's rounding gives.
  return progress >= 1 ? 1 : CURVES.at(static_cast<std::size_t>(ease)).valueForProgress(progress);
}

}  // namespace

// A plain tween has `begin`; a sequence has `steps`. Time only ever runs forwards.
struct TweenState {
  struct Step {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsActive() const { return !ended && owner.IsAlive(); }
  bool IsRunningAlone() const { return IsActive() && !is_nested; }
  double TotalLength() const { return loops == Tween::FOREVER ? ENDLESS : delay + length * loops; }

  // Shows the tween as it is `time` seconds after its creation, or after its place in a sequence.
  void Seek(double time) {
    time -= delay;
    if (!IsActive() || time + TIME_TOLERANCE < 0) return;
    // Every pass end on the way is shown, so a long frame skips no step. With length 1, 3 loops
    // and time 2.5, passes 0 and 1 are shown to their ends, and pass 2 is then shown at 0.5.
    while (time + TIME_TOLERANCE >= length * (pass + 1)) {
      ShowPass(length);
      if (!IsActive()) return;
      // A tween without length finishes after one pass even when it loops forever; otherwise this
      // loop would not end. FOREVER is negative, so the pass count does not reach it.
      if (++pass == loops || length <= 0) return Finish();
      for (const Step& step : steps) step.tween->Rewind();
    }
    ShowPass(std::max(0.0, time - length * pass));
  }

  // How long after `time`, its own time, it next shows something new or calls back: 0 while it moves. A wait, its
  // own delay or a sequence's wait between its steps, needs no frame until it ends.
  double SecondsToChange(double time) const {
    // Endless drops out of the minimum that the callers take.
    if (!IsActive()) return ENDLESS;
    time -= delay;
    // Still in the delay: with a delay of 2 and a time of 0.5, it answers 1.5.
    if (time + TIME_TOLERANCE < 0) return -time;
    if (begin) return 0;
    // An endless step makes the length endless, and the first pass begins at 0 all the same.
    const double in_pass = pass > 0 ? time - length * pass : time;
    double need = std::max(0.0, length - in_pass);  // the pass ends, and it loops or ends
    // A step yet to start answers the time until its start: at 1 in the pass, a step placed at 3
    // without a delay gives 2.
    for (const Step& step : steps) need = std::min(need, step.tween->SecondsToChange(in_pass - step.start));
    return need;
  }

  void ShowPass(double time) {
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
      const Step step = steps[i];  // a callback may add steps
      step.tween->Seek(time - step.start);
    }
    if (!begin) return;
    // Asked once, at the first show. Rewind keeps the result, so later passes run from the same
    // start value.
    if (!apply) apply = begin();
    const double progress = length > 0 ? time / length : 1;
    // Odd passes of a yoyo mirror the progress before easing: a quarter of the way in, pass 1
    // shows the eased 0.75.
    apply(Eased(ease, is_yoyo && pass % 2 == 1 ? 1 - progress : progress));
  }

  void Finish() {
    // Ended first, so the callback finds the tween inactive. The action is copied because the
    // callback may replace it through a handle.
    ended = true;
    if (const Action action = on_complete) action();
  }

  void Rewind() {
    ended = false;
    pass = 0;
    for (const Step& step : steps) step.tween->Rewind();
  }

  void Complete() {
    if (TotalLength() == ENDLESS) {
      ended = true;
    } else {
      // Counted from creation, delay included, as Seek expects; the passes still to come run on
      // the way.
      Seek(TotalLength());
    }
  }

  Lifeline owner;
  // One pass without the delay; in a sequence it grows with every step and wait.
  double length = 0;
  std::function<Tween::Apply()> begin;
  Tween::Apply apply;
  std::vector<Step> steps;
  // Where With places its step.
  double last_step_start = 0;
  Action on_complete;
  std::string id;
  Ease ease = Ease::OutQuad;
  TimeBase base = TimeBase::Scaled;
  double delay = 0;
  int loops = 1;
  bool is_yoyo = false;
  bool is_nested = false;

  // Advanced by the runner for tweens that run alone; a nested one gets its time from its
  // sequence.
  double elapsed = 0;
  // Passes completed so far, which is also the index of the current one.
  int pass = 0;
  bool ended = false;
};

Tween::Tween(const Lifeline& owner, double seconds, std::function<Apply()> begin)
    : state_(std::make_shared<TweenState>(
          TweenState{.owner = owner, .length = std::max(0.0, seconds), .begin = std::move(begin)})) {
  Tweens().Add(state_);
}

Tween Tween::Value(const Owner& owner, double from, double to, double seconds, std::function<void(double)> show) {
  // Both ends are fixed when the tween is created, not when it begins.
  const Apply apply = [from, to, show = std::move(show)](double progress) { show(Lerp(from, to, progress)); };
  return {owner.Life(), seconds, [apply] { return Apply(apply); }};
}

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(double seconds) const {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count) const {
  // Counts below 1 other than FOREVER become 1.
  if (state_) state_->loops = count == FOREVER ? count : std::max(1, count);
  return *this;
}

Tween Tween::SetYoyo(int count) const {
  if (state_) state_->is_yoyo = true;
  return SetLoops(count);
}

Tween Tween::SetUnscaled() const {
  if (state_) state_->base = TimeBase::Unscaled;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  if (state_) state_->id = std::move(id);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state_) state_->on_complete = std::move(action);
  return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

double Tween::SecondsLeft() const { return IsActive() ? std::max(0.0, state_->TotalLength() - state_->elapsed) : 0; }

void Tween::Kill() const {
  if (state_) state_->ended = true;
}

void Tween::Complete() const {
  if (const auto state = state_) state->Complete();  // a callback may reassign this handle
}

Sequence::Sequence(const Lifeline& owner) : Tween(owner, 0, nullptr) {}

Sequence Sequence::Then(const Tween& tween) const { return Insert(state_->length, tween); }

Sequence Sequence::With(const Tween& tween) const { return Insert(state_->last_step_start, tween); }

Sequence Sequence::Wait(double seconds) const {
  // A With after this starts together with the wait, not after it.
  state_->last_step_start = state_->length;
  state_->length += seconds;
  return *this;
}

Sequence Sequence::Call(Action action) const {
  // A tween without length shows nothing and finishes as soon as the sequence reaches it, which
  // runs the action.
  return Then(Tween(state_->owner, 0, nullptr).OnComplete(std::move(action)));
}

Sequence Sequence::Insert(double time, const Tween& tween) const {
  const std::shared_ptr<TweenState>& inner = tween.state_;
  if (!inner) return *this;
  inner->is_nested = true;
  state_->steps.push_back({time, inner});
  state_->last_step_start = time;
  // The inner length is read here once, so its delay, loops and steps must be set before it is
  // inserted. A step beside a longer one leaves the length as it is: 0.5 placed at 0 in a sequence
  // of 1 keeps it 1.
  state_->length = std::max(state_->length, time + inner->TotalLength());
  return *this;
}

void TweenRunner::Step() {
  // Callbacks may create tweens and so grow the list; those first move in the next Step.
  const auto batch = tweens_;
  for (const auto& tween : batch) {
    if (!tween->IsRunningAlone()) continue;
    tween->elapsed += Clock().DeltaTime(tween->base);
    tween->Seek(tween->elapsed);
  }
  // Nested tweens leave the list too; their sequence's steps keep them alive.
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRunningAlone(); });
}

void TweenRunner::Clear() { std::exchange(tweens_, {}); }

void TweenRunner::Kill(const std::string& id) {
  for (const auto& tween : tweens_) tween->ended |= tween->id == id;
}

void TweenRunner::KillAllOf(const Lifeline& owner) {
  // Nested tweens are left to the sequence that runs them.
  for (const auto& tween : tweens_) tween->ended |= !tween->is_nested && tween->owner == owner;
}

void TweenRunner::CompleteAllOf(const Lifeline& owner) {
  // A copy, since completing runs callbacks that may add tweens.
  for (const auto batch = tweens_; const auto& tween : batch) {
    if (tween->IsRunningAlone() && tween->owner == owner) tween->Complete();
  }
}

bool TweenRunner::IsIdle() const {
  return std::ranges::none_of(tweens_, [](const auto& tween) { return tween->IsRunningAlone(); });
}

double TweenRunner::SecondsToNeed() const {
  double need = NEVER_DUE;
  for (const auto& tween : tweens_) {
    if (!tween->IsRunningAlone()) continue;
    const double own = tween->SecondsToChange(tween->elapsed);
    // The wait is counted on the tween's own clock and converted: 2 scaled seconds at a time scale
    // of 0.5 are about 4 unscaled ones.
    need = std::min(need, own == 0 ? 0 : SecondsUntil(Clock().Time(tween->base) + own, tween->base));
    if (need <= 0) return 0;
  }
  return need;
}

bool TweenRunner::HasAnyOf(const Lifeline& owner) const {
  return std::ranges::any_of(tweens_,
                             [&](const auto& tween) { return tween->IsRunningAlone() && tween->owner == owner; });
}

}  // namespace solitaire
