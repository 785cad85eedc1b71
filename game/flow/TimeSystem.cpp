/*
 * Adds frame time to the game time, the idle time and the time since the last score decay, as long
 * as IsCounting holds. Update acts when a limit is reached, and SecondsToNeed, registered along
 * with it, tells how long nothing will be due; the two must use the same limits. InitData stops
 * the clock and StartTime sets it going. The calendar functions use the local date instead.
 */
#include "game/flow/TimeSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Scheduler.h"
#include "foundation/events/GEvent.h"
#include "foundation/time/TimeTool.h"
#include "game/flow/GStaticDefine.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/IQManager.h"
#include "game/screens/PanelPopCountDown.h"
#include "rules/Scoring.h"

namespace solitaire {
namespace {

constexpr double IDLE_SECONDS = 50;
constexpr double STARTED_AFTER_SECONDS = 1;

DateTime StartOfWeek(const DateTime& time) {
  constexpr int DAYS_IN_WEEK = 7;
  constexpr int MONDAY = 1;
  // Day 3 goes back (3 - 1 + 7) % 7 = 2 days and day 0 goes back 6. The added 7 keeps the
  // remainder from turning negative.
  return time.Date().AddDays(-((time.DayOfWeek() - MONDAY + DAYS_IN_WEEK) % DAYS_IN_WEEK));
}

}  // namespace

void TimeSystem::OnSingletonInit() {
  Events().On(*this, GEvent::Game_Click, [this] { _undoTime = 0; });
  EveryFrame([this] { Update(); }, [this] { return SecondsToNeed(); });
}

void TimeSystem::InitData() {
  GameTime = 0;
  _isPause = true;
  IQManager::Instance().Init();
}

void TimeSystem::StartTime() {
  // The handler set in OnSingletonInit answers this event by restarting the idle time, as it does
  // for any other sender.
  Events().Send(GEvent::Game_Click);
  _isPause = false;
}

GameTimeData TimeSystem::GetTimeData() const {
  using namespace TimeTool;
  const int seconds = GetTimeSecond();
  // 3725 seconds give 1 hour, 2 minutes and 5 seconds.
  return {seconds / HOUR_SECOND, seconds % HOUR_SECOND / MINUTE_SECOND, seconds % MINUTE_SECOND};
}

double TimeSystem::SecondsToNeed() const {
  if (!IsCounting()) return NEVER_DUE;
  // At 3.4 seconds this is 0.6. The tolerance matches GetTimeSecond, so a time just short of 4
  // already counts as 4 and waits for 5.
  const double next_second = std::floor(GameTime + TIME_TOLERANCE) + 1 - GameTime;
  const double left = std::min({next_second, IDLE_SECONDS - _undoTime, Scoring::SECONDS_PER_TIME_PENALTY - _timeOutTime,
                                IQManager::Instance().SecondsToPenalty()});
  // What is left is measured in scaled time, as the timers are, and is converted for the caller
  // here.
  return SecondsUntil(Clock().Time() + left, TimeBase::Scaled);
}

int TimeSystem::GetTimeSecond() const { return static_cast<int>(GameTime + TIME_TOLERANCE); }

std::int64_t TimeSystem::GetTimeStamp() { return Clock().Now().LocalSeconds(); }

bool TimeSystem::IsSameTimeZone(std::int64_t stamp, GEnum::BestRecordType period) {
  using enum GEnum::BestRecordType;
  if (stamp <= 0) return true;
  const DateTime then = DateTime::FromLocalSeconds(stamp);
  const DateTime now = Clock().Now();
  switch (period) {
    case Today:
      return then.Date() == now.Date();
    case Week:
      // Comparing the Mondays keeps a week whole when it runs across a new year.
      return StartOfWeek(then) == StartOfWeek(now);
    case Month:
      return then.year == now.year && then.month == now.month;
    case Year:
      return then.year == now.year;
    case AllTime:
      break;
  }
  return true;
}

bool TimeSystem::IsCounting() const {
  if (_isPause || Panels().IsPopOpen()) return false;
  const GameManager& game = GameManager::Instance();
  return game.IsGameReady() || game.IsAutoCollecting();
}

void TimeSystem::Update() {
  if (!IsCounting()) return;
  const double frame = Clock().DeltaTime();
  GameTime += frame;
  _undoTime += frame;
  _timeOutTime += frame;
  IQManager::Instance().UpdateGameTime();

  if (_undoTime + TIME_TOLERANCE >= IDLE_SECONDS) {
    Panels().Open<PanelPopCountDown>();
    // Without this the countdown would be due again on the next counted frame. Both timers here
    // restart from zero and drop the overshoot, unlike the IQ penalty.
    _undoTime = 0;
  }
  if (_timeOutTime + TIME_TOLERANCE >= Scoring::SECONDS_PER_TIME_PENALTY) {
    Helper::AddScore(GConstDefine::NEW_SCORE_OUT_TIME);
    _timeOutTime = 0;
  }
  // The flag stays set until GameManager::InitData clears it for the next deal.
  if (GameTime > STARTED_AFTER_SECONDS) GStaticDefine::Instance().IsAnalyticGameStartInThisLevel = true;
}

}  // namespace solitaire
