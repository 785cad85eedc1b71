/*
 * Turns each co_await into two questions kept in the promise: whether the wait is over, and how
 * long until it is worth asking. Poll asks the first and, on yes, resumes the coroutine up to its
 * next wait. SecondsToNeed asks the second, so that the loop can sleep.
 */
#include "engine/time/Routine.h"

#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

namespace solitaire {

using Promise = Routine::promise_type;

Promise::Wait Promise::await_transform(Seconds seconds) {
  const TimeBase base = seconds.base;
  const double due = Clock().Time(base) + seconds.count;
  may_go_on_ = [base, due] { return IsDue(due, base); };
  need_ = [base, due] { return SecondsUntil(due, base); };
  return {};
}

Promise::Wait Promise::await_transform(NextFrame) {
  may_go_on_ = nullptr;
  need_ = nullptr;
  return {};
}

Promise::Wait Promise::await_transform(QWaitUntil& condition) {
  // Only a reference is kept, so the condition must outlive the wait.
  return Until([&condition] { return !condition.keepWaiting(); });
}

Promise::Wait Promise::await_transform(const Tween& tween) {
  return Until([tween] { return !tween.IsActive(); });
}

Promise::Wait Promise::await_transform(Routine&& inner) {
  // std::function needs copyable captures and a Routine only moves, hence the shared pointer.
  const auto routine = std::make_shared<Routine>(std::move(inner));
  return Until([job = job_, routine] { return routine->Poll(*job); }, [routine] { return routine->SecondsToNeed(); });
}

Promise::Wait Promise::Until(std::function<bool()> condition, WakeQuery need) {
  // Asking may run an inner routine that ends the job; the outer one then suspends even though its
  // condition holds.
  if (condition() && job_->IsActive()) return {.is_over = true};
  // A condition reads only what frames change, so it is asked again after each: it needs a frame once it holds.
  need_ = need ? std::move(need) : [condition] { return condition() ? 0 : NEVER_DUE; };
  may_go_on_ = std::move(condition);
  return {};
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

double Routine::SecondsToNeed() const {
  if (handle_.done()) return 0;
  const Promise& promise = handle_.promise();
  return promise.need_ ? promise.need_() : 0;
}

bool Routine::Poll(const Job::State& job) {
  if (handle_.done()) return true;
  Promise& promise = handle_.promise();
  if (promise.may_go_on_ && !promise.may_go_on_()) return false;
  if (!job.IsActive()) return false;  // an inner routine may just have ended the owner

  promise.job_ = &job;
  // Cleared before resuming, because the next co_await fills both again during resume.
  promise.may_go_on_ = nullptr;
  promise.need_ = nullptr;
  handle_.resume();
  if (promise.failure_) std::rethrow_exception(promise.failure_);
  return handle_.done();
}

}  // namespace solitaire
