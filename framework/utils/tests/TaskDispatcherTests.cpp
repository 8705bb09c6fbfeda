/*
 * Tests a dispatcher that passes at most a set number of tasks to an executor, keeps the rest
 * pending, and holds finished tasks' completions until Update is called. The fixture's tests use
 * an executor that runs work only when told to, on the test's own thread, so the exact order can
 * be compared. The later tests use real worker threads and check what must hold under any
 * scheduling: which thread runs what, the limit, cancelling, and the wait in the destructor.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/utils/TaskDispatcher.hpp"
#include "framework/utils/WorkerPool.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Lanternfold::Utils::IWorkExecutor;
using Lanternfold::Utils::Task;
using Lanternfold::Utils::TaskDispatcher;
using Lanternfold::Utils::WorkerPool;

// Holds posted work until the test runs it: the test plays the worker threads.
class ManualExecutor final : public IWorkExecutor {
 public:
  void Post(std::function<void()> work) override { _items.push_back(std::move(work)); }
  size_t Waiting() const { return _items.size(); }
  // Takes the item off the queue before running it, because finishing a task can post the next one
  // and Waiting should count only what is still to run.
  void RunNext() {
    auto work = std::move(_items.front());
    _items.pop_front();
    work();
  }
  // Looks at the queue again after each item, so work posted by the item just run is included.
  void RunAll() {
    while (!_items.empty()) RunNext();
  }

 private:
  std::deque<std::function<void()>> _items;
};

// Keeps the entries without a lock; the test that uses it runs its work on its own thread.
class CollectingSink final : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry& entry) override { entries.push_back(entry); }
  std::vector<Engyn::LogEntry> entries;
};

// Runs the completions until `done` holds; false if it still does not after a bound far beyond
// what the work needs, so a lost completion fails the test instead of hanging it.
template <class Done>
bool UpdateUntil(TaskDispatcher& dispatcher, Done done) {
  // A steady clock, so a change of the system time cannot shorten or stretch the limit.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    dispatcher.Update();
    std::this_thread::yield();
  }
  return true;
}

struct TaskDispatcherTest : ::testing::Test {
  std::shared_ptr<ManualExecutor> executor = std::make_shared<ManualExecutor>();
  // Needs no lock: with the manual executor both work and completions run on the test's thread.
  std::vector<std::string> log;
  std::shared_ptr<Task> MakeTask(const std::string& name, bool withCompletion = true) {
    // Copies the name, since the string passed in may be gone by the time the work runs.
    auto work = [this, name] { log.push_back("work " + name); };
    if (!withCompletion) return std::make_shared<Task>(work);
    return std::make_shared<Task>(work, [this, name] { log.push_back("done " + name); });
  }
};

TEST_F(TaskDispatcherTest, ConcurrencyLimitStartsPendingTasksInDispatchOrder) {
  TaskDispatcher dispatcher(2, executor);
  for (const char* name : {"a", "b", "c", "d", "e"}) dispatcher.Dispatch(MakeTask(name));
  // The limit of 2 lets a and b through; c, d and e stay in the dispatcher.
  EXPECT_EQ(executor->Waiting(), 2u);
  executor->RunNext();  // a finishes: c takes its slot
  EXPECT_EQ(executor->Waiting(), 2u);
  executor->RunAll();
  // Only work entries so far: finishing a task queues its completion but does not run it.
  EXPECT_EQ(log, (std::vector<std::string>{"work a", "work b", "work c", "work d", "work e"}));
  dispatcher.Update();
  EXPECT_EQ(log.size(), 10u);
  EXPECT_EQ(log[5], "done a");
  EXPECT_EQ(log[9], "done e");
  log.clear();
  dispatcher.Update();  // nothing finished since: nothing runs
  EXPECT_TRUE(log.empty());
}

TEST_F(TaskDispatcherTest, CompletionsRunOnlyInUpdate) {
  TaskDispatcher dispatcher(1, executor);
  dispatcher.Dispatch(MakeTask("a"));
  executor->RunAll();
  EXPECT_EQ(log, (std::vector<std::string>{"work a"}));
  dispatcher.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"work a", "done a"}));
}

TEST_F(TaskDispatcherTest, CancelledPendingTaskIsDroppedAndTheNextOneStarts) {
  TaskDispatcher dispatcher(1, executor);
  auto b = MakeTask("b");
  dispatcher.Dispatch(MakeTask("a"));
  dispatcher.Dispatch(b);
  dispatcher.Dispatch(MakeTask("c"));
  // b is still pending behind a. When a finishes, b is skipped and c gets the slot, all within
  // RunAll.
  b->Cancel();
  executor->RunAll();
  dispatcher.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"work a", "work c", "done a", "done c"}));
}

TEST_F(TaskDispatcherTest, CancellingAfterTheWorkSuppressesTheCompletion) {
  TaskDispatcher dispatcher(2, executor);
  auto a = MakeTask("a");
  auto b = MakeTask("b");
  dispatcher.Dispatch(a);
  dispatcher.Dispatch(b);
  executor->RunAll();
  a->Cancel();  // finished, completion not yet run
  auto silent = MakeTask("s");
  // This task has a completion that is switched off, while n below never had one. Both still do
  // their work, so of the four tasks only b reports done.
  silent->SetHaveCompletionAction(false);
  dispatcher.Dispatch(silent);
  dispatcher.Dispatch(MakeTask("n", false));
  executor->RunAll();
  dispatcher.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"work a", "work b", "work s", "work n", "done b"}));
}

TEST_F(TaskDispatcherTest, ThrowingWorkIsLoggedAndItsCompletionStillRuns) {
  // Created outside the block because its entries are read after the dispatcher and the sink's
  // scope have ended.
  auto sink = std::make_shared<CollectingSink>();
  {
    Engyn::Testing::ScopedLogSink sinkScope(sink);
    TaskDispatcher dispatcher(1, executor);
    dispatcher.Dispatch(std::make_shared<Task>([] { throw std::runtime_error("broken work"); },
                                               [this] { log.push_back("done"); }));
    // With a limit of 1 this task can start only if the throwing one gave its slot back.
    dispatcher.Dispatch(MakeTask("next"));
    executor->RunAll();
    dispatcher.Update();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"work next", "done", "done next"}));
  ASSERT_EQ(sink->entries.size(), 1u);
  EXPECT_EQ(sink->entries[0].type, Engyn::LogType::Exception);
  EXPECT_NE(sink->entries[0].message.find("broken work"), std::string::npos);
}

TEST_F(TaskDispatcherTest, AThrowingCompletionLeavesUpdateAndDropsTheRest) {
  TaskDispatcher dispatcher(2, executor);
  dispatcher.Dispatch(std::make_shared<Task>([] {}, [] { throw std::runtime_error("completion"); }));
  dispatcher.Dispatch(MakeTask("b"));
  executor->RunAll();
  EXPECT_THROW(dispatcher.Update(), std::runtime_error);
  // The completion of b was in the batch that the exception cut short. It is not kept for this
  // second Update, so "done b" is missing from the log.
  dispatcher.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"work b"}));
}

TEST(TaskDispatcherThreads, WorkRunsOnWorkersAndCompletionsOnTheCallingThread) {
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> offMain{0}, running{0}, maxRunning{0};
  // Plain integers will do, as completions run inside Update on this thread.
  int completions = 0, completionsOffMain = 0;
  constexpr int N = 40;
  TaskDispatcher dispatcher(3);  // after what its workers use: it waits for them first
  for (int i = 0; i < N; ++i) {
    dispatcher.Dispatch(std::make_shared<Task>(
        [&] {
          int now = ++running;
          // Raises maxRunning to now without losing a higher value from another worker. A failed
          // exchange reloads seen: with now 3 and seen 1, a rival's 2 leads to another try, a
          // rival's 3 ends the loop.
          for (int seen = maxRunning.load(); now > seen && !maxRunning.compare_exchange_weak(seen, now);) {
          }
          if (std::this_thread::get_id() != main) ++offMain;
          --running;
        },
        [&] {
          ++completions;
          if (std::this_thread::get_id() != main) ++completionsOffMain;
        }));
  }
  ASSERT_TRUE(UpdateUntil(dispatcher, [&] { return completions >= N; }))
      << completions << " of " << N << " completions arrived";
  EXPECT_EQ(offMain.load(), N);
  EXPECT_EQ(completionsOffMain, 0);
  EXPECT_LE(maxRunning.load(), 3);
}

TEST(TaskDispatcherThreads, CancellingWhileWorkersRunSuppressesExactlyTheCancelled) {
  std::atomic<int> worked{0};
  int completions = 0;
  constexpr int N = 200;
  TaskDispatcher dispatcher(2);
  for (int i = 0; i < N; ++i) {
    auto task = std::make_shared<Task>([&] { ++worked; }, [&] { ++completions; });
    dispatcher.Dispatch(task);
    // Cancels 100 of the 200 tasks. A worker may have finished such a task already, but no
    // completion can have run, as Update is not called before the loop ends; so the number of
    // completions is exact.
    if (i % 2) task->Cancel();  // read by the workers at the same time
  }
  ASSERT_TRUE(UpdateUntil(dispatcher, [&] { return completions >= N / 2; }))
      << completions << " of " << N / 2 << " completions arrived";
  // One more pass, so that a completion beyond the expected 100 has a chance to show.
  dispatcher.Update();
  EXPECT_EQ(completions, N / 2);
  // Only a lower bound: a cancelled task may or may not have started before it was cancelled.
  EXPECT_GE(worked.load(), N / 2);
}

// Lets the held work go when destroyed.
struct ReleaseOnDrop {
  std::promise<void>& release;
  // A promise can be set only once, so there must be a single object of this type; the task holds
  // it through a shared pointer, and copies of the task's function share it.
  ~ReleaseOnDrop() { release.set_value(); }
};

TEST(TaskDispatcherThreads, DestructorWaitsForRunningWork) {
  // Outlives the dispatcher, so only the dispatcher's own wait can hold its destructor.
  auto pool = std::make_shared<WorkerPool>(1);
  std::atomic<bool> finished{false};
  // Tells the test that the worker is inside the task.
  std::latch started(1);
  // Declared before the dispatcher's block, so it still exists when the pending task is dropped
  // and sets it.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  {
    TaskDispatcher dispatcher(1, pool);
    dispatcher.Dispatch(std::make_shared<Task>(
        [&] {
          started.count_down();
          released.wait();
          finished = true;
        },
        [] {}));
    // Without this wait the destructor could find the first task not yet started, and there would
    // be no running work to wait for.
    started.wait();
    // Pending behind the running work until the destructor drops it: the running work is let go
    // only once the dispatcher's scope has ended.
    dispatcher.Dispatch(std::make_shared<Task>([guard = std::make_shared<ReleaseOnDrop>(release)] {}, [] {}));
  }
  // finished is set only after the release, which comes from the destructor dropping the pending
  // task. Seeing it true here means the destructor went on to wait for the worker.
  EXPECT_TRUE(finished.load()) << "the destructor returned while its work was still running";
}

}  // namespace
