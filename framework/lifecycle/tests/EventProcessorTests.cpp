/*
 * Checks how `EventProcessor` picks handlers, runs validators, passes on results and copes with
 * changes, exceptions and nesting while it dispatches. Handlers append names to a `Calls` vector,
 * so a single comparison covers both which of them ran and in what order. The registration tokens
 * are kept in locals, because resetting a token takes its registration away. `Process` returns
 * whether a live handler was found, which the tests keep apart from whether the event was valid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "framework/lifecycle/EventProcessor.hpp"

namespace Lanternfold::Lifecycle::Tests {
namespace {

// Unrelated to `Engyn::Object`, so an event reaches a handler of this type only through a cast on
// its run-time type.
class IMarked {
 public:
  virtual ~IMarked() = default;
};
struct BaseEvent : Engyn::Object {};
struct DerivedEvent : BaseEvent, IMarked {};
struct OtherEvent : Engyn::Object {};

// Serves as a validator's result in one test and as the processor's state in another.
struct Number : Engyn::Object {
  explicit Number(int v) : Value(v) {}
  int Value;
};
// A result type that no validator produces, so a handler asking for it must stay silent.
struct Text : Engyn::Object {};

using Calls = std::vector<std::string>;

// Keeps each line with a letter for its level in front, so a test can compare level and text
// together.
class CapturingLogger : public Base::Log::ILogger {
 public:
  std::vector<std::string> lines;
  void Log(std::string_view m, const Engyn::Object*) override { lines.push_back("I " + std::string(m)); }
  void LogWarning(std::string_view m, const Engyn::Object*) override {
    lines.push_back("W " + std::string(m));
  }
  void LogError(std::string_view m, const Engyn::Object*) override { lines.push_back("E " + std::string(m)); }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    lines.push_back("X " + std::string(e.what()));
  }
};

// The destructor takes the logger out again even when a test returns early, so later tests do not
// write into this one.
struct ScopedLogger {
  std::shared_ptr<CapturingLogger> logger = std::make_shared<CapturingLogger>();
  ScopedLogger() { Base::Log::SetLogger(logger); }
  ~ScopedLogger() { Base::Log::SetLogger(nullptr); }
};

// The key is made from the address of `calls` and the name, so two separate calls with the same
// arguments give equal keys. That lets a test unregister a handler with a freshly built action.
// The lambda keeps a reference to `calls`, which must outlive the registration.
template <class K>
Engyn::Action<const K&> Record(Calls& calls, const std::string& name) {
  return Engyn::Action<const K&>::Keyed(&calls, name, [&calls, name](const K&) { calls.push_back(name); });
}

// Can be reached in two ways, through the interface and through a bound member function, and
// writes a different name for each.
class Listener : public IEventHandler<BaseEvent> {
 public:
  explicit Listener(Calls& calls) : _calls(calls) {}
  void Handle(const BaseEvent&) override { _calls.push_back("listener"); }
  void OnBase(const BaseEvent&) { _calls.push_back("member"); }

 private:
  Calls& _calls;
};

TEST(EventProcessor, MatchingIsByTheRunTimeTypeOrAlsoItsBasesInterfacesAndTheRoot) {
  struct Case {
    bool derived;
    const char* event;
    Calls expected;
    bool handled;
  };
  // The expected order is that of registration, not of closeness in the class tree: a derived
  // event reaches "root" first because that handler was registered first. In exact mode even a
  // handler for the root type gets nothing but plain root objects.
  const std::vector<Case> cases = {
      {false, "derived", {"derived"}, true},
      {false, "base", {"base"}, true},
      {false, "other", {}, false},
      {false, "root", {"root"}, true},
      {true, "derived", {"root", "derived", "base", "marked"}, true},
      {true, "base", {"root", "base"}, true},
      {true, "other", {"root"}, true},
      {true, "root", {"root"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.derived ? "derived " : "exact ") + c.event);
    EventProcessor<> p(c.derived);
    Calls calls;
    auto root = p.RegisterHandler<Engyn::Object>(Record<Engyn::Object>(calls, "root"));
    auto derived = p.RegisterHandler<DerivedEvent>(Record<DerivedEvent>(calls, "derived"));
    auto base = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "base"));
    auto marked = p.RegisterHandler<IMarked>(Record<IMarked>(calls, "marked"));
    bool handled = false;
    const std::string ev = c.event;
    if (ev == "derived") handled = p.Process(DerivedEvent{});
    if (ev == "base") handled = p.Process(BaseEvent{});
    if (ev == "other") handled = p.Process(OtherEvent{});
    if (ev == "root") handled = p.Process(Engyn::Object{});
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(handled, c.handled);
  }
}

// The outermost call works on a snapshot that nested calls share. The first handler adds "late"
// and removes "gone", yet the nested event still reaches "gone" and not "late". The next outermost
// call takes up both changes, so the second list holds just "late".
TEST(EventProcessor, ChangesDuringProcessingWaitForTheNextOutermostProcess) {
  EventProcessor<> p;
  Calls calls;
  // Declared outside the handler, since a token local to the lambda would not outlive the call
  // that registers "late".
  Engyn::Subscription late;
  int outer = 0;
  auto lateHandler = Record<OtherEvent>(calls, "late");
  auto first = p.RegisterHandler<BaseEvent>(Engyn::Action<const BaseEvent&>([&](const BaseEvent&) {
    calls.push_back("first");
    if (outer++ == 0) {
      late = p.RegisterHandler<OtherEvent>(lateHandler);
      // Returns true at once because the live registry has changed, although the snapshot in use
      // still runs the handler.
      EXPECT_TRUE(p.UnregisterHandler<OtherEvent>(Record<OtherEvent>(calls, "gone")));
      EXPECT_TRUE(p.Process(OtherEvent{})) << "the nested call sees the outer snapshot";
    }
  }));
  auto gone = p.RegisterHandler<OtherEvent>(Record<OtherEvent>(calls, "gone"));
  p.Process(BaseEvent{});
  EXPECT_EQ(calls, (Calls{"first", "gone"}));
  calls.clear();
  p.Process(OtherEvent{});
  EXPECT_EQ(calls, (Calls{"late"}));
}

// A refusal chooses the failure handler instead of stopping the dispatch, and the call returns
// true because a handler took the event.
TEST(EventProcessor, ARefusalStillDispatchesAndHandledIsNotValid) {
  EventProcessor<> p;
  Calls calls;
  int validated = 0;
  auto refuse = p.RegisterValidator<BaseEvent>(Utils::Func<bool, const BaseEvent&>([&](const BaseEvent&) {
    ++validated;
    return false;
  }));
  // Would raise the count to 2 if validation went on after the first refusal.
  auto never = p.RegisterValidator<BaseEvent>(Utils::Func<bool, const BaseEvent&>([&](const BaseEvent&) {
    ++validated;
    return true;
  }));
  auto success = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "success"));
  auto failure = p.RegisterFailureHandler<BaseEvent>(Record<BaseEvent>(calls, "failure"));
  // Accepts any result type, but the refusing validator gives no result, so even this form is left
  // out.
  auto general = p.RegisterResultHandler<BaseEvent, Engyn::Object>(
      Engyn::Action<const BaseEvent&, bool, const ResultPtr<Engyn::Object>&>(
          [&](const BaseEvent&, bool, const ResultPtr<Engyn::Object>&) { calls.push_back("general"); }));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  EXPECT_EQ(validated, 1) << "the first refusal ends validation";
  EXPECT_EQ(calls, (Calls{"failure"})) << "the general form needs a result";
}

TEST(EventProcessor, TheLastValidatorsResultSurvivesAndResultHandlersNeedOne) {
  EventProcessor<> p;
  std::vector<int> seen;
  auto withResult = p.RegisterValidator<BaseEvent, Number>(
      EventValidatorFunc<BaseEvent, Number>([](const BaseEvent&, ResultPtr<Number>& r) {
        r = std::make_shared<Number>(7);
        return true;
      }));
  auto numbers =
      p.RegisterResultHandler<BaseEvent, Number>(Engyn::Action<const BaseEvent&, const ResultPtr<Number>&>(
          [&](const BaseEvent&, const ResultPtr<Number>& n) { seen.push_back(n->Value); }));
  // Writes -1 if it is ever called, which would show up beside the 7.
  auto texts =
      p.RegisterResultHandler<BaseEvent, Text>(Engyn::Action<const BaseEvent&, const ResultPtr<Text>&>(
          [&](const BaseEvent&, const ResultPtr<Text>&) { seen.push_back(-1); }));
  ResultPtr<Engyn::Object> result;
  EXPECT_TRUE(p.Process(BaseEvent{}, result));
  EXPECT_EQ(seen, (std::vector<int>{7})) << "only the handler of the result's type";
  ASSERT_TRUE(std::dynamic_pointer_cast<const Number>(result));

  // Runs after the validator that sets 7. Since the last validator decides the result, the 7 is
  // lost and the number handler has nothing to receive.
  auto without = p.RegisterValidator<BaseEvent>(
      Utils::Func<bool, const BaseEvent&>([](const BaseEvent&) { return true; }));
  seen.clear();
  EXPECT_TRUE(p.Process(BaseEvent{}, result));
  EXPECT_TRUE(seen.empty()) << "the later validator left no result";
  // The variable still held the 7 when the second call began, so this also shows that `Process`
  // clears what the caller passes in.
  EXPECT_FALSE(result);
}

TEST(EventProcessor, AThrowingHandlerReachesTheCallerAndRestoresTheDepth) {
  EventProcessor<> p;
  Calls calls;
  auto thrower = p.RegisterHandler<BaseEvent>(Engyn::Action<const BaseEvent&>([&](const BaseEvent&) {
    calls.push_back("thrower");
    // Throws on the first call only, when its own entry is the single one; on the second call the
    // list has two entries and the next handler gets its turn.
    if (calls.size() == 1) throw std::runtime_error("boom");
  }));
  auto after = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "after"));
  EXPECT_THROW(p.Process(BaseEvent{}), std::runtime_error);
  // If the depth stayed at 1, later calls would count as nested and registry changes would no
  // longer be taken up.
  EXPECT_EQ(p.Depth(), 0);
  EXPECT_EQ(calls, (Calls{"thrower"}));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  EXPECT_EQ(calls, (Calls{"thrower", "thrower", "after"}));
}

TEST(EventProcessor, AGoneOwnerIsNeverCalled) {
  EventProcessor<> p;
  Calls calls;
  auto listener = std::make_shared<Listener>(calls);
  // The cast picks the form that takes a handler object. The processor holds that object weakly,
  // so this registration does not keep the listener alive.
  p.RegisterHandler<BaseEvent>(std::static_pointer_cast<IEventHandler<BaseEvent>>(listener));
  // Bound to a raw pointer, so this token has to be reset before the listener goes.
  auto token =
      p.RegisterHandler<BaseEvent>(Engyn::Action<const BaseEvent&>::Bind(listener.get(), &Listener::OnBase));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  EXPECT_EQ(calls, (Calls{"listener", "member"}));

  // The owner goes with its token; the weakly held object is skipped, then dropped.
  token.Reset();
  listener.reset();
  calls.clear();
  // An expired entry is skipped without counting as handled, so the result is false even while the
  // entry is still stored.
  EXPECT_FALSE(p.Process(BaseEvent{}));
  EXPECT_FALSE(p.Process(BaseEvent{}));
  EXPECT_TRUE(calls.empty());
}

// A token is tied to its own registration and not just to the key. Both registrations here use the
// key "a", but the second has a new wrapper, so the first token finds nothing of its own to
// remove.
TEST(EventProcessor, ATokenRemovesOnlyItsOwnEntryAndOutlivesTheProcessor) {
  Calls calls;
  Engyn::Subscription first;
  {
    EventProcessor<> p;
    first = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "a"));
    EXPECT_TRUE(p.UnregisterHandler<BaseEvent>(Record<BaseEvent>(calls, "a")));
    EXPECT_FALSE(p.UnregisterHandler<BaseEvent>(Record<BaseEvent>(calls, "a")));
    auto again = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "a"));
    first.Reset();  // the earlier token does not remove the new registration
    p.Process(BaseEvent{});
    EXPECT_EQ(calls, (Calls{"a"}));
    // Moves the live token out of the block, so it is reset when the processor is already
    // destroyed.
    first = std::move(again);
  }
  first.Reset();  // after the processor went
}

// Success and failure handlers for one event type share a registry, so equal keys collide. The
// validator refuses in order to give a wrongly added failure handler its chance to run.
TEST(EventProcessor, ASecondRegistrationUnderOneKeyIsIgnored) {
  EventProcessor<> p;
  Calls calls;
  auto s = p.RegisterSuccessHandler<BaseEvent>(Record<BaseEvent>(calls, "h"));
  auto f = p.RegisterFailureHandler<BaseEvent>(Record<BaseEvent>(calls, "h"));
  auto refuse = p.RegisterValidator<BaseEvent>(
      Utils::Func<bool, const BaseEvent&>([](const BaseEvent&) { return false; }));
  // True although nothing was written: the success handler is live and was offered the event,
  // which counts as handled.
  EXPECT_TRUE(p.Process(BaseEvent{}));
  EXPECT_TRUE(calls.empty()) << "it stays a success handler";
}

TEST(EventProcessor, RemovedTypesAndDisposeStopDispatchFromTheNextProcess) {
  EventProcessor<> p;
  Calls calls;
  auto h = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "h"));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  p.UnregisterHandlers<BaseEvent>();
  EXPECT_FALSE(p.Process(BaseEvent{}));
  auto h2 = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "h2"));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  // Disposing empties the processor but does not close it; the registration that follows works as
  // before.
  p.Dispose();
  EXPECT_FALSE(p.Process(BaseEvent{}));
  auto h3 = p.RegisterHandler<BaseEvent>(Record<BaseEvent>(calls, "h3"));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  EXPECT_EQ(calls, (Calls{"h", "h2", "h3"}));
}

TEST(EventProcessor, StatesAndStateHandlersPassThrough) {
  StateEventProcessor<Number> p;
  std::vector<int> seen;
  auto h = p.RegisterStateHandler<BaseEvent>(Engyn::Action<const Number*, const BaseEvent&>(
      [&](const Number* s, const BaseEvent&) { seen.push_back(s ? s->Value : 0); }));
  Number state(5);
  p.Process(&state, BaseEvent{});
  // Without a state the handler gets a null pointer, which the lambda records as 0.
  p.Process(BaseEvent{});
  EXPECT_EQ(seen, (std::vector<int>{5, 0}));
}

// The handler sends its own event again without end, so only the bound stops it. Calls 1 to
// `MaxDepth` run, and the `Process` call made inside the last of them is dropped. As each handler
// makes one nested call, one line is logged.
TEST(EventProcessor, NestingDeeperThanTheBoundIsDroppedWithOneLine) {
  ScopedLogger log;
  EventProcessor<> p;
  int calls = 0;
  auto again = p.RegisterHandler<BaseEvent>(Engyn::Action<const BaseEvent&>([&](const BaseEvent& ev) {
    ++calls;
    p.Process(ev);
  }));
  EXPECT_TRUE(p.Process(BaseEvent{}));
  EXPECT_EQ(calls, EventProcessor<>::MaxDepth);
  EXPECT_EQ(p.Depth(), 0);
#if ORLATH_LOG_KEEPS_LEVEL <= 4
  EXPECT_EQ(log.logger->lines, (std::vector<std::string>{
                                   "E [EventProcessor] Dropped Lanternfold.Lifecycle.Tests.BaseEvent: events "
                                   "nested 64 deep"}));
#endif
}

}  // namespace
}  // namespace Lanternfold::Lifecycle::Tests
