#include <gtest/gtest.h>

#include <atomic>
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
#include "platform/engyn/core/Debug.hpp"

namespace {

using Lanternfold::Utils::IWorkExecutor;
using Lanternfold::Utils::Task;
using Lanternfold::Utils::TaskDispatcher;

// Holds posted work until the test runs it: the test plays the worker threads.
class ManualExecutor final : public IWorkExecutor {
 public:
  void Post(std::function<void()> work) override { _items.push_back(std::move(work)); }
  size_t Waiting() const { return _items.size(); }
  void RunNext() {
    auto work = std::move(_items.front());
    _items.pop_front();
    work();
  }
  void RunAll() {
    while (!_items.empty()) RunNext();
  }

 private:
  std::deque<std::function<void()>> _items;
};

class CollectingSink final : public Engyn::ILogSink {
 public:
  void Write(const Engyn::LogEntry& entry) override { entries.push_back(entry); }
  std::vector<Engyn::LogEntry> entries;
};

struct TaskDispatcherTest : ::testing::Test {
  std::shared_ptr<ManualExecutor> executor = std::make_shared<ManualExecutor>();
  std::vector<std::string> log;
  std::shared_ptr<Task> MakeTask(const std::string& name, bool withCompletion = true) {
    auto work = [this, name] { log.push_back("work " + name); };
    if (!withCompletion) return std::make_shared<Task>(work);
    return std::make_shared<Task>(work, [this, name] { log.push_back("done " + name); });
  }
};

TEST_F(TaskDispatcherTest, ConcurrencyLimitStartsPendingTasksInDispatchOrder) {
  TaskDispatcher dispatcher(2, executor);
  for (const char* name : {"a", "b", "c", "d", "e"}) dispatcher.Dispatch(MakeTask(name));
  EXPECT_EQ(executor->Waiting(), 2u);
  executor->RunNext();  // a finishes: c takes its slot
  EXPECT_EQ(executor->Waiting(), 2u);
  executor->RunAll();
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
  silent->SetHaveCompletionAction(false);
  dispatcher.Dispatch(silent);
  dispatcher.Dispatch(MakeTask("n", false));
  executor->RunAll();
  dispatcher.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"work a", "work b", "work s", "work n", "done b"}));
}

TEST_F(TaskDispatcherTest, ThrowingWorkIsLoggedAndItsCompletionStillRuns) {
  auto sink = std::make_shared<CollectingSink>();
  auto previous = Engyn::Debug::SetSink(sink);
  {
    TaskDispatcher dispatcher(1, executor);
    dispatcher.Dispatch(std::make_shared<Task>([] { throw std::runtime_error("broken work"); },
                                               [this] { log.push_back("done"); }));
    dispatcher.Dispatch(MakeTask("next"));
    executor->RunAll();
    dispatcher.Update();
  }
  Engyn::Debug::SetSink(previous);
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
  dispatcher.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"work b"}));
}

TEST(TaskDispatcherThreads, WorkRunsOnWorkersAndCompletionsOnTheCallingThread) {
  TaskDispatcher dispatcher(3);
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> offMain{0}, running{0}, maxRunning{0};
  int completions = 0, completionsOffMain = 0;
  constexpr int N = 40;
  for (int i = 0; i < N; ++i) {
    dispatcher.Dispatch(std::make_shared<Task>(
        [&] {
          int now = ++running;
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
  while (completions < N) {
    dispatcher.Update();
    std::this_thread::yield();
  }
  EXPECT_EQ(offMain.load(), N);
  EXPECT_EQ(completionsOffMain, 0);
  EXPECT_LE(maxRunning.load(), 3);
}

TEST(TaskDispatcherThreads, CancellingWhileWorkersRunSuppressesExactlyTheCancelled) {
  TaskDispatcher dispatcher(2);
  std::atomic<int> worked{0};
  int completions = 0;
  constexpr int N = 200;
  for (int i = 0; i < N; ++i) {
    auto task = std::make_shared<Task>([&] { ++worked; }, [&] { ++completions; });
    dispatcher.Dispatch(task);
    if (i % 2) task->Cancel();  // read by the workers at the same time
  }
  while (completions < N / 2) {
    dispatcher.Update();
    std::this_thread::yield();
  }
  dispatcher.Update();
  EXPECT_EQ(completions, N / 2);
  EXPECT_GE(worked.load(), N / 2);
}

TEST(TaskDispatcherThreads, DestructorWaitsForRunningWork) {
  std::atomic<bool> finished{false};
  std::latch started(1);
  std::promise<void> go;
  std::shared_future<void> goSignal = go.get_future().share();
  std::thread releaser;
  {
    TaskDispatcher dispatcher(1);
    dispatcher.Dispatch(std::make_shared<Task>(
        [&] {
          started.count_down();
          goSignal.wait();
          finished = true;
        },
        [] {}));
    started.wait();
    releaser = std::thread([&] { go.set_value(); });
  }  // the worker still uses the dispatcher when it finishes: the destructor must wait for it
  EXPECT_TRUE(finished.load());
  releaser.join();
}

}  // namespace
