#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "framework/utils/PriorityCoroutineAction.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/SceneOperation.hpp"

namespace {

using namespace Lanternfold::Utils;
using Engyn::Routine;
using Log = std::shared_ptr<std::vector<std::string>>;

Log NewLog() {
  return std::make_shared<std::vector<std::string>>();
}

Routine Steps(Log log, std::string name, int yields) {
  for (int i = 0; i < yields; ++i) {
    log->push_back(name + " " + std::to_string(i));
    co_yield nullptr;
  }
  log->push_back(name + " end");
}

Routine Parent(Log log) {
  log->push_back("parent start");
  co_yield Steps(log, "child", 0);
  log->push_back("parent resumed");
}

Routine YieldsWait(Log log) {
  log->push_back("before wait");
  co_yield Engyn::WaitForSeconds{1.f};
  log->push_back("after wait");
  co_yield Engyn::Box(42);
  log->push_back("after number");
}

Routine Throws(Log log) {
  log->push_back("throws");
  throw std::runtime_error("step failed");
  co_return;
}

// Steps the runner, writing "update N" before each update.
struct UpdateRunnerTest : ::testing::Test {
  Log log = NewLog();
  UpdateCoroutineRunner runner;
  int updates = 0;
  void Update() {
    log->push_back("update " + std::to_string(++updates));
    runner.Update();
  }
};

TEST_F(UpdateRunnerTest, FrameCountsOfNothingAndNestedYields) {
  runner.StartCoroutine(Steps(log, "r", 2));
  EXPECT_TRUE(log->empty());  // no step inside StartCoroutine
  for (int i = 0; i < 4; ++i) Update();
  EXPECT_EQ(*log, (std::vector<std::string>{"update 1", "r 0", "update 2", "r 1", "update 3", "r end",
                                            "update 4"}));

  // A child that ends at its first step: it steps at the next update and the parent resumes in it.
  log->clear();
  updates = 0;
  runner.StartCoroutine(Parent(log));
  for (int i = 0; i < 3; ++i) Update();
  EXPECT_EQ(*log, (std::vector<std::string>{"update 1", "parent start", "update 2", "child end",
                                            "parent resumed", "update 3"}));
}

TEST_F(UpdateRunnerTest, NewerRoutinesStepFirst) {
  runner.StartCoroutine(Steps(log, "old", 1));
  runner.StartCoroutine(Steps(log, "new", 1));
  Update();
  EXPECT_EQ(*log, (std::vector<std::string>{"update 1", "new 0", "old 0"}));
}

TEST_F(UpdateRunnerTest, InvalidYieldRaisesInItsUpdateAndTheRoutineGoesOnAfterIt) {
  runner.StartCoroutine(YieldsWait(log));
  try {
    Update();
    FAIL() << "no exception";
  } catch (const UpdateCoroutineRunner::InvalidYieldStatementException& e) {
    EXPECT_STREQ(e.what(), "[UpdateCoroutineRunner] Cannot process this yield command: WaitForSeconds");
  }
  try {
    Update();
    FAIL() << "no exception";
  } catch (const UpdateCoroutineRunner::InvalidYieldStatementException& e) {
    EXPECT_STREQ(e.what(), "[UpdateCoroutineRunner] Cannot process this yield command: Boxed<int>");
  }
  Update();
  EXPECT_EQ(log->back(), "after number");
}

TEST_F(UpdateRunnerTest, AThrowingStepStopsThatUpdateAndItsRoutineEnds) {
  runner.StartCoroutine(Steps(log, "older", 3));
  runner.StartCoroutine(Throws(log));
  EXPECT_THROW(Update(), std::runtime_error);
  Update();
  Update();
  // The older routine waited one update; the failed one was dropped at its next step.
  EXPECT_EQ(*log,
            (std::vector<std::string>{"update 1", "throws", "update 2", "older 0", "update 3", "older 1"}));
}

TEST_F(UpdateRunnerTest, StopCoroutine) {
  Routine a = runner.StartCoroutine(Steps(log, "a", 5));
  EXPECT_EQ(runner.StartCoroutine(nullptr), nullptr);
  runner.StopCoroutine(nullptr);
  runner.StopCoroutine(Steps(log, "never started", 1));
  Update();
  runner.StopCoroutine(a);
  Update();
  EXPECT_EQ(*log, (std::vector<std::string>{"update 1", "a 0", "update 2"}));
}

// Stops another routine from inside a step of the walk, including the one the walk goes to next.
Routine Stopper(Log log, UpdateCoroutineRunner* runner, std::shared_ptr<Routine> victim) {
  log->push_back("stopper");
  runner->StopCoroutine(*victim);
  co_return;
}

TEST_F(UpdateRunnerTest, StoppingTheNextRoutineDuringAWalkIsSafe) {
  auto victim = std::make_shared<Routine>(Steps(log, "victim", 3));
  runner.StartCoroutine(*victim);
  runner.StartCoroutine(Stopper(log, &runner, victim));
  Update();
  Update();
  EXPECT_EQ(*log, (std::vector<std::string>{"update 1", "stopper", "update 2"}));
}

TEST(UpdateCoroutineRunnerTest, RunsFromTheSchedulerItWasGiven) {
  auto scheduler = std::make_shared<UpdateScheduler>();
  Log log = NewLog();
  {
    UpdateCoroutineRunner runner(scheduler);
    runner.StartCoroutine(Steps(log, "r", 1));
    scheduler->Update(0.1f, 0.1f);
    scheduler->Update(0.1f, 0.1f);
  }
  scheduler->Update(0.1f, 0.1f);  // the runner has gone: nothing left to call
  EXPECT_EQ(*log, (std::vector<std::string>{"r 0", "r end"}));
}

TEST(ImmediateCoroutineRunnerTest, RunsToTheEndInsideTheCallIgnoringYields) {
  Log log = NewLog();
  ImmediateCoroutineRunner runner;
  Routine r = runner.StartCoroutine(Parent(log));
  EXPECT_FALSE(r.MoveNext());
  EXPECT_EQ(*log, (std::vector<std::string>{"parent start", "parent resumed"}));  // the child is not run
  EXPECT_EQ(runner.StartCoroutine(nullptr), nullptr);
}

Routine LevelRoutine(Log log, int* frame, std::string name, int yields) {
  for (int i = 0; i <= yields; ++i) {
    log->push_back(name + "@" + std::to_string(*frame));
    if (i < yields) co_yield Engyn::WaitForSeconds{100.f};  // what a routine yields is ignored
  }
}

TEST(PriorityCoroutineActionTest, LevelsRunOneAfterAnotherWithTheirRoutinesSideBySide) {
  Log log = NewLog();
  int frame = 0;
  auto runner = std::make_shared<UpdateCoroutineRunner>();
  PriorityCoroutineAction<> list(runner);
  list.Add(0, [log, &frame] { return LevelRoutine(log, &frame, "low", 0); });
  list.Add(INT_MAX, [log, &frame] { return LevelRoutine(log, &frame, "a", 2); });
  list.Add(INT_MAX, [log, &frame] { return LevelRoutine(log, &frame, "b", 2); });
  list.Add(5, Func<Routine>());  // skipped
  list.Add(-1000, [log, &frame] { return LevelRoutine(log, &frame, "last", 0); });
  PriorityCoroutineAction<>::DefaultStarter byLevel = [log, &frame](int p) {
    return p == 0 ? LevelRoutine(log, &frame, "default0", 0) : Routine();
  };
  list.Add(byLevel);
  list.Add(byLevel);  // once only
  list.Run();
  for (frame = 1; frame <= 8; ++frame) {
    runner->Update();
    // Added during the run (its copy of the levels is taken at its first step): waits for the next run.
    if (frame == 1) list.Add(INT_MAX, [log, &frame] { return LevelRoutine(log, &frame, "late", 0); });
  }
  // The top level's routines step in frames 1-3, last added first; the empty level 5 costs no
  // frame; each level with routines takes one frame at least.
  EXPECT_EQ(*log, (std::vector<std::string>{"b@1", "a@1", "b@2", "a@2", "b@3", "a@3", "default0@4", "low@4",
                                            "last@5"}));

  list.Remove(byLevel);
  log->clear();
  list.Run();
  for (frame = 1; frame <= 2; ++frame) runner->Update();
  EXPECT_EQ(*log, (std::vector<std::string>{"late@1", "b@1", "a@1", "b@2", "a@2"}));
}

// A restart runs the list again while a routine of the first run still lives: each run keeps
// its own routines, every one runs to its end, one step per frame.
TEST(PriorityCoroutineActionTest, OverlappingRunsKeepTheirOwnRoutines) {
  Log log = NewLog();
  int frame = 0;
  auto runner = std::make_shared<UpdateCoroutineRunner>();
  PriorityCoroutineAction<> list(runner);
  int run = 0;
  list.Add(0, [log, &frame, &run] { return LevelRoutine(log, &frame, "run" + std::to_string(++run), 4); });
  list.Run();
  for (frame = 1; frame <= 8; ++frame) {
    runner->Update();
    if (frame == 2) list.Run();
  }
  EXPECT_EQ(*log, (std::vector<std::string>{"run1@1", "run1@2", "run2@3", "run1@3", "run2@4", "run1@4",
                                            "run2@5", "run1@5", "run2@6", "run2@7"}));
}

TEST(PriorityCoroutineActionTest, RunWithoutARunnerFails) {
  PriorityCoroutineAction<> list;
  try {
    list.Run();
    FAIL() << "no exception";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Please specify a coroutine runner in the constructor");
  }
  // Its routine can still be run by hand: an empty list ends at once.
  EXPECT_FALSE(list.RunCoroutine().MoveNext());
}

// The engine runner on a headless engine: frames of 0.1 s unless a test says otherwise.
struct EngineRunnerTest : ::testing::Test {
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.frameDelta = 0.1}};
  Engyn::Ref<EngynUpdateRunner> runner = MakeRunner();
  Log log = NewLog();

  // On an object kept across scene loads, as the services root's is.
  static Engyn::Ref<EngynUpdateRunner> MakeRunner() {
    auto object = Engyn::SceneObject::Create("Services");
    Engyn::KeepAcrossSceneLoads(object);
    return object->AddComponent<EngynUpdateRunner>();
  }
};

template <class T>
struct DeltaRecorder final : IDeltaUpdateable<T> {
  std::vector<T> received;
  void Update(T elapsed) override { received.push_back(elapsed); }
};

TEST_F(EngineRunnerTest, EachFramePassesScaledTimeAndCappedUnscaledTime) {
  auto unscaled = std::make_shared<DeltaRecorder<float>>();
  auto scaled = std::make_shared<DeltaRecorder<float>>();
  auto millis = std::make_shared<DeltaRecorder<int>>();
  runner->Add(unscaled);
  runner->Add(scaled, UpdateableTimeMode::GameTimeScaled);
  runner->Add(millis);
  EXPECT_TRUE(runner->Contains(unscaled.get()));
  Engyn::Time::SetTimeScale(2.f);
  host.Step(0.1);
  host.Step(2.0);  // a long frame: the unscaled value is capped, the scaled one is the engine's
  ASSERT_EQ(unscaled->received.size(), 2u);
  EXPECT_FLOAT_EQ(unscaled->received[0], 0.1f);
  EXPECT_FLOAT_EQ(unscaled->received[1], 0.5f);
  EXPECT_FLOAT_EQ(scaled->received[0], 0.2f);
  EXPECT_FLOAT_EQ(scaled->received[1], Engyn::Time::deltaTime());
  EXPECT_EQ(millis->received, (std::vector<int>{100, 500}));
  runner->Remove(unscaled.get());
  host.Step();
  EXPECT_EQ(unscaled->received.size(), 2u);
}

TEST_F(EngineRunnerTest, RoutinesTakeTheirFirstStepInsideStartAndTheRestPerFrame) {
  Routine r = runner->StartCoroutine(Steps(log, "r", 2));
  EXPECT_EQ(*log, std::vector<std::string>{"r 0"});
  host.Step();
  EXPECT_EQ(log->back(), "r 1");
  runner->StopCoroutine(r);
  host.Step();
  EXPECT_EQ(log->size(), 2u);
}

TEST_F(EngineRunnerTest, DelayedActions) {
  int calls = 0;
  auto count = [&calls] { ++calls; };
  for (float delay : {0.f, -5.f}) {
    calls = 0;
    EXPECT_TRUE(EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(*runner, count, delay));
    EXPECT_EQ(calls, 0);
    host.Step();
    EXPECT_EQ(calls, 1) << delay;
  }
  EXPECT_EQ(EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(*runner, {}, 1.f), nullptr);
  EXPECT_EQ(EngynCoroutineRunnerExtensions::ActionDelayerWithScaledTime(*runner, {}, 1.f), nullptr);

  // Server seconds, on the device clock the host moves with its frames.
  calls = 0;
  EngynCoroutineRunnerExtensions::ActionDelayerWithRealSeconds(*runner, count, 0.35f);
  host.StepFrames(3);
  EXPECT_EQ(calls, 0);
  host.Step();
  EXPECT_EQ(calls, 1);

  // Scaled seconds: a time scale of 0 holds the wait.
  calls = 0;
  EngynCoroutineRunnerExtensions::ActionDelayerWithScaledTime(*runner, count, 0.25f);
  Engyn::Time::SetTimeScale(0.f);
  host.StepFrames(5);
  EXPECT_EQ(calls, 0);
  Engyn::Time::SetTimeScale(1.f);
  host.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(EngineRunnerTest, WaitForRealSecondsFollowsServerTime) {
  Routine none = TimeUtils::WaitForRealSeconds(0.f);
  EXPECT_FALSE(none.MoveNext());  // no time asked: ends at its first step

  Routine wait = TimeUtils::WaitForRealSeconds(10.f);
  EXPECT_TRUE(wait.MoveNext());
  TimeUtils::SetOffset(TimeSpan::FromSeconds(10));  // the server clock moves on
  EXPECT_FALSE(wait.MoveNext());
  TimeUtils::SetOffset(TimeSpan::Zero());

  // The device's time set ahead or back measures no time; time that passes does.
  struct Case {
    const char* name;
    double jump;
  };
  for (Case c : {Case{"a day ahead", 86400}, Case{"an hour ahead", 3600}, Case{"an hour back", -3600}}) {
    SCOPED_TRACE(c.name);
    Routine w = TimeUtils::WaitForRealSeconds(5.f);
    EXPECT_TRUE(w.MoveNext());
    host.Clock().AdvanceWall(c.jump);
    host.Clock().Advance(4);
    EXPECT_TRUE(w.MoveNext());
    host.Clock().Advance(1);
    EXPECT_FALSE(w.MoveNext());
  }
}

TEST_F(EngineRunnerTest, SceneLoadWatchers) {
  Engyn::SceneManager::AddToBuildList("WatchedScene",
                                      [] { return std::vector<Engyn::Ref<Engyn::SceneObject>>{}; });
  Engyn::SceneManager::SetAsyncLoadFrames(3);
  struct Case {
    bool progressForm;
    bool expectProgressCalls;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    int calls = 0, doneCalls = 0;
    auto finished = [&](const std::shared_ptr<Engyn::AsyncOperation>& op) {
      ++calls;
      if (op->IsDone()) ++doneCalls;
    };
    auto op = c.progressForm
                  ? EngynCoroutineRunnerExtensions::LoadSceneAsyncProgress(
                        *runner, "WatchedScene", Engyn::LoadSceneMode::Additive, finished)
                  : EngynCoroutineRunnerExtensions::LoadSceneAsyncProgress(*runner, "WatchedScene", finished);
    ASSERT_TRUE(op);
    host.StepUntil([&] { return doneCalls > 0; }, 20);
    host.StepFrames(2);
    EXPECT_EQ(doneCalls, 1);
    if (c.expectProgressCalls)
      EXPECT_GT(calls, 1);
    else
      EXPECT_EQ(calls, 1);
  }
  EXPECT_EQ(EngynCoroutineRunnerExtensions::LoadSceneAsync(*runner, "NoSuchScene", {}), nullptr);
}

}  // namespace
