/*
 * Drives the update scheduler by hand, pass by pass, and checks which registered objects run, how
 * often and with what elapsed time. Adds and removes are queued and take effect between passes;
 * each pass then feeds a registration from the frame deltas or from the device clock, and
 * exceptions are gathered and reported once the pass is over. ScheduledAction is tested on top of
 * a scheduler, while ActionUpdater is stepped directly. The CompoundException handlers and the
 * app's playing flag are process-wide, so the fixture restores them after a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utils/ActionUpdater.hpp"
#include "framework/utils/CompoundException.hpp"
#include "framework/utils/ScheduledAction.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "framework/utils/UpdateSchedulerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace Lanternfold::Utils;

// Counts its ticks and runs an optional hook inside them.
struct Counter final : IUpdateable {
  int runs = 0;
  // Runs after the count is raised. Tests use it to change the scheduler from inside a pass.
  std::function<void()> onUpdate;
  void Update() override {
    ++runs;
    if (onUpdate) onUpdate();
  }
};

template <class T>
struct DeltaRecorder final : IDeltaUpdateable<T> {
  // Keeps the values in call order, so one comparison checks both how often the object ran and
  // what it was given.
  std::vector<T> received;
  void Update(T elapsed) override { received.push_back(elapsed); }
};

// Both interfaces on one object.
struct Both final : IUpdateable, IDeltaUpdateable<float> {
  // Separate counts reveal which of the two interfaces the scheduler called.
  int plain = 0, delta = 0;
  void Update() override { ++plain; }
  void Update(float) override { ++delta; }
};

// Throws on every update, so it fails again in each pass for as long as it stays registered.
struct Throwing final : IUpdateable {
  std::string message;
  explicit Throwing(std::string m) : message(std::move(m)) {}
  void Update() override { throw Engyn::ArgumentError(message); }
};

// A fake device clock and a collected console for each test; no Triggered handler left behind.
struct SchedulerTest : ::testing::Test {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock clockScope{clock};
  std::shared_ptr<Engyn::CollectingLogSink> log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink logScope{log};
  // Declared last and so destroyed first, while the fake clock and the log sink are still
  // installed.
  UpdateScheduler scheduler;

  // Handlers may capture locals of the finished test. The playing flag is set back here so that it
  // is restored even when a test that cleared it ends early.
  ~SchedulerTest() override {
    CompoundException::Triggered().Clear();
    Engyn::App::Current().SetIsPlaying(true);
  }
  // Gives the scaled and unscaled clocks the same step. Tests that need to tell them apart call
  // Update directly.
  void Pass(float dt = 0.1f) { scheduler.Update(dt, dt); }
};

// Each case arranges its changes before or during the first pass, and the run counts after two
// passes show when they took effect.
TEST_F(SchedulerTest, ChangesTakeEffectBetweenPasses) {
  struct Case {
    const char* name;
    // Arranges the two counters before the first pass; returns nothing.
    std::function<void(UpdateScheduler&, std::shared_ptr<Counter>, std::shared_ptr<Counter>)> arrange;
    int aRuns[2], bRuns[2];  // after the first and the second pass
  };
  const Case cases[] = {
      {"added during a pass runs from the next pass",
       [](UpdateScheduler& s, auto a, auto b) {
         s.Add(a);
         a->onUpdate = [&s, b] { s.Add(b); };
       },
       {1, 2},
       {0, 1}},
      {"removed during a pass still runs in that pass",
       [](UpdateScheduler& s, auto a, auto b) {
         s.Add(a);
         s.Add(b);
         // Whichever runs first removes the other, which still has its turn.
         a->onUpdate = [&s, b] { s.Remove(b.get()); };
         b->onUpdate = [&s, a] { s.Remove(a.get()); };
       },
       {1, 1},
       {1, 1}},
      {"add then remove before a pass registers nothing",
       [](UpdateScheduler& s, auto a, auto b) {
         s.Add(a);
         s.Remove(a.get());
         s.Add(b);
       },
       {0, 0},
       {1, 2}},
      {"remove then add keeps the new registration",
       [](UpdateScheduler& s, auto a, auto) {
         s.Add(a);
         s.Update(0.1f, 0.1f);  // a runs once here; not counted below
         a->runs = 0;
         s.Remove(a.get());
         // With an interval of 0.15 s, the first counted pass gathers 0.1 s and stays silent, and
         // the second reaches 0.2 s and fires. Counts of 0 and 1 therefore prove that the new
         // registration is in use, since the old one ran every pass.
         s.Add(a, UpdateableTimeMode::GameTimeUnscaled, 0.15f);
       },
       {0, 1},
       {0, 0}},
      {"a second add replaces the first",
       [](UpdateScheduler& s, auto a, auto) {
         // An interval of 100 s could not fire within two passes of 0.1 s, so any run must come
         // from the second add.
         s.Add(a, UpdateableTimeMode::GameTimeUnscaled, 100.f);
         s.Add(a);
       },
       {1, 2},
       {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scheduler per case, so no registration leaks from one case into the next.
    UpdateScheduler s;
    auto a = std::make_shared<Counter>();
    auto b = std::make_shared<Counter>();
    c.arrange(s, a, b);
    for (int pass = 0; pass < 2; ++pass) {
      s.Update(0.1f, 0.1f);
      EXPECT_EQ(a->runs, c.aRuns[pass]) << "pass " << pass;
      EXPECT_EQ(b->runs, c.bRuns[pass]) << "pass " << pass;
    }
    a->onUpdate = b->onUpdate = nullptr;  // the hooks hold each other
  }
}

// No pass runs between a change and the check that follows it, so Contains has to take the queue
// into account as well as the applied registrations.
TEST_F(SchedulerTest, ContainsAnswersAsIfPendingChangesWereApplied) {
  auto a = std::make_shared<Counter>();
  EXPECT_FALSE(scheduler.Contains(a.get()));
  scheduler.Add(a);
  EXPECT_TRUE(scheduler.Contains(a.get()));
  Pass();
  EXPECT_TRUE(scheduler.Contains(a.get()));
  scheduler.Remove(a.get());
  EXPECT_FALSE(scheduler.Contains(a.get()));
  // Null is ignored by both calls and is never reported as registered. The typed null pointers
  // select the overload, which a bare nullptr would leave open.
  scheduler.Add(std::shared_ptr<IUpdateable>());
  scheduler.Remove(static_cast<IUpdateable*>(nullptr));
  EXPECT_FALSE(scheduler.Contains(static_cast<IUpdateable*>(nullptr)));
}

// The two base pointers of one object have different addresses, so the scheduler must identify the
// whole object. The second add then replaces the first, and only the delta interface is called.
TEST_F(SchedulerTest, OneRegistrationPerObjectAcrossItsInterfaces) {
  auto both = std::make_shared<Both>();
  scheduler.Add(std::static_pointer_cast<IUpdateable>(both));
  scheduler.Add(std::static_pointer_cast<IDeltaUpdateable<float>>(both));
  Pass();
  Pass();
  EXPECT_EQ(both->plain, 0);
  EXPECT_EQ(both->delta, 2);
  // Removing through the other interface removes the same registration.
  scheduler.Remove(static_cast<IUpdateable*>(both.get()));
  EXPECT_FALSE(scheduler.Contains(static_cast<IDeltaUpdateable<float>*>(both.get())));
}

TEST_F(SchedulerTest, IntervalTimersFireAtMostOncePerPassAndCarryTheRemainder) {
  struct Case {
    const char* name;
    float interval;
    std::vector<float> frames;
    std::vector<int> firingFrames;  // 1-based
  };
  // In 0.3 s frames, 66 frames give 19.8 s and the 67th gives 20.1 s. In 0.4 s frames, the call at
  // 1.2 s carries 0.2 s over, so two more frames complete the next second. After 5.5 s, 4.5 s
  // would remain but only 1 s is kept; frame 2 spends it, and the next call has to wait for the
  // two half-second frames.
  const Case cases[] = {
      {"20 s in 0.3 s frames first fires in frame 67", 20.f, std::vector<float>(70, 0.3f), {67}},
      {"1 s in 0.4 s frames fires at 1.2 s and 2.0 s", 1.f, std::vector<float>(5, 0.4f), {3, 5}},
      {"a 2.5 s frame on 1 s fires once, then once more on the next frame",
       1.f,
       {2.5f, 0.f, 0.f, 0.f},
       {1, 2}},
      {"a 5.5 s frame on 1 s carries one interval only",
       1.f,
       {5.5f, 0.f, 0.f, 0.f, 0.f, 0.5f, 0.5f},
       {1, 2, 7}},
      {"no interval runs every pass", 0.f, {0.1f, 0.2f, 0.3f}, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UpdateScheduler s;
    auto elm = std::make_shared<DeltaRecorder<float>>();
    s.Add(elm, UpdateableTimeMode::GameTimeUnscaled, c.interval);
    std::vector<int> fired;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      size_t before = elm->received.size();
      s.Update(c.frames[i] * 2, c.frames[i]);  // unscaled clock: the scaled value must not be used
      if (elm->received.size() > before) fired.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(fired, c.firingFrames);
    for (size_t k = 0; k < elm->received.size(); ++k) {
      // With an interval the object is told the interval, not the time that really gathered.
      // Without one it gets the delta of that frame.
      EXPECT_FLOAT_EQ(elm->received[k], c.interval > 0 ? c.interval : c.frames[k]);
    }
  }
}

TEST_F(SchedulerTest, MillisecondSourcesRoundToTheNearest) {
  auto scaled = std::make_shared<DeltaRecorder<int>>();
  auto unscaled = std::make_shared<DeltaRecorder<int>>();
  scheduler.Add(scaled, UpdateableTimeIntMode::GameTimeScaled);
  scheduler.Add(unscaled, UpdateableTimeIntMode::GameTimeUnscaled);
  // 16.6 ms rounds up to 17 and 16.4 ms rounds down to 16. The differing arguments also show that
  // each mode reads its own clock.
  scheduler.Update(0.0166f, 0.0164f);
  scheduler.Update(1e30f, 0.f);  // saturates instead of an undefined cast
  EXPECT_EQ(scaled->received, (std::vector<int>{17, std::numeric_limits<int>::max()}));
  EXPECT_EQ(unscaled->received, (std::vector<int>{16, 0}));

  // A 20 ms interval fires once its milliseconds gather, reporting the interval.
  auto fixed = std::make_shared<DeltaRecorder<int>>();
  UpdateSchedulerExtension::Add(scheduler, std::static_pointer_cast<IDeltaUpdateable<int>>(fixed), 20);
  // The totals are 9, 18 and 27 ms, so only the third update passes 20. Scaled time stays at 0,
  // which shows that this overload counts unscaled time.
  for (int i = 0; i < 3; ++i) scheduler.Update(0.f, 0.009f);  // 9 ms each
  EXPECT_EQ(fixed->received, (std::vector<int>{20}));
}

TEST_F(SchedulerTest, DeviceClockSourcesStartAtZeroAndNeverGoNegative) {
  auto real = std::make_shared<DeltaRecorder<float>>();
  auto millis = std::make_shared<DeltaRecorder<int>>();
  auto ticks = std::make_shared<DeltaRecorder<int>>();
  scheduler.Add(real, UpdateableTimeMode::RealTime);
  scheduler.Add(millis, UpdateableTimeIntMode::RealTime);
  scheduler.Add(ticks, UpdateableTimeIntMode::Ticks);

  // The first pass only sets the starting point of the device sources. Its delta is 0 however long
  // the registration has waited.
  clock->Advance(1000);  // before the first pass: not counted
  Pass();
  clock->Advance(0.25);
  Pass();
  clock->AdvanceWall(-3600);  // the wall clock set back an hour: no real time passed
  Pass();
  // A tick is 100 ns, so 300 s is 3,000,000,000 ticks, more than an int can hold, and the value
  // stops at the maximum. The same gap is only 300,000 ms, which fits.
  clock->Advance(300);  // longer than 214.7 s of ticks
  Pass();

  EXPECT_EQ(real->received, (std::vector<float>{0.f, 0.25f, 0.f, 300.f}));
  EXPECT_EQ(millis->received, (std::vector<int>{0, 250, 0, 300000}));
  EXPECT_EQ(ticks->received, (std::vector<int>{0, 2'500'000, 0, std::numeric_limits<int>::max()}));
}

TEST_F(SchedulerTest, RealTimeIntervalsKeepFiringAcrossAClockSetBack) {
  auto elm = std::make_shared<DeltaRecorder<float>>();
  scheduler.Add(elm, UpdateableTimeMode::RealTime, 1.f);
  Pass();
  clock->Advance(0.5);
  Pass();
  // Only the wall clock moves, so the 0.5 s already gathered must survive. With the later 0.6 s
  // the total is 1.1 s, giving exactly one call.
  clock->AdvanceWall(-3600);
  Pass();
  clock->Advance(0.6);
  Pass();
  EXPECT_EQ(elm->received, (std::vector<float>{1.f}));

  // A 45 s gap on a 20 s registration fires once and keeps one interval, so the next pass fires too.
  auto slow = std::make_shared<DeltaRecorder<float>>();
  scheduler.Add(slow, UpdateableTimeMode::RealTime, 20.f);
  Pass();
  clock->Advance(45);
  Pass();
  EXPECT_EQ(slow->received.size(), 1u);
  Pass();
  EXPECT_EQ(slow->received.size(), 2u);
  Pass();
  // The one interval kept from the long gap is used up, and the clock has not moved since.
  EXPECT_EQ(slow->received.size(), 2u);
}

// The device's time set ahead or back while the game runs: the real-time sources measure the
// time that passed, so interval registrations keep their cadence.
TEST_F(SchedulerTest, WallClockJumpsDoNotReachTheRealTimeSources) {
  struct Case {
    const char* name;
    double jump;
  };
  const Case cases[] = {{"a day ahead", 86400}, {"an hour ahead", 3600}, {"an hour back", -3600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock is shared by the cases and keeps its jumps, but a new scheduler takes its starting
    // point from its own first pass.
    UpdateScheduler s;
    auto real = std::make_shared<DeltaRecorder<float>>();
    auto millis = std::make_shared<DeltaRecorder<int>>();
    auto ticks = std::make_shared<DeltaRecorder<int>>();
    s.Add(real, UpdateableTimeMode::RealTime, 5.f);
    s.Add(millis, UpdateableTimeIntMode::RealTime, 5000);
    s.Add(ticks, UpdateableTimeIntMode::Ticks);
    s.Update(0.f, 0.f);
    for (int second = 1; second <= 20; ++second) {
      clock->Advance(1);
      // The jump falls inside the first 5 s interval, where a source reading wall time would fire
      // too early or stall.
      if (second == 3) clock->AdvanceWall(c.jump);
      s.Update(0.f, 0.f);
    }
    // Twenty seconds hold four intervals of 5 s. The tick source has no interval and so reports 21
    // times, once for the starting pass, whose 0 is skipped by the loop below.
    EXPECT_EQ(real->received, (std::vector<float>(4, 5.f)));
    EXPECT_EQ(millis->received, (std::vector<int>(4, 5000)));
    EXPECT_EQ(ticks->received.size(), 21u);
    for (size_t i = 1; i < ticks->received.size(); ++i) EXPECT_EQ(ticks->received[i], 10'000'000) << i;
  }
}

TEST_F(SchedulerTest, UnsupportedModeFailsBeforeAnythingIsQueued) {
  auto a = std::make_shared<Counter>();
  try {
    // A value outside the enum must be refused by Add itself. Failing later, inside a pass, would
    // leave a registration that cannot be served.
    scheduler.Add(a, static_cast<UpdateableTimeMode>(3));
    FAIL() << "no exception";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Unsupported time mode.");
  }
  auto d = std::make_shared<DeltaRecorder<int>>();
  EXPECT_THROW(scheduler.Add(d, static_cast<UpdateableTimeIntMode>(-1)), Engyn::InvalidOperationError);
  EXPECT_FALSE(scheduler.Contains(a.get()));
  Pass();
  EXPECT_EQ(a->runs, 0);
}

TEST_F(SchedulerTest, FailuresOfAPassAreReportedAfterItInOrder) {
  auto bad1 = std::make_shared<Throwing>("first");
  auto bad2 = std::make_shared<Throwing>("second");
  auto good = std::make_shared<Counter>();
  scheduler.Add(bad1);
  scheduler.Add(good);
  Pass();  // the order within a pass is the table's: learn it from a pass with one failure
  scheduler.Add(bad2);

  std::vector<std::string> reported;
  int goodRunsWhenReported = -1;
  // Called once per failure with the stored exception, which has to be rethrown to read its
  // message. The run count of the good element is captured here to show that the pass had already
  // finished.
  CompoundException::Triggered() += [&](const std::exception_ptr& e) {
    goodRunsWhenReported = good->runs;
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      reported.push_back(ex.what());
    }
  };
  Pass();
  // An assertion rather than an expectation, because the lines below index both entries.
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(goodRunsWhenReported, 2);  // every element ran before the report
  // Which failure comes first is left open; only a stable order from pass to pass is required.
  EXPECT_NE(reported[0], reported[1]);
  // The failing elements stay registered: the next pass reports them again, in the same order.
  std::vector<std::string> first = reported;
  reported.clear();
  Pass();
  EXPECT_EQ(reported, first);
}

TEST_F(SchedulerTest, WithoutAHandlerEachFailureIsLoggedAsAnException) {
  // The scheduler holds the only lasting reference, so the second log entry also shows that a
  // failure does not unregister the object.
  scheduler.Add(std::make_shared<Throwing>("boom"));
  Pass();
  Pass();
  EXPECT_EQ(log->Count(Engyn::LogType::Exception), 2u);
  EXPECT_TRUE(log->Contains(Engyn::LogType::Exception, "boom"));
}

TEST_F(SchedulerTest, OutsidePlayModeTheReportThrowsAndNoChangeIsLost) {
  Engyn::App::Current().SetIsPlaying(false);
  auto late = std::make_shared<Counter>();
  auto bad = std::make_shared<Throwing>("tool");
  auto adder = std::make_shared<Counter>();
  // Queues a change in the same pass that ends with an exception. The order of the two elements
  // does not matter, since the throw comes only after both have run.
  adder->onUpdate = [this, late] { scheduler.Add(late); };
  scheduler.Add(bad);
  scheduler.Add(adder);
  try {
    Pass();
    FAIL() << "no exception";
  } catch (const CompoundException& e) {
    EXPECT_EQ(e.Exceptions().size(), 1u);
    EXPECT_EQ(e.Message(), "Multiple Exceptions thrown:\n1. ArgumentError: tool\n");
  }
  // Without this the next pass would throw again. Clearing the hook below keeps it from adding the
  // late counter a second time.
  scheduler.Remove(bad.get());
  adder->onUpdate = nullptr;
  Pass();
  EXPECT_EQ(late->runs, 1);  // added in the pass that threw
}

TEST(CompoundExceptionTest, MessageListsEachExceptionWithItsInnerOnes) {
  std::vector<std::exception_ptr> list = {
      std::make_exception_ptr(
          Engyn::ArgumentError("outer", std::make_exception_ptr(Engyn::InvalidOperationError(
                                            "middle", std::make_exception_ptr(Engyn::IOError("inner")))))),
      std::make_exception_ptr(Engyn::TimeoutError("late")),
  };
  // The numbers count the listed exceptions only. Inner ones follow on their own lines, indented
  // by four more spaces per level.
  EXPECT_EQ(CompoundException(list).Message(),
            "Multiple Exceptions thrown:\n"
            "1. ArgumentError: outer\n"
            "    InvalidOperationError: middle\n"
            "        IOError: inner\n"
            "2. TimeoutError: late\n");
  EXPECT_EQ(CompoundException::GetString({}), "Multiple Exceptions thrown:\n");
  CompoundException::Trigger({});  // nothing to report, nothing thrown
}

TEST_F(SchedulerTest, SteadyPassAllocatesNothing) {
  std::vector<std::shared_ptr<Counter>> counters;
  for (int i = 0; i < 50; ++i) {
    counters.push_back(std::make_shared<Counter>());
    // Mixes three time modes with and without an interval, so the steady passes cover firing as
    // well as merely gathering time.
    scheduler.Add(counters.back(), static_cast<UpdateableTimeMode>(i % 3), (i % 2) ? 0.35f : 0.f);
  }
  auto ticks = std::make_shared<DeltaRecorder<int>>();
  // Reserved up front because a growing vector would be counted as an allocation of the pass. At
  // most one call per pass keeps the recorder well below 1000 entries.
  ticks->received.reserve(1000);
  scheduler.Add(ticks, UpdateableTimeIntMode::Ticks, 5);
  // Applies the queued adds, which may allocate, before the count is taken.
  Pass();
  uint64_t before = Engyn::Testing::AllocationCount();
  for (int i = 0; i < 200; ++i) {
    clock->Advance(0.01);
    Pass(0.016f);
  }
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
  // Counter 0 has no interval, so it runs in this first pass and in the 200 measured ones.
  EXPECT_EQ(counters[0]->runs, 201);
}

TEST_F(SchedulerTest, ScheduledActionRunsItsIterationsPerStart) {
  auto shared = std::make_shared<UpdateScheduler>();
  int calls = 0;
  ScheduledAction action(
      shared, [&] { ++calls; }, 3);
  // Three iterations at an interval of 2 s with 1 s passes give calls in frames 2, 4 and 6, after
  // which the action stops by itself.
  action.Start(2.f);
  std::vector<int> callFrames;
  for (int frame = 1; frame <= 10; ++frame) {
    int before = calls;
    shared->Update(1.f, 1.f);
    if (calls > before) callFrames.push_back(frame);
  }
  EXPECT_EQ(callFrames, (std::vector<int>{2, 4, 6}));
  EXPECT_FALSE(action.IsStarted());
  // A new start renews the full number of iterations, so three more calls bring the total to 6.
  action.Start(2.f);
  for (int frame = 0; frame < 10; ++frame) shared->Update(1.f, 1.f);
  EXPECT_EQ(calls, 6);

  // Every pass when no interval, whatever the mode.
  ScheduledAction endless(shared, [&] { ++calls; });
  // The fake clock stands still and the frame deltas are 0, so no time passes in any mode. The
  // four calls come from the passes alone.
  endless.Start(0, UpdateableTimeMode::RealTime);
  calls = 0;
  for (int frame = 0; frame < 4; ++frame) shared->Update(0.f, 0.f);
  EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, ScheduledActionAfterDisposeOrDestructionDoesNothing) {
  auto shared = std::make_shared<UpdateScheduler>();
  int calls = 0;
  ScheduledAction action(shared, [&] { ++calls; });
  action.Start();
  shared->Update(0.1f, 0.1f);
  action.Dispose();
  // Dispose is final: a later Start registers nothing, so the count stays at 1.
  action.Start();  // ignored
  shared->Update(0.1f, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(action.IsStarted());

  {
    // Destroyed while a pass holds its registration: the pass calls nothing.
    auto doomed = std::make_unique<ScheduledAction>(shared, [&] { ++calls; });
    doomed->Start();
    shared->Update(0.1f, 0.1f);
    auto killer = std::make_shared<Counter>();
    // Holds a reference to the local pointer, so the scheduler must not be updated after this
    // block. The second reset finds the pointer empty and does nothing.
    killer->onUpdate = [&doomed] { doomed.reset(); };
    shared->Add(killer);
    shared->Update(0.1f, 0.1f);
    shared->Update(0.1f, 0.1f);
  }
  // An upper bound, because the order within a pass is not fixed. One call comes from the first
  // action and one from the doomed action's first pass; a third happens only if it runs before the
  // killer.
  EXPECT_LE(calls, 3);
}

TEST(ActionUpdaterTest, CallsOncePerUpdateWithTheFrequency) {
  std::vector<float> calls;
  // The gathered time starts at one full interval, so the totals are 1.5, 0.9, 1.1, 5.1 and 4.1.
  // Each call takes 1 away, and only the second update stays below the interval.
  ActionUpdater updater([&](float f) { calls.push_back(f); }, 1.f, 0.f);
  updater.Update(0.5f);  // no start delay: the first update already has more than freq
  updater.Update(0.4f);
  updater.Update(0.2f);
  updater.Update(5.f);  // one call, the rest is kept
  updater.Update(0.f);
  EXPECT_EQ(calls, (std::vector<float>{1.f, 1.f, 1.f, 1.f}));

  // With a start delay the first call comes within that delay.
  int first = -1;
  for (int attempt = 0; attempt < 20; ++attempt) {
    int steps = 0;
    bool called = false;
    ActionUpdater delayed([&](float) { called = true; }, 1.f, 1.f);
    // The step limit ends the loop even if the callback never comes; the check after it would then
    // fail.
    while (!called && steps < 1000) {
      delayed.Update(0.01f);
      ++steps;
    }
    first = std::max(first, steps);
  }
  // Takes the slowest of the twenty updaters. One step more than 100 is allowed, because a hundred
  // float steps of 0.01 need not add up to exactly 1.
  EXPECT_LE(first, 101);
}

}  // namespace
