/*
 * Checks the queue that carries actions to the thread that runs the scheduler's updates. Actions
 * are added at any time and from any thread, and run in a batch when the scheduler updates or when
 * the queue is drained directly. The fixture records what ran, what reached the shared exception
 * event and what was logged, so a test can tell the three ways apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/utils/CompoundException.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Lanternfold::Base::MainThreadActionDispatcher;
using Lanternfold::Utils::CompoundException;
using Lanternfold::Utils::UpdateScheduler;

struct DispatcherTest : ::testing::Test {
  std::shared_ptr<UpdateScheduler> scheduler = std::make_shared<UpdateScheduler>();
  std::shared_ptr<MainThreadActionDispatcher> dispatcher = std::make_shared<MainThreadActionDispatcher>();
  std::vector<std::string> log;
  std::vector<std::string> reported;
  // Declared before the scope that takes it, since members are initialised in the order of
  // declaration.
  std::shared_ptr<Engyn::CollectingLogSink> console = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink consoleScope{console};

  DispatcherTest() {
    dispatcher->SetScheduler(scheduler);
    CompoundException::Triggered() += [this](const std::exception_ptr& e) {
      try {
        // An exception_ptr gives no access to its message, so it is thrown again to be read.
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        reported.push_back(ex.what());
      }
    };
  }
  // The event is shared by the whole program and its handler holds this fixture's address, so it
  // has to be emptied before the fixture goes away.
  ~DispatcherTest() override { CompoundException::Triggered().Clear(); }
  void Frame() { scheduler->Update(0.016f, 0.016f); }
  Engyn::Action<> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(DispatcherTest, QueuedActionsRunInOrderAtTheNextUpdate) {
  dispatcher->Add(Engyn::Action<>());  // ignored
  dispatcher->Add(Note("a"));
  dispatcher->Add(Note("b"));
  dispatcher->Add([this] {
    log.push_back("c");
    dispatcher->Add(Note("from c"));  // waits for the next update
  });
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  Frame();
  EXPECT_EQ(log.back(), "from c");
  EXPECT_EQ(log.size(), 4u);

  // An idle update takes no lock and allocates nothing.
  uint64_t before = Engyn::Testing::AllocationCount();
  // Everything queued has already run, so both the direct call and the one through the scheduler
  // meet an empty queue.
  dispatcher->DispatchPending();
  Frame();
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
}

TEST_F(DispatcherTest, AThrowingActionDoesNotDropTheRestOfItsBatch) {
  dispatcher->Add(Note("a"));
  dispatcher->Add([] { throw std::runtime_error("first"); });
  dispatcher->Add(Note("b"));
  dispatcher->Add([] { throw std::runtime_error("second"); });
  dispatcher->Add(Note("c"));
  Frame();
  // Both b and c ran after an action that threw, so one failure ends neither the batch nor its
  // order.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(reported, (std::vector<std::string>{"first"}));             // handed on after the batch
  EXPECT_TRUE(console->Contains(Engyn::LogType::Exception, "second"));  // later ones are logged

  // Called directly, the dispatcher throws the first exception to its caller; on the scheduler's
  // path above it reached the event instead.
  EXPECT_THROW(
      {
        dispatcher->Add([] { throw std::runtime_error("direct"); });
        dispatcher->DispatchPending();
      },
      std::runtime_error);
}

TEST_F(DispatcherTest, SchedulerPropertyMovesTheRegistration) {
  auto other = std::make_shared<UpdateScheduler>();
  dispatcher->SetScheduler(other);
  dispatcher->Add(Note("x"));
  // The old scheduler must no longer drive the queue, or x would run here.
  Frame();
  EXPECT_TRUE(log.empty());
  other->Update(0.016f, 0.016f);
  EXPECT_EQ(log, std::vector<std::string>{"x"});

  // Without a scheduler an action is still accepted but nothing runs it, so the log stays at one
  // entry.
  dispatcher->SetScheduler(nullptr);
  dispatcher->Add(Note("y"));
  other->Update(0.016f, 0.016f);
  EXPECT_EQ(log.size(), 1u);
  dispatcher.reset();  // gone while registered nowhere: nothing to clean up
  other->Update(0.016f, 0.016f);
}

TEST_F(DispatcherTest, ActionsFromOtherThreadsEachRunOnce) {
  constexpr int kThreads = 4, kPerThread = 500;
  // These vectors need no lock: the other threads only add actions, and the actions that write
  // here run in Frame on the main thread.
  std::vector<int> seen(kThreads * kPerThread, 0);
  std::vector<int> order;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // The number holds both parts: thread 2 with i = 7 gives 1007, and 1007 / 500 gives back
        // thread 2.
        int id = t * kPerThread + i;
        dispatcher->Add([&seen, &order, id] {
          ++seen[id];
          order.push_back(id);
        });
      }
    });
  }
  // The main thread drains while the others add.
  for (int i = 0; i < 50; ++i) Frame();
  // All threads must be done before the last Frame, or actions added after it would never run and
  // their count would stay 0.
  for (auto& th : threads) th.join();
  Frame();
  for (int count : seen) ASSERT_EQ(count, 1);
  // Each thread's actions run in the order that thread added them.
  std::vector<int> last(kThreads, -1);
  for (int id : order) {
    // Starting from -1 lets a thread's first action pass, even number 0; after that its numbers
    // must rise.
    ASSERT_GT(id, last[id / kPerThread]);
    last[id / kPerThread] = id;
  }
}

}  // namespace
