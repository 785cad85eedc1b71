// Tweens and sequences. One starts by itself, ends with its owner, and eases out-quad unless told otherwise.
//
//   card.MoveTo(target, 0.2).SetDelay(0.1).OnComplete([this] { Land(); });
//   Tween::Value(*this, 0, coins, 0.5, [this](double shown) { ShowCoins(shown); });
//   Sequence(*this).Then(title.ScaleTo(1.2, 0.3)).With(title.FadeTo(1, 0.3)).Wait(1).Call([this] { CloseSelf(); });
//
// A Tween is a handle: copies name the same tween, dropping it stops nothing, and an empty one ignores every call.
// A tween reads its start value when it begins, after its delay or at its place in a sequence.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Owner.h"

namespace solitaire {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InCirc,
  OutCirc,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

struct TweenState;

class Tween {
 public:
  static constexpr int FOREVER = -1;

  // Shows the eased progress, 0 to 1.
  using Apply = std::function<void(double)>;

  Tween() = default;
  // `begin` runs when the tween begins, and answers how to show its progress.
  Tween(const Lifeline& owner, double seconds, std::function<Apply()> begin);
  static Tween Value(const Owner& owner, double from, double to, double seconds, std::function<void(double)> show);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(double seconds) const;
  Tween SetLoops(int count) const;
  // Like SetLoops, but every second pass runs backwards. Not for sequences.
  Tween SetYoyo(int count) const;
  Tween SetUnscaled() const;
  Tween SetId(std::string id) const;
  Tween OnComplete(Action action) const;
  // The action is dropped if `owner` has ended by then: for a tween of a node that outlives the caller.
  Tween OnComplete(const Owner& owner, Action action) const { return OnComplete(owner.Guard(std::move(action))); }

  bool IsActive() const;
  // How long it will run on by itself, its delay and loops included; 0 once it has ended.
  double SecondsLeft() const;
  // Stops where it is; no callback runs.
  void Kill() const;
  // Jumps to the end, running every step and callback on the way. An endless tween is killed instead.
  void Complete() const;

 private:
  friend class Sequence;

  std::shared_ptr<TweenState> state_;
};

class Sequence : public Tween {
 public:
  explicit Sequence(const Owner& owner) : Sequence(owner.Life()) {}
  explicit Sequence(const Lifeline& owner);

  // After all that came before. The tween becomes part of the sequence and no longer runs by itself.
  Sequence Then(const Tween& tween) const;
  // Side by side with the step before.
  Sequence With(const Tween& tween) const;
  Sequence Wait(double seconds) const;
  Sequence Call(Action action) const;

 private:
  Sequence Insert(double time, const Tween& tween) const;
};

// Moves all running tweens.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween) { tweens_.push_back(std::move(tween)); }
  void Step();
  void Clear();

  void Kill(const std::string& id);
  void KillAllOf(const Lifeline& owner);
  void CompleteAllOf(const Lifeline& owner);
  bool HasAnyOf(const Lifeline& owner) const;
  bool IsIdle() const;
  // How long the running tweens may go without a frame: 0 while one moves, and until the end of the shortest wait
  // while all of them wait.
  double SecondsToNeed() const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

TweenRunner& Tweens();

}  // namespace solitaire
