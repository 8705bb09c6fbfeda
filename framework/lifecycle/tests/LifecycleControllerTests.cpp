/*
 * Runs `LifecycleController` on a real `UpdateScheduler`, one hand-made frame at a time, and
 * checks what happens in which frame. Test components write to a shared trace, and `Take` empties
 * it, so a comparison covers just the writes since the one before. Cancellation and errors are
 * triggered by hand through small components that keep the listener or handler the controller gave
 * them. A controller without unfinished setup work needs two frames from `Start` to the update
 * phase, one for setup and one for start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/lifecycle/LifecycleController.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Lifecycle {
namespace {

using Trace = std::vector<std::string>;

// Takes its arguments by value because the coroutine runs on after the caller has returned, when
// references to locals would dangle. It needs one step more than `yields`: with 1, the first step
// writes "step 0" and the second writes "done".
Engyn::Routine Steps(std::shared_ptr<Trace> trace, std::string name, int yields) {
  for (int i = 0; i < yields; ++i) {
    trace->push_back(name + " step " + std::to_string(i));
    co_yield nullptr;
  }
  trace->push_back(name + " done");
}

// A component in every phase but cancel, writing what it is asked to do.
class Component : public ISetupComponent,
                  public IStartComponent,
                  public IUpdateComponent,
                  public ITeardownComponent,
                  public ICleanupComponent {
 public:
  Component(std::shared_ptr<Trace> trace, std::string name, int yields = 0)
      : _trace(std::move(trace)), _name(std::move(name)), _yields(yields) {}
  // An ordinary function and not a coroutine, so "setup" is written when the phase asks for the
  // routine. With no yields it returns an empty routine and is finished in that same frame.
  Engyn::Routine Setup() override {
    _trace->push_back(_name + " setup");
    return _yields > 0 ? Steps(_trace, _name, _yields) : Engyn::Routine();
  }
  void Start() override { _trace->push_back(_name + " start"); }
  void Update(float) override { _trace->push_back(_name + " update"); }
  Engyn::Routine Teardown() override {
    _trace->push_back(_name + " teardown");
    return _yields > 0 ? Steps(_trace, _name, _yields) : Engyn::Routine();
  }
  void Cleanup() override { _trace->push_back(_name + " cleanup"); }

 private:
  std::shared_ptr<Trace> _trace;
  std::string _name;
  int _yields;
};

// Cleaned up only when another phase ran it.
class ExecutionCleanup : public IStartComponent, public IExecutionCleanupComponent {
 public:
  void Start() override { ++starts; }
  void Cleanup() override { ++cleanups; }
  int starts = 0;
  int cleanups = 0;
};

// Answers its cancellation when told to.
class Canceller : public ICancelComponent, public ICancelListener {
 public:
  // Keeps only the address of the listener, so `Answer` may be called after a cancellation has
  // begun and not before. The address is kept afterwards, which lets a test send a late answer.
  void Cancel(ICancelListener& listener) override { _listener = &listener; }
  void Answer(bool successful) { _listener->OnCancelled(successful); }
  void OnCancelled(bool successful) override { heard.push_back(successful); }
  std::vector<bool> heard;

 private:
  ICancelListener* _listener = nullptr;
};

// Plays both ends of the error path: the controller sets itself as this object's handler, and then
// passes the error back to it through `OnError`.
class Reporter : public IErrorDispatcher, public IErrorHandler, public ICleanupComponent {
 public:
  IErrorHandler* Handler() const override { return _handler; }
  void SetHandler(IErrorHandler* handler) override { _handler = handler; }
  void OnError(const Base::Error& error) override { heard.push_back(error.Msg); }
  void Cleanup() override { ++cleanups; }
  std::vector<std::string> heard;
  int cleanups = 0;

 private:
  IErrorHandler* _handler = nullptr;
};

struct LifecycleFixture : ::testing::Test {
  std::shared_ptr<Utils::UpdateScheduler> scheduler = std::make_shared<Utils::UpdateScheduler>();
  std::shared_ptr<Trace> trace = std::make_shared<Trace>();
  LifecycleController controller{scheduler};

  void Frame() { scheduler->Update(0.1f, 0.1f); }
  // Hands over the trace and leaves an empty one behind in one step.
  Trace Take() { return std::exchange(*trace, {}); }
};

TEST_F(LifecycleFixture, ThreeComponentsGoThroughThePhasesInOrderOnePerFrameInSetupAndReversedInTeardown) {
  controller.RegisterComponent(std::make_shared<Component>(trace, "a"));
  controller.RegisterComponent(std::make_shared<Component>(trace, "b", 1));
  controller.RegisterComponent(std::make_shared<Component>(trace, "c"));
  controller.Start();
  EXPECT_EQ(controller.Phase(), PhaseType::Setup);

  Frame();
  EXPECT_EQ(Take(), (Trace{"a setup"}));
  // The setup of b and its first step share a frame, while c has to wait even though b has
  // yielded.
  Frame();
  EXPECT_EQ(Take(), (Trace{"b setup", "b step 0"})) << "one component starts a frame";
  // Finishing b takes a frame of its own; c starts in the next one, so the phase is still setup
  // here.
  Frame();
  EXPECT_EQ(Take(), (Trace{"b done"}));
  EXPECT_EQ(controller.Phase(), PhaseType::Setup);
  // An empty routine ends at once, and as c is the last component the phase moves on within this
  // frame. The start calls follow in the next.
  Frame();
  EXPECT_EQ(Take(), (Trace{"c setup"}));
  EXPECT_EQ(controller.Phase(), PhaseType::Start);
  Frame();
  EXPECT_EQ(Take(), (Trace{"a start", "b start", "c start"}));
  EXPECT_EQ(controller.Phase(), PhaseType::Update);
  Frame();
  EXPECT_EQ(Take(), (Trace{"a update", "b update", "c update"}));

  // Changes the phase but runs nothing; the first teardown routine begins with the next frame.
  controller.Teardown();
  EXPECT_EQ(controller.Phase(), PhaseType::Teardown);
  Frame();
  EXPECT_EQ(Take(), (Trace{"c teardown"})) << "the last registered first";
  Frame();
  EXPECT_EQ(Take(), (Trace{"b teardown", "b step 0"}));
  Frame();
  EXPECT_EQ(Take(), (Trace{"b done"}));
  // The last teardown and the whole cleanup fall into one frame. Cleanup goes in order of
  // registration, unlike teardown.
  Frame();
  EXPECT_EQ(Take(), (Trace{"a teardown", "a cleanup", "b cleanup", "c cleanup"}));
  EXPECT_EQ(controller.Phase(), PhaseType::Cleanup);
  Frame();
  EXPECT_TRUE(Take().empty()) << "the scheduler no longer ticks it";
}

// Three frames end at a yield, and the fourth lets the routine run to its end.
TEST_F(LifecycleFixture, ASetupRoutineOfThreeYieldsHoldsSetupForFourFrames) {
  controller.RegisterComponent(std::make_shared<Component>(trace, "a", 3));
  controller.Start();
  for (int frame = 1; frame <= 3; ++frame) {
    Frame();
    EXPECT_EQ(controller.Phase(), PhaseType::Setup) << frame;
  }
  Frame();
  EXPECT_EQ(controller.Phase(), PhaseType::Start);
}

TEST_F(LifecycleFixture, TheThreeMessagesAndThePhaseLeftAsItWas) {
  EXPECT_THROW(
      {
        try {
          controller.Cancel();
        } catch (const Engyn::InvalidOperationError& e) {
          EXPECT_STREQ(e.what(), "Controller can only be cancelled during the setup phase.");
          // Thrown again so that the outer check sees the exception type after the text has been
          // compared.
          throw;
        }
      },
      Engyn::InvalidOperationError);
  try {
    controller.Teardown();
    ADD_FAILURE();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Controller can only be teared down during the update phase.");
  }
  EXPECT_EQ(controller.Phase(), PhaseType::Stopped);
  controller.Start();
  try {
    controller.Start();
    ADD_FAILURE();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Controller can only be started while stopped");
  }
  EXPECT_EQ(controller.Phase(), PhaseType::Setup);
  // With no components the first frame ends setup and the second passes through start.
  Frame();
  Frame();
  EXPECT_EQ(controller.Phase(), PhaseType::Update);
  EXPECT_THROW(controller.Cancel(), Engyn::InvalidOperationError) << "cancel only during setup";
  EXPECT_EQ(controller.Phase(), PhaseType::Update);
}

// The combined answer is true only if both components agree. Success leads to cleanup or, without
// disposal, back to stopped, while one refusal sends the lifecycle on to start.
TEST_F(LifecycleFixture, CancellingTellsTheListenersThenTheControllerOnSuccessOrGoesToStartOnFailure) {
  struct Case {
    bool first, second, disposeAfterCancel;
    PhaseType after;
  };
  for (const Case& c :
       {Case{true, true, true, PhaseType::Cleanup}, Case{true, true, false, PhaseType::Stopped},
        Case{true, false, true, PhaseType::Start}}) {
    LifecycleController lifecycle(scheduler);
    lifecycle.DisposeAfterCancel = c.disposeAfterCancel;
    auto one = lifecycle.RegisterComponent(std::make_shared<Canceller>());
    auto two = lifecycle.RegisterComponent(std::make_shared<Canceller>());
    // Needs six frames for its setup, so after one frame the controller is certainly still in a
    // phase that can be cancelled.
    auto slow = lifecycle.RegisterComponent(std::make_shared<Component>(trace, "slow", 5));
    lifecycle.Start();
    scheduler->Update(0.1f, 0.1f);
    lifecycle.Cancel();
    EXPECT_EQ(lifecycle.Phase(), PhaseType::Cancel);
    one->Answer(c.first);
    EXPECT_TRUE(one->heard.empty()) << "the listeners wait for every component";
    two->Answer(c.second);
    EXPECT_EQ(one->heard, std::vector<bool>{c.first && c.second});
    EXPECT_EQ(two->heard, std::vector<bool>{c.first && c.second});
    EXPECT_EQ(lifecycle.Phase(), c.after);
    // Drops what setup and a possible cleanup have written, so the next check sees the coming
    // frame alone.
    Take();
    scheduler->Update(0.1f, 0.1f);
    if (c.after == PhaseType::Start) {
      EXPECT_EQ(Take(), (Trace{"slow start"})) << "a failed cancel goes on with the start, setup unfinished";
      EXPECT_EQ(lifecycle.Phase(), PhaseType::Update);
    } else {
      EXPECT_TRUE(Take().empty());
    }
    // The scheduler is shared by the cases, so this lifecycle is ended before the next begins, and
    // its cleanup writes are thrown away below.
    lifecycle.Dispose();
    Take();
  }
}

// The listener is registered as a listener alone, so no answers are awaited and `Cancel` itself
// goes through to the end without a frame.
TEST_F(LifecycleFixture, CancelWithoutCancelComponentsSucceedsAtOnceAndDisposes) {
  auto listener = std::make_shared<Canceller>();
  controller.RegisterCancelListener(listener);
  controller.Start();
  controller.Cancel();
  EXPECT_EQ(listener->heard, std::vector<bool>{true});
  EXPECT_EQ(controller.Phase(), PhaseType::Cleanup);
  EXPECT_THROW(controller.Start(), Engyn::InvalidOperationError) << "cleanup is final";
}

TEST_F(LifecycleFixture, AStoppedControllerCanStartAgainAndALateAnswerChangesNothing) {
  // Without this the successful cancellation would end in cleanup, from which `Start` is refused.
  controller.DisposeAfterCancel = false;
  auto canceller = controller.RegisterComponent(std::make_shared<Canceller>());
  controller.RegisterComponent(std::make_shared<Component>(trace, "a"));
  controller.Start();
  controller.Cancel();
  canceller->Answer(true);
  EXPECT_EQ(controller.Phase(), PhaseType::Stopped);
  controller.Start();
  Frame();
  Frame();
  EXPECT_EQ(controller.Phase(), PhaseType::Update);
  // The canceller still has the listener from the first run. No cancellation is under way, so its
  // answer must not stop the running lifecycle.
  canceller->Answer(true);
  EXPECT_EQ(controller.Phase(), PhaseType::Update) << "a second answer does not stop a running lifecycle";
}

TEST_F(LifecycleFixture, AnErrorTellsTheHandlersAndDisposesOnceAndDetachesTheDispatcher) {
  auto reporter = controller.RegisterComponent(std::make_shared<Reporter>());
  auto component = controller.RegisterComponent(std::make_shared<Component>(trace, "a"));
  EXPECT_EQ(reporter->Handler(), &controller);
  controller.Start();
  Frame();
  Frame();
  Take();
  Base::Error error;
  error.Msg = "lost the board";
  // Sent through the handler the reporter was given, the way a dispatcher reports an error.
  reporter->Handler()->OnError(error);
  EXPECT_EQ(reporter->heard, std::vector<std::string>{"lost the board"});
  EXPECT_EQ(controller.Phase(), PhaseType::Cleanup);
  // Detached on disposal, so the reporter keeps no pointer to a controller that has ended or is
  // later destroyed.
  EXPECT_EQ(reporter->Handler(), nullptr);
  EXPECT_EQ(reporter->cleanups, 1);
  EXPECT_EQ(Take(), (Trace{"a cleanup"}));
  controller.Dispose();
  EXPECT_EQ(reporter->cleanups, 1) << "a second dispose cleans nothing";
}

// The first controller reaches its start phase in the second frame, so the component has run by
// the time of disposal. The second one is disposed without being started, and its component must
// be left alone.
TEST_F(LifecycleFixture, AnExecutionCleanupComponentIsCleanedOnlyWhenItRan) {
  auto ran = controller.RegisterComponent(std::make_shared<ExecutionCleanup>());
  controller.Start();
  Frame();
  Frame();
  controller.Dispose();
  EXPECT_EQ(ran->starts, 1);
  EXPECT_EQ(ran->cleanups, 1);

  LifecycleController never(scheduler);
  // Held by the test as well, so the counter can be read after the controller has let go of its
  // components.
  auto idle = std::make_shared<ExecutionCleanup>();
  never.RegisterComponent(idle);
  never.Dispose();
  EXPECT_EQ(idle->cleanups, 0) << "never executed, never cleaned";
}

}  // namespace
}  // namespace Lanternfold::Lifecycle
