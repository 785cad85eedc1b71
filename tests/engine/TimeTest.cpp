/*
 * Drives the engine's clock, timers, routines, tweens and event bus frame by frame and checks what
 * ran, in which order and when. Most tests hang marking callbacks on the fixture's owner, advance
 * time with Frame or Wait, then compare the collected trace with an expected string. The last
 * three ask the engine how long it may sleep, and two of them then step it over such a sleep.
 * Expected times follow from the steps set up earlier in the same test, so changing one wait
 * shifts the later checks.
 */
#include <string_view>
#include <thread>

#include "engine/core/EventBus.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"
#include "foundation/threads/Loom.h"
#include "tests/engine/EngineTest.h"

namespace solitaire {
namespace {

class TimeTest : public EngineTest {
 protected:
  // One character per call, so a trace such as "uus" shows both the order and the number of calls.
  Action Note(char mark) {
    return [this, mark] { trace += mark; };
  }
  // Starts from 0 and is linear, so the shown value is proportional to elapsed time: Slide(10, 1)
  // shows 5 after half a second. Every slide writes the same field, so two running at once would
  // overwrite each other.
  Tween Slide(double to, double seconds) {
    return Tween::Value(owner, 0, to, seconds, [this](double shown) { value = shown; }).SetEase(Ease::Linear);
  }

  Owner owner;
  double value = 0;
};

// The string is held by pointer across the wait and must outlive the routine, while the action is
// a by-value parameter and lives in the coroutine's own frame.
Routine Steps(std::string* trace, Action midway) {
  *trace += 'a';
  co_await Seconds(0.5);
  midway();
  *trace += 'b';
}

// The flag comes as a pointer so that a test can change it while the routine is suspended; a copy
// would keep the value from the start.
Routine Outer(std::string* trace, Action midway, const bool* go_on) {
  co_await Steps(trace, std::move(midway));
  *trace += 'c';
  QWaitUntil allowed([go_on] { return *go_on; });
  co_await allowed;
  *trace += 'd';
}

TEST_F(TimeTest, AFrameRunsItsPhasesInOrder) {
  Frame();
  // Work is registered in the reverse of the expected order, so "123456" can come only from the
  // order of the phases, not from that of registration.
  Sequence(owner).Call(Note('6'));
  // The action is a parameter, not a capture: the lambda object is a temporary that is gone before
  // the routine resumes, but parameters are kept in the coroutine's frame.
  owner.StartRoutine([](Action note) -> Routine {
    co_await NextFrame();
    note();
  }(Note('5')));
  owner.After(0, Note('4'));
  owner.EveryFrame(Note('3'));
  owner.EveryFixedStep(Note('2'));
  // Joining at once guarantees that the call is queued before the next frame begins.
  std::jthread([this] { Loom::QueueOnMainThread(owner.Life(), Note('1')); }).join();
  Frame();
  EXPECT_EQ(trace, "123456");
}

TEST_F(TimeTest, TheTimeScaleHoldsOnlyScaledWork) {
  owner.After(0.5, Note('s'));
  owner.Every(0.4, Note('u'), TimeBase::Unscaled);
  Clock().SetTimeScale(0);
  // With the scale at 0 the unscaled timer still fires at 0.4 and 0.8, while the scaled one stays
  // at 0.
  Wait(1);
  EXPECT_EQ(trace, "uu");
  Clock().SetTimeScale(5);
  // 0.1 real seconds at scale 5 make the 0.5 scaled seconds that 's' needs. Unscaled time is only
  // 1.1, short of the third 'u' at 1.2.
  Wait(0.1);
  EXPECT_EQ(trace, "uus");
}

TEST_F(TimeTest, ARoutineWaitsForInnerRoutinesAndConditions) {
  bool go_on = false;
  const Job job = owner.StartRoutine(Outer(
      &trace, [] {}, &go_on));
  // Stops one frame before the inner wait ends, so 'b' must not be there yet.
  Wait(0.5 - Pilot::FRAME);
  EXPECT_EQ(trace, "a");
  Wait(1);
  EXPECT_EQ(trace, "abc");
  go_on = true;
  Frame();
  EXPECT_EQ(trace, "abcd");
  EXPECT_FALSE(job.IsActive());
}

TEST_F(TimeTest, ASequenceRunsStepsInTurnAndSideBySide) {
  // The slide and the inner two-second wait both begin at 0.5. The group lasts as long as its
  // longer member, so the sequence completes at 2.5, not at 1.5 when the slide ends.
  Sequence(owner).Wait(0.5).Call(Note('a')).Then(Slide(10, 1)).With(Sequence(owner).Wait(2)).OnComplete(Note('z'));
  Wait(1);
  EXPECT_NEAR(value, 5, 1e-6);
  Wait(1.4);
  EXPECT_EQ(trace, "a");
  Wait(0.1);
  EXPECT_EQ(trace, "az");
}

TEST_F(TimeTest, CompleteRunsEveryCallbackOnceAndKillRunsNone) {
  const Tween completed = Sequence(owner).Then(Slide(10, 1).OnComplete(Note('a'))).Wait(5).Call(Note('b')).SetDelay(1);
  Slide(99, 1).SetId("doomed").OnComplete(Note('x'));
  Tweens().Kill("doomed");
  // Completing skips the delay and the waits but still runs 'a' and 'b' in order; the second call
  // must add nothing.
  completed.Complete();
  completed.Complete();
  // Longer than the 7 seconds the sequence would have taken (1 + 1 + 5), so a callback left behind
  // would show up as an extra mark.
  Wait(10);
  EXPECT_EQ(trace, "ab");
  EXPECT_EQ(value, 10);
}

TEST_F(TimeTest, LoopsRepeatCallbacksAndYoyosComeBack) {
  Sequence(owner).Wait(0.25).Call(Note('.')).SetLoops(3);
  Slide(10, 1).SetYoyo(Tween::FOREVER);
  // The three loops are over at 0.75. The yoyo reaches 10 after one second and has come back for
  // 0.75 of the next, which leaves 2.5.
  Wait(1.75);
  EXPECT_EQ(trace, "...");
  EXPECT_NEAR(value, 2.5, 1e-6);
}

// The callbacks write into the owner itself, so the sanitizers see any that runs too late.
struct Victim : Owner {
  std::string scribbles;
};

TEST_F(TimeTest, AnOwnerMayDieInTheMiddleOfItsOwnWork) {
  const bool go_on = true;
  const std::vector<std::function<void(Victim&, Action, Action)>> kinds = {
      [](Victim& victim, Action die, Action late) { Sequence(victim).Wait(0.1).Call(die).Call(late).OnComplete(late); },
      [](Victim& victim, Action die, Action late) {
        victim.After(0.1, die);
        victim.After(0.1, late);
        victim.Every(0.1, late);
      },
      [&](Victim& victim, Action die, Action) { victim.StartRoutine(Outer(&trace, die, &go_on)); },
      [](Victim& victim, Action die, Action late) {
        Events().On(victim, 1, die);
        Events().On(victim, 1, late);
        // Here the victim dies while the event is being delivered, inside start itself, so the
        // second handler must be dropped from a delivery already under way.
        Events().Send(1);
      },
  };
  for (const auto& start : kinds) {
    auto victim = std::make_unique<Victim>();
    // Refers to the victim's string, not to the pointer, which is already null by the time a late
    // call could come.
    const auto late = [&scribbles = victim->scribbles] { ADD_FAILURE() << (scribbles += "ran after its owner"); };
    start(
        *victim, [&] { victim.reset(); }, late);
    Wait(1);
    EXPECT_FALSE(victim);
  }
  // The routine that killed its owner still runs on to the end of Steps, hence 'b'. Outer is not
  // resumed, though its condition is already true, hence no 'c' or 'd'.
  EXPECT_EQ(trace, "ab");
}

TEST_F(TimeTest, HandlersMayComeAndGoDuringADelivery) {
  struct Listener : Owner {
    void Hear() { ++heard; }
    int heard = 0;
  } listener;
  Owner leaver;
  Events().On(leaver, 7, [&] {
    Events().Off(leaver, 7);
    Events().On(owner, 7, Note('n'));
  });
  // Registered twice on purpose: two sends give two calls, not four, so a duplicate counts once.
  Events().On(listener, 7, &Listener::Hear);
  Events().On(listener, 7, &Listener::Hear);
  Events().On<int>(owner, 7, [this](int number) { trace += std::to_string(number); });
  Events().Send(7, 1);
  Events().Send(7, 2);
  // The handler added during the first delivery waits for the second one, and there it runs after
  // the older ones: "1", then "2", then 'n'.
  EXPECT_EQ(trace, "12n");
  EXPECT_EQ(listener.heard, 2);
}

TEST_F(TimeTest, AStillEngineKnowsHowLongItMaySleep) {
  EXPECT_EQ(engine.SecondsToNeed(), NEVER_DUE);
  // Lets tween cases fit the table's Job signature. The returned job is empty, so cancelling it
  // does not stop the tween; KillAllOf does that after each case.
  const auto Started = [](const Tween& /*running*/) { return Job(); };
  bool holds = false;
  struct Case {
    const char* what;
    std::function<Job()> start;
    // In real seconds: a scaled wait of 1.5 at half speed needs 1.5 / 0.5 = 3.
    double need;
  };
  const Case cases[] = {
      {"a timer", [&] { return owner.After(2, [] {}); }, 2},
      {"a scaled timer at half speed", [&] { return owner.After(1, [] {}); }, 2},
      {"an unscaled timer at half speed",
       [&] {
         return owner.After(
             1, [] {}, TimeBase::Unscaled);
       },
       1},
      {"a routine's wait", [&] { return owner.StartRoutine(Steps(&trace, [] {})); }, 0.5},
      {"a hook that counts", [&] { return owner.EveryFrame([] {}, [] { return 1.5; }); }, 1.5},
      {"a hook that waits for others", [&] { return owner.EveryFrame([] {}, [] { return NEVER_DUE; }); }, NEVER_DUE},
      {"a condition not yet met",
       [&] {
         return owner.StartRoutine([](const bool* go_on) -> Routine {
           QWaitUntil allowed([go_on] { return *go_on; });
           co_await allowed;
         }(&holds));
       },
       NEVER_DUE},
      {"a plain hook", [&] { return owner.EveryFrame([] {}); }, 0},
      {"the next frame", [&] { return owner.StartRoutine([]() -> Routine { co_await NextFrame(); }()); }, 0},
      {"a tween", [&] { return owner.StartRoutine([](Tween tween) -> Routine { co_await tween; }(Slide(1, 5))); }, 0},
      {"a tween's delay", [&] { return Started(Slide(1, 5).SetDelay(0.7)); }, 0.7},
      {"a sequence's wait before it moves", [&] { return Started(Sequence(owner).Wait(1.5).Then(Slide(0, 0.01))); },
       1.5},
      {"a sequence's wait before it calls back", [&] { return Started(Sequence(owner).Wait(0.4).Call([] {})); }, 0.4},
      {"a delayed step of a sequence", [&] { return Started(Sequence(owner).Then(Slide(1, 1).SetDelay(0.25))); }, 0.25},
      {"a sequence's wait at half speed", [&] { return Started(Sequence(owner).Wait(1.5).Then(Slide(0, 1))); }, 3},
      {"a sequence that waits on and on",
       [&] { return Started(Sequence(owner).Wait(0.8).Call([] {}).SetLoops(Tween::FOREVER)); }, 0.8},
      {"a wait beside a tween", [&] { return Started(Sequence(owner).Wait(2).With(Slide(1, 1))); }, 0},
  };
  for (const Case& each : cases) {
    // The wording of a case picks its time scale, so renaming one can change what it measures.
    Clock().SetTimeScale(std::string_view(each.what).ends_with("half speed") ? 0.5 : 1);
    const Job job = each.start();
    const double need = engine.SecondsToNeed();
    // Equality comes first because NEVER_DUE must match itself; were it infinite, the difference
    // would be NaN and fail the tolerance check.
    EXPECT_TRUE(need == each.need || std::abs(need - each.need) < 1e-5) << each.what << ": " << need;
    job.Cancel();
    // The need is that of the whole engine, so anything left running would spoil the next case.
    Tweens().KillAllOf(owner.Life());
    Frame();
  }
  Clock().SetTimeScale(1);
  const Job waiting = owner.StartRoutine([](const bool* go_on) -> Routine {
    QWaitUntil allowed([go_on] { return *go_on; });
    co_await allowed;
  }(&holds));
  holds = true;  // a frame's work meets the condition: it needs the next frame to go on
  EXPECT_EQ(engine.SecondsToNeed(), 0);
  Frame();
  EXPECT_FALSE(waiting.IsActive());
  // A job posted from another thread counts as work due at once.
  std::jthread([] { Jobs().Post([] {}); }).join();
  EXPECT_EQ(engine.SecondsToNeed(), 0);
}

TEST_F(TimeTest, ASequenceLetsTheEngineSleepThroughItsWaitsAndWakesForEachStep) {
  Sequence(owner).Wait(1.5).Then(Slide(10, 1)).Wait(2).Call(Note('c'));
  EXPECT_NEAR(engine.SecondsToNeed(), 1.5, 1e-5);
  engine.StepAfterSleep(1.5, 1.5);
  EXPECT_EQ(engine.SecondsToNeed(), 0) << "it moves from now";
  // Ends the one-second slide and goes up to about 0.1 seconds into the two-second wait, hence the
  // bounds of 1.8 and 2 below.
  Wait(1.1);
  EXPECT_EQ(value, 10);
  const double planned = engine.SecondsToNeed();
  EXPECT_GT(planned, 1.8);
  EXPECT_LE(planned, 2);
  engine.StepAfterSleep(planned, planned);
  EXPECT_EQ(trace, "c");
  EXPECT_EQ(engine.SecondsToNeed(), NEVER_DUE);
}

TEST_F(TimeTest, AfterASleepTheClockIsRightAndNothingLeapsAhead) {
  // Counts only while nothing has arrived, as the game's clock counts only while no pop-up is open.
  bool has_arrived = false;
  double counted = 0;
  // The hook reports no need of its own, so the timer alone sets the planned sleep of 3 seconds.
  owner.EveryFrame([&] { counted += has_arrived ? 0 : Clock().DeltaTime(); }, [] { return NEVER_DUE; });
  owner.After(3, [&] {
    trace += 't';
    Slide(1, 1);
  });
  const double start = Clock().Time();
  const double planned = engine.SecondsToNeed();
  ASSERT_NEAR(planned, 3, 1e-5);

  engine.StepAfterSleep(planned, planned);
  EXPECT_EQ(trace, "t");
  EXPECT_NEAR(Clock().Time() - start, 3, 1e-5);
  EXPECT_NEAR(counted, 3, 1e-5);
  // The slide goes from 0 to 1 in one second, so its value equals the seconds it has run.
  EXPECT_NEAR(value, Pilot::FRAME, 1e-9) << "a tween begun on waking moves one frame, not the whole sleep";
  Wait(1);
  EXPECT_EQ(engine.SecondsToNeed(), NEVER_DUE);

  // Woken early: what arrived comes after the slept time is counted, in a frame of its own.
  std::jthread([&] { Jobs().Post([&] { has_arrived = true; }); }).join();
  counted = 0;
  // The hook first counts 40 seconds less one frame with the flag still false; the posted job then
  // sets it, and the last frame adds nothing.
  engine.StepAfterSleep(40, NEVER_DUE);
  EXPECT_TRUE(has_arrived);
  EXPECT_NEAR(counted, 40 - Pilot::FRAME, 1e-9);

  // A sleep that ran far beyond its plan, as when the computer slept too, counts as a hitch beyond it.
  const double real = Clock().RealTime();
  const double frames = Clock().Time();
  owner.After(2, Note('u'));
  engine.StepAfterSleep(3600, 2);
  EXPECT_EQ(trace, "tu");
  // The planned 2 seconds less one frame pass in full, then the rest of the hour is cut to a
  // single longest frame. Real time is not cut.
  EXPECT_NEAR(Clock().Time() - frames, 2 - Engine::FRAME + Engine::LONGEST_FRAME, 1e-5);
  EXPECT_NEAR(Clock().RealTime() - real, 3600, 1e-6);
}

}  // namespace
}  // namespace solitaire
