/*
 * Pins down in which frame and phase a coroutine step runs, and what stops, restarts or fails a
 * routine. The routines append label, frame number and phase to a shared log, while engine hooks
 * and Update keep the phase name current. Tests compare the whole log with an expected list, so a
 * missing, extra or misplaced step fails. The log is global, so each test clears it before
 * starting a routine, in most cases by building a Host. The last test steps routines by hand with
 * MoveNext instead of letting the engine resume them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;

std::vector<std::string> g_log;
// Only ever points at string literals, so there is nothing to own or free.
const char* g_phase = "Outside";

// "<label>@<frame>:<phase>", so a table can say in which frame and phase each step ran.
void Log(const std::string& label) {
  g_log.push_back(label + "@" + std::to_string(Time::frameCount()) + ":" + g_phase);
}

class Runner : public Behaviour {
  ENGYN_TYPE(Runner, (Engyn::Behaviour))
 public:
  // Runs in each Update and receives the runner, so a test can start a routine from inside a
  // frame. Empty means nothing happens.
  std::function<void(Runner&)> onUpdate;

 protected:
  // Sets the phase here because the hooks in Host cover only the other three phases. A routine
  // started from onUpdate takes its first step inside this call and so logs "Update".
  void Update() override {
    g_phase = "Update";
    if (onUpdate) onUpdate(*this);
  }
};

// Steps of 0.25 s (exact in binary), with the phase names kept up to date.
struct Host {
  HeadlessHost host{{.frameDelta = 0.25}};
  // Each hook has to fire before the engine resumes the routines of that phase, or their entries
  // would carry the name of the phase before.
  Host() {
    g_log.clear();
    g_phase = "Outside";
    Engine& e = host.GetEngine();
    e.Hook(FrameHook::SceneWork) += [] { g_phase = "SceneWork"; };
    e.Hook(FrameHook::Routines) += [] { g_phase = "Routines"; };
    e.Hook(FrameHook::EndOfFrame) += [] { g_phase = "EndOfFrame"; };
  }
  // The phase is reset after each frame, so a first step run by StartCoroutine in test code
  // between frames logs "Outside".
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      host.Step();
      g_phase = "Outside";
    }
  }
};

Ref<Runner> MakeRunner(const char* name = "Runner") {
  return SceneObject::Create(name)->AddComponent<Runner>();
}

class TestOperation final : public AsyncOperation {
 public:
  // Lets a test choose the moment at which the operation completes.
  void Finish() { Complete(); }
};

// The frame and phase of "resumed" show when the engine took the yielded value as satisfied.
Routine Yielding(YieldValue y) {
  Log("first");
  co_yield y;
  Log("resumed");
}

Routine Child(YieldValue y) {
  Log("child");
  co_yield y;
  Log("child resumed");
}

Routine ChildEndingAtOnce() {
  Log("child");
  co_return;
}

// The child arrives as a routine that has not run yet: its body starts only once it is yielded,
// which is why "parent" comes before "child" in the expected logs.
Routine Parent(Routine child) {
  Log("parent");
  co_yield child;
  Log("parent resumed");
}

Routine Inner() {
  Log("inner");
  co_yield nullptr;
  Log("inner resumed");
}

// The first yield moves the start of Inner out of Update and into the routine phase of frame 2, so
// a routine is added while the engine is stepping routines.
Routine StartsAnother(Ref<Runner> owner) {
  co_yield nullptr;
  owner->StartCoroutine(Inner());
}

// Yields the next frame twice, then ends.
class Countdown final : public IEnumerator {
 public:
  // The test uses the value before the decrement: successive calls log 2, 1 and 0 and return true,
  // true and false. Further calls go on returning false.
  bool MoveNext() override {
    Log("countdown " + std::to_string(_left));
    return _left-- > 0;
  }
  // Hands out a reference to a member, so it stays valid between steps for as long as the
  // enumerator lives.
  const YieldValue& Current() const override { return _current; }

 private:
  int _left = 2;
  YieldValue _current = NextFrame{};
};

// Each case gets a new host, starts one routine from Update in frame 1 and runs six frames. Time
// is 0.25 s in frame 1, so a wait of 0.5 s ends at 0.75 s, which is frame 3. At time scale 0 the
// scaled wait never ends, and only the first entry is expected.
TEST(Routines, FrameAndPhaseInWhichEachKindOfYieldResumes) {
  struct Case {
    const char* name;
    std::function<Routine(Runner&)> make;
    std::vector<std::string> expected;
    float timeScale = 1.f;
  };
  // Completed before any routine sees it. Yielding it still costs one frame: the routine resumes
  // in frame 2, not within its first step.
  auto done = std::make_shared<TestOperation>();
  done->Finish();
  // The cases capture this by reference because their make functions run only in frame 1 of their
  // own case, after the loop has stored a new operation here. A copy taken while the table is
  // built would be null.
  std::shared_ptr<TestOperation> later;  // completed in frame 3's scene phase

  const std::vector<Case> cases = {
      {"nullptr", [](Runner&) { return Yielding(nullptr); }, {"first@1:Update", "resumed@2:Routines"}},
      {"NextFrame", [](Runner&) { return Yielding(NextFrame{}); }, {"first@1:Update", "resumed@2:Routines"}},
      {"WaitForSeconds 0.5 from t=0.25",
       [](Runner&) { return Yielding(WaitForSeconds{0.5f}); },
       {"first@1:Update", "resumed@3:Routines"}},
      {"WaitForSeconds 0 is the next frame",
       [](Runner&) { return Yielding(WaitForSeconds{0.f}); },
       {"first@1:Update", "resumed@2:Routines"}},
      {"WaitForSeconds stalls at time scale 0",
       [](Runner&) { return Yielding(WaitForSeconds{0.5f}); },
       {"first@1:Update"},
       0.f},
      {"WaitForSecondsRealtime ignores time scale 0",
       [](Runner&) { return Yielding(WaitForSecondsRealtime{0.5f}); },
       {"first@1:Update", "resumed@3:Routines"},
       0.f},
      {"EndOfFrame is the same frame",
       [](Runner&) { return Yielding(EndOfFrame{}); },
       {"first@1:Update", "resumed@1:EndOfFrame"}},
      {"operation done in frame 3",
       [&](Runner&) { return Yielding(std::shared_ptr<AsyncOperation>(later)); },
       {"first@1:Update", "resumed@3:Routines"}},
      {"operation done already",
       [&](Runner&) { return Yielding(std::shared_ptr<AsyncOperation>(done)); },
       {"first@1:Update", "resumed@2:Routines"}},
      {"nested: first step at once, parent resumes in the step the child ends",
       [](Runner&) { return Parent(Child(nullptr)); },
       {"parent@1:Update", "child@1:Update", "child resumed@2:Routines", "parent resumed@2:Routines"}},
      {"nested child ending in its first step",
       [](Runner&) { return Parent(ChildEndingAtOnce()); },
       {"parent@1:Update", "child@1:Update", "parent resumed@1:Update"}},
      {"nested child waiting seconds",
       [](Runner&) { return Parent(Child(WaitForSeconds{0.5f})); },
       {"parent@1:Update", "child@1:Update", "child resumed@3:Routines", "parent resumed@3:Routines"}},
      {"nested child waiting for the end of the frame",
       [](Runner&) { return Parent(Child(EndOfFrame{})); },
       {"parent@1:Update", "child@1:Update", "child resumed@1:EndOfFrame", "parent resumed@1:EndOfFrame"}},
      {"hand-written enumerator",
       [](Runner&) { return Routine(std::make_shared<Countdown>()); },
       {"countdown 2@1:Update", "countdown 1@2:Routines", "countdown 0@3:Routines"}},
      {"hand-written enumerator nested",
       [](Runner&) { return Parent(Routine(std::make_shared<Countdown>())); },
       {"parent@1:Update", "countdown 2@1:Update", "countdown 1@2:Routines", "countdown 0@3:Routines",
        "parent resumed@3:Routines"}},
      {"started during the routine phase: resumes next frame",
       [](Runner& r) { return StartsAnother(Ref<Runner>(&r)); },
       {"inner@2:Routines", "inner resumed@3:Routines"}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host h;
    later = std::make_shared<TestOperation>();
    // The scene phase comes before the routine phase, so a routine waiting for this operation
    // resumes in the same frame 3.
    h.host.GetEngine().Hook(FrameHook::SceneWork) += [&] {
      if (Time::frameCount() == 3) later->Finish();
    };
    // Set in every case, so a scale of 0 does not carry over into the next one.
    Time::SetTimeScale(c.timeScale);
    Ref<Runner> runner = MakeRunner();
    // Update runs in all six frames; without the frame check each of them would start another
    // routine.
    runner->onUpdate = [&](Runner& r) {
      if (Time::frameCount() == 1) r.StartCoroutine(c.make(r));
    };
    // The last expected entry falls in frame 3, so three more frames remain in which a step too
    // many would show up.
    h.Step(6);
    EXPECT_EQ(g_log, c.expected);
  }
}

// Has no end of its own, so it goes on until something stops it. The number counts the steps
// already taken, which tells a resumed Ticker from a new one that starts at 0.
Routine Ticker(std::string label) {
  for (int i = 0;; ++i) {
    Log(label + " " + std::to_string(i));
    co_yield nullptr;
  }
}

// Counts live coroutine frames that hold one.
struct FrameCounter {
  static inline int live = 0;
  FrameCounter() { ++live; }
  // Copying is forbidden because a copy would raise no count but would still lower it when
  // destroyed.
  FrameCounter(const FrameCounter&) = delete;
  ~FrameCounter() { --live; }
};

// The counter is a local in the coroutine frame: it is built in the first step and destroyed only
// when the frame is freed. As the loop never ends, the count falls back only if a stopped routine
// is really released.
Routine Forever() {
  FrameCounter held;
  for (;;) co_yield nullptr;
}

// All routines take step 0 at once in StartCoroutine, before frame 1. After frame 1 one owner is
// disabled, one deactivated and one destroyed. Only the disabled one still logs in frame 3; the
// destroyed one gets a last step in frame 2, and the deactivated one none after frame 1.
TEST(Routines, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesDisablingDoesNot) {
  Host h;
  Ref<Runner> disabled = MakeRunner("Disabled");
  Ref<Runner> deactivated = MakeRunner("Deactivated");
  Ref<Runner> destroyed = MakeRunner("Destroyed");
  disabled->StartCoroutine(Ticker("disabled"));
  deactivated->StartCoroutine(Ticker("deactivated"));
  destroyed->StartCoroutine(Ticker("destroyed"));
  destroyed->StartCoroutine(Forever());
  EXPECT_EQ(FrameCounter::live, 1);
  h.Step();

  // Disabling affects the component alone, while its object stays active, so the routine goes on
  // with steps 2 and 3.
  disabled->SetEnabled(false);
  deactivated->GetSceneObject().SetActive(false);
  Destroy(&destroyed->GetSceneObject());  // at the end of this frame: it still runs in it
  h.Step();
  deactivated->GetSceneObject().SetActive(true);  // stopped routines stay stopped
  h.Step();

  EXPECT_EQ(g_log, (std::vector<std::string>{
                       "disabled 0@0:Outside", "deactivated 0@0:Outside", "destroyed 0@0:Outside",
                       "disabled 1@1:Routines", "deactivated 1@1:Routines", "destroyed 1@1:Routines",
                       "disabled 2@2:Routines", "destroyed 2@2:Routines", "disabled 3@3:Routines"}));
  EXPECT_EQ(FrameCounter::live, 0) << "a stopped routine's coroutine is freed";
}

// Acts on its own object in the second step, while the coroutine itself is running. Its frame can
// therefore be freed only after that step has come back to the engine.
Routine DeactivatesItsOwner(Ref<Runner> owner, bool destroy) {
  Log("a");
  co_yield nullptr;
  if (destroy)
    DestroyImmediate(&owner->GetSceneObject());
  else
    owner->GetSceneObject().SetActive(false);
  Log("b");  // the step runs on to its yield
  co_yield nullptr;
  Log("never");
}

// Covers both ways of stopping from within: "b" must be logged and "never" must not. Forever runs
// on the same object to show that other routines of the owner are stopped and freed as well, and
// no exception may be logged.
TEST(Routines, AStepThatDeactivatesOrDestroysItsOwnObjectEndsThere) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroys" : "deactivates");
    Host h;
    Ref<Runner> r = MakeRunner();
    r->StartCoroutine(DeactivatesItsOwner(r, destroy));
    r->StartCoroutine(Forever());
    h.Step(2);
    // Reactivating must not revive the stopped routine. This is skipped after a destroy, since
    // using a Ref to a destroyed object throws.
    if (!destroy) r->GetSceneObject().SetActive(true);
    h.Step(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a@0:Outside", "b@1:Routines"}));
    EXPECT_EQ(FrameCounter::live, 0);
    EXPECT_EQ(h.host.Log().Count(LogType::Exception), 0u);
  }
}

TEST(Routines, StopByHandleStopAllAndRestart) {
  Host h;
  Ref<Runner> r = MakeRunner();
  Routine old = r->StartCoroutine(Ticker("old"));
  Routine other = r->StartCoroutine(Ticker("other"));
  ASSERT_TRUE(old);
  h.Step();
  r->StopCoroutine(old);
  r->StopCoroutine(Routine());          // none: nothing
  r->StopCoroutine(Ticker("unknown"));  // never started here: nothing
  // Takes its step 0 right here, after frame 1, so the log has "new 0@1:Outside" between the
  // routine phases of frames 1 and 2.
  Routine fresh = r->StartCoroutine(Ticker("new"));
  h.Step();
  // Starting runs a step at once here too. The handle had logged 0 and 1, so it logs "old
  // 2@2:Outside" now and "old 3" in frame 3, where it comes last because it was added after the
  // other two.
  r->StartCoroutine(old);  // the same handle again goes on where it stopped
  h.Step();
  r->StopAllCoroutines();
  h.Step();

  EXPECT_EQ(g_log, (std::vector<std::string>{"old 0@0:Outside", "other 0@0:Outside", "old 1@1:Routines",
                                             "other 1@1:Routines", "new 0@1:Outside", "other 2@2:Routines",
                                             "new 1@2:Routines", "old 2@2:Outside", "other 3@3:Routines",
                                             "new 2@3:Routines", "old 3@3:Routines"}));
}

// Creating a Ticker runs none of its body, so g_log stays empty unless a refused start runs a step
// after all. Each of the three refusals gives back an empty handle and logs one error.
TEST(Routines, StartingOnAnInactiveObjectOrWithNoRoutineLogsAndGivesNone) {
  Host h;
  Ref<Runner> inactive = MakeRunner("Sleeper");
  inactive->GetSceneObject().SetActive(false);
  Ref<SceneObject> tpl = SceneObject::CreateTemplate("Template");
  Ref<Runner> onTemplate = tpl->AddComponent<Runner>();

  EXPECT_FALSE(inactive->StartCoroutine(Ticker("inactive")));
  EXPECT_FALSE(onTemplate->StartCoroutine(Ticker("template")));
  EXPECT_FALSE(MakeRunner()->StartCoroutine(Routine()));
  h.Step(2);
  EXPECT_TRUE(g_log.empty()) << "no step ran";
  EXPECT_TRUE(h.host.Log().Contains(LogType::Error, "\"Sleeper\": the object is not active"));
  EXPECT_EQ(h.host.Log().Count(LogType::Error), 3u);
}

// With atOnce the exception is raised while StartCoroutine is still on the stack; otherwise it
// comes from a resume in the next frame.
Routine Throws(bool atOnce) {
  Log("throws");
  if (atOnce) throw std::runtime_error("boom in the first step");
  co_yield nullptr;
  throw InvalidOperationError("boom later");
}

TEST(Routines, AnExceptionFromAnyStepIsLoggedAndEndsOnlyThatRoutine) {
  Host h;
  Ref<Runner> r = MakeRunner();
  Routine first;
  ASSERT_NO_THROW(first = r->StartCoroutine(Throws(true)));
  EXPECT_TRUE(first) << "the handle still comes back";
  EXPECT_EQ(h.host.Log().Count(LogType::Exception), 1u);
  EXPECT_TRUE(h.host.Log().Contains(LogType::Exception, "boom in the first step"));

  r->StartCoroutine(Throws(false));
  r->StartCoroutine(Parent(Throws(false)));  // a nested routine's failure ends its parent too
  r->StartCoroutine(Ticker("survivor"));
  h.Step(3);
  // One from the first start, one from the plain late throw and one from the nested throw. The
  // nested failure is logged once, not again for its parent, and "parent resumed" is absent from
  // the log.
  EXPECT_EQ(h.host.Log().Count(LogType::Exception), 3u);
  EXPECT_TRUE(h.host.Log().Contains(LogType::Exception, "boom later"));
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"throws@0:Outside", "throws@0:Outside", "parent@0:Outside",
                                      "throws@0:Outside", "survivor 0@0:Outside", "survivor 1@1:Routines",
                                      "survivor 2@2:Routines", "survivor 3@3:Routines"}));
}

Routine Sequence() {
  co_yield WaitForSeconds{0.5f};
  co_yield ChildEndingAtOnce();
  throw std::runtime_error("step 3");
}

// Calls MoveNext on the very routine that is running. The parameter lives in the coroutine frame,
// so the frame keeps alive the Routine that owns it.
Routine ResumesItself(std::shared_ptr<Routine> self) {
  self->MoveNext();
  co_return;
}

// MoveNext runs the body up to its next yield and only reports what was yielded: it neither waits
// the 0.5 s nor steps the nested routine. Exceptions reach the caller here instead of the log.
TEST(Routines, SteppedByHand) {
  g_log.clear();
  HeadlessHost host;  // Log() reads the frame count
  Routine r = Sequence();
  EXPECT_EQ(r.Current().GetKind(), YieldValue::Kind::NextFrame) << "nothing ran yet";
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().GetKind(), YieldValue::Kind::WaitForSeconds);
  EXPECT_EQ(r.Current().Seconds(), 0.5f);
  EXPECT_EQ(r.Current().TypeName(), "WaitForSeconds");
  ASSERT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current().GetKind(), YieldValue::Kind::Routine) << "a hand runner sees the nested routine";
  EXPECT_EQ(r.Current().TypeName(), "Routine");
  EXPECT_TRUE(g_log.empty()) << "and runs it itself";
  EXPECT_THROW(r.MoveNext(), std::runtime_error);
  EXPECT_FALSE(r.MoveNext()) << "a routine that threw has ended";
  EXPECT_THROW(r.Reset(), NotSupportedError);
  EXPECT_FALSE(Routine().MoveNext());

  // The pointer has to exist before the coroutine is made, because it is passed in as an argument.
  // The inner MoveNext throws, and the exception leaves through the outer call.
  auto self = std::make_shared<Routine>();
  *self = ResumesItself(self);
  EXPECT_THROW(self->MoveNext(), InvalidOperationError);
  *self = Routine();  // break the cycle
}

}  // namespace
