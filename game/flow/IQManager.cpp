/*
 * Keeps a score from 75 to 180 that each AddScoreType moves by its own value. The score changes at
 * once, while a routine repeats the update event for as many steps as the change has points. In
 * the IQ mode, counted time adds up to a penalty.
 */
#include "game/flow/IQManager.h"

#include <algorithm>

#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "foundation/events/GEvent.h"
#include "foundation/prefs/Contains.h"
#include "game/flow/CardTable.h"

namespace solitaire {
namespace {

constexpr int LOWEST_SCORE = 75;
constexpr int HIGHEST_SCORE = 180;
constexpr double PENALTY_SECONDS = 10;
constexpr double COUNT_STEP_SECONDS = 0.1;

}  // namespace

void IQManager::Init() {
  score_ = DEFAULT_SCORE;
  _gameTime = 0;
  Events().Send(GEvent::IQ_Score_update);
}

void IQManager::UpdateIQModeState() {
  _isIQMode = Contains::IsIQMode.Get();
  Init();
}

void IQManager::UpdateGameTime() {
  if (!_isIQMode) return;
  _gameTime += Clock().DeltaTime();
  if (_gameTime + TIME_TOLERANCE < PENALTY_SECONDS) return;
  // Subtracting keeps the overshoot: 10.3 seconds leave 0.3 towards the next penalty.
  _gameTime -= PENALTY_SECONDS;
  ChangeScore(AddScoreType::TimeOut);
}

double IQManager::SecondsToPenalty() const { return _isIQMode ? PENALTY_SECONDS - _gameTime : NEVER_DUE; }

void IQManager::ChangeScore(AddScoreType type) {
  if (TheTable().IsAllFaceUp()) return;
  const int before = score_;
  score_ = std::clamp(score_ + static_cast<int>(type), LOWEST_SCORE, HIGHEST_SCORE);
  count_.Cancel();
  // The steps follow the clamped change: a TimeOut at 77 stops at 75, so two steps send three
  // events.
  count_ = StartRoutine(Change(std::abs(score_ - before)));
}

Routine IQManager::Change(int steps) {
  for (int step = 0; step < steps; ++step) {
    Events().Send(GEvent::IQ_Score_update);
    co_await Seconds(COUNT_STEP_SECONDS);
  }
  Events().Send(GEvent::IQ_Score_update);
}

}  // namespace solitaire
