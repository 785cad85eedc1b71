#include "engine/time/Routine.h"

#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

namespace solitaire {

using Promise = Routine::promise_type;

Promise::Wait Promise::await_transform(Seconds seconds) {
  may_go_on_ = [base = seconds.base, due = Clock().Time(seconds.base) + seconds.count] { return IsDue(due, base); };
  return {};
}

Promise::Wait Promise::await_transform(NextFrame) {
  may_go_on_ = nullptr;
  return {};
}

Promise::Wait Promise::await_transform(QWaitUntil& condition) {
  return Until([&condition] { return !condition.keepWaiting(); });
}

Promise::Wait Promise::await_transform(const Tween& tween) {
  return Until([tween] { return !tween.IsActive(); });
}

Promise::Wait Promise::await_transform(Routine&& inner) {
  return Until([job = job_, routine = std::make_shared<Routine>(std::move(inner))] { return routine->Poll(*job); });
}

Promise::Wait Promise::Until(std::function<bool()> condition) {
  if (condition() && job_->IsActive()) return {.is_over = true};
  may_go_on_ = std::move(condition);
  return {};
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Poll(const Job::State& job) {
  if (handle_.done()) return true;
  Promise& promise = handle_.promise();
  if (promise.may_go_on_ && !promise.may_go_on_()) return false;
  if (!job.IsActive()) return false;  // an inner routine may just have ended the owner

  promise.job_ = &job;
  promise.may_go_on_ = nullptr;
  handle_.resume();
  if (promise.failure_) std::rethrow_exception(promise.failure_);
  return handle_.done();
}

}  // namespace solitaire
