/*
 * Runs the Android component against a fake Java bridge and a headless engine, and checks the
 * moments that come out by their order in one text log. The fixture installs the bridge, scripts
 * its answers and creates the events; a test then sends proxy callbacks, mostly from a second
 * thread, and steps the host. Callbacks are only queued when they arrive, so the log changes at a
 * frame or at an engine pause notice. Failures are scripted by Java method or field name, to show
 * what is kept and what is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "framework/app-events/AndroidAppEvents.hpp"
#include "framework/app-events/LanternfoldAppEvents.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using namespace Lanternfold::AppEvents;
using Engyn::JavaArgs;
using Engyn::JavaObject;

// The level the fake bridge reports for TRIM_MEMORY_COMPLETE. The component reads it from there,
// so the trims in the tests are written relative to it: 60 and 85 raise nothing, 80 raises the
// memory warning.
constexpr int32_t kComplete = 80;
constexpr const char* kActivityClass = "com.engyn.player.EngynActivity";

// One Java callback: the proxy's interface and method, with its arguments.
struct Callback {
  // Picks the proxy the call goes to: true for the activity lifecycle one, false for the component
  // callbacks.
  bool lifecycle;
  std::string method;
  JavaArgs args;
};
Callback Life(std::string method) {
  return {true, std::move(method), {}};
}
Callback Trim(int32_t level) {
  return {false, "onTrimMemory", {level}};
}

// The Android component on the fake Java side, with recording listeners on every moment.
struct AndroidFixture {
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
  // Set returns the bridge that was current until now, kept here so that the destructor can put it
  // back.
  std::shared_ptr<Engyn::IJavaBridge> previous = Engyn::JavaBridge::Set(java);
  std::vector<std::string> log;
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  Engyn::HeadlessHost host;
  std::shared_ptr<LanternfoldAppEvents> events;

  // With create false the component is not built yet, so a test can script failures that its
  // registration calls will meet.
  explicit AndroidFixture(bool create = true) {
    Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::Android);
    JavaObject activity = java->NewObject(kActivityClass);
    java->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity", activity);
    java->SetResult(kActivityClass, "getApplication", java->NewObject("android.app.Application"));
    java->SetStaticInt(AndroidAppEvents::ComponentCallbacksInterface, "TRIM_MEMORY_COMPLETE", kComplete);
    SetLaunchText("lf_origin=push_notification&title=Hi&id=1");
    if (create) Create();
  }
  ~AndroidFixture() {
    // The events are let go while the fake bridge is still the current one; only then does the
    // earlier bridge return.
    events.reset();
    Engyn::JavaBridge::Set(previous);
  }

  void Create() {
    events = std::make_shared<LanternfoldAppEvents>();
    // The listeners hold the fixture's address, so it must stay where it was built. Each adds one
    // entry, which makes the order of the log the order of the moments.
    events->WillGoBackground().Add(0, [this] { log.push_back("background"); });
    events->WasOnBackground().Add(0, [this] { log.push_back("back"); });
    events->AddWasCovered(Engyn::Action<>([this] { log.push_back("covered"); }));
    events->AddReceivedMemoryWarning(Engyn::Action<>([this] { log.push_back("memory"); }));
    events->AddOpenedFromSource(Engyn::Action<const AppSource&>(
        [this](const AppSource& s) { log.push_back("source " + s.ToString()); }));
  }
  void SetLaunchText(std::string text) {
    java->SetAnswer(kActivityClass, "collectApplicationSource", std::move(text));
  }

  JavaObject Proxy(bool lifecycle) const {
    auto proxies = java->Proxies(lifecycle ? AndroidAppEvents::LifecycleCallbacksInterface
                                           : AndroidAppEvents::ComponentCallbacksInterface);
    // The proxy created last, or a null object if none of that kind was made.
    return proxies.empty() ? JavaObject() : proxies.back();
  }
  // Sends the callbacks from a second thread, as the Android UI thread does, and waits for it.
  void FromUiThread(const std::vector<Callback>& callbacks) {
    // Looked up on the calling thread, so the second thread does nothing but invoke. The captures
    // by reference are valid because join comes before the return.
    const JavaObject lifecycle = Proxy(true), trim = Proxy(false);
    std::thread ui([&] {
      for (const Callback& c : callbacks) java->InvokeProxy(c.lifecycle ? lifecycle : trim, c.method, c.args);
    });
    ui.join();
  }
};

// Both proxies are registered while the events are being created, but the launch source waits for
// the first frame: it reads as none until Step, and is then collected once and announced.
TEST(AndroidAppEvents,
     RegistersItsProxiesOnTheApplicationAndTheActivityAndAnnouncesTheSourceAtTheFirstFrame) {
  AndroidFixture f;
  ASSERT_TRUE(Engyn::RefCast<AndroidAppEvents>(f.events->Component()));
  ASSERT_EQ(f.java->Arguments("registerActivityLifecycleCallbacks").size(), 1u);
  EXPECT_EQ(f.java->Arguments("registerActivityLifecycleCallbacks")[0], JavaArgs{f.Proxy(true)});
  EXPECT_EQ(f.java->Arguments("registerComponentCallbacks")[0], JavaArgs{f.Proxy(false)});
  EXPECT_EQ(f.java->OpenClasses(), 0) << "the callbacks' class is given back after reading the level";
  EXPECT_FALSE(f.events->Source());
  f.host.Step();
  EXPECT_EQ(f.log, std::vector<std::string>{"source push://localhost/?id=1"});
  EXPECT_EQ(f.events->Source()->Scheme(), "push");
  EXPECT_EQ(f.java->Calls("collectApplicationSource"), 1);
}

// Each row: callbacks from the UI thread, then one frame; what the main thread did.
TEST(AndroidAppEvents, CallbackSequencesFromTheUiThreadBecomeMomentsOnTheMainThread) {
  struct Case {
    const char* name;
    std::vector<Callback> callbacks;
    std::vector<std::string> expected;
    int sourceReads;  // collectApplicationSource calls after the first frame
  };
  // A resume is judged by whether a stop came since the last one. Pause and resume alone give
  // covered without reading the source; with a stop between them the resume gives back, reads the
  // source again and announces it. The third row sends one stop and two resumes: the first resume
  // uses the stop up, so the second is only covered.
  const std::vector<Case> cases = {
      {"covered: pause and resume",
       {Life("onActivityPaused"), Life("onActivityResumed")},
       {"background", "covered"},
       0},
      {"background: pause, stop and resume",
       {Life("onActivityPaused"), Life("onActivityStopped"), Life("onActivityResumed")},
       {"background", "back", "source widget://localhost/?w=2"},
       1},
      {"the stop counts once",
       {Life("onActivityStopped"), Life("onActivityResumed"), Life("onActivityPaused"),
        Life("onActivityResumed")},
       {"back", "source widget://localhost/?w=2", "background", "covered"},
       1},
      {"a trim below complete", {Trim(kComplete - 20), Trim(kComplete + 5)}, {}, 0},
      {"a trim at complete", {Trim(kComplete)}, {"memory"}, 0},
      {"callbacks that queue nothing",
       {Life("onActivityCreated"),
        Life("onActivityStarted"),
        Life("onActivitySaveInstanceState"),
        Life("onActivityDestroyed"),
        {false, "onConfigurationChanged", {}},
        {false, "onLowMemory", {}}},
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AndroidFixture f;
    f.host.Step();
    f.log.clear();
    // Changed after the first frame has read the old text, so a widget source in the log proves a
    // fresh read.
    f.SetLaunchText("lf_origin=widget&w=2");
    f.FromUiThread(c.callbacks);
    EXPECT_TRUE(f.log.empty()) << "nothing runs on the UI thread";
    f.host.Step();
    EXPECT_EQ(f.log, c.expected);
    // The 1 is the read made at the first frame.
    EXPECT_EQ(f.java->Calls("collectApplicationSource"), 1 + c.sourceReads);
  }
}

// An engine pause notice drains the queue just as a frame does. What arrives during the pause
// waits, the log staying at one entry, and is drained at the resume in the order sent: the stop
// logs nothing itself, the trim gives memory, and the resume gives back and the source. The
// engine's own resume adds no second back.
TEST(AndroidAppEvents, CallbacksDuringAnEnginePauseDrainAtTheResumeInOrderBeforeTheNextFrame) {
  AndroidFixture f;
  f.host.Step();
  f.log.clear();
  f.FromUiThread({Life("onActivityPaused")});
  f.host.GetEngine().SendApplicationPause(true);
  EXPECT_EQ(f.log, std::vector<std::string>{"background"}) << "drained at the pause notice";
  f.FromUiThread({Life("onActivityStopped"), Trim(kComplete), Life("onActivityResumed")});
  EXPECT_EQ(f.log.size(), 1u);
  f.host.GetEngine().SendApplicationPause(false);
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"background", "memory", "back", "source push://localhost/?id=1"}));
}

// The was-on-background list runs before the source is read, so back is logged although the read
// fails. The failure stops that drain: the trim queued behind it is lost, and no source is
// announced.
TEST(AndroidAppEvents, AFailingSourceReadEndsTheDrainAndKeepsTheEarlierSource) {
  AndroidFixture f;
  f.host.Step();
  const std::string before = f.events->Source()->ToString();
  f.log.clear();
  f.java->SetFailing("collectApplicationSource");
  f.FromUiThread({Life("onActivityStopped"), Life("onActivityResumed"), Trim(kComplete)});
  f.host.Step();
  EXPECT_EQ(f.log, std::vector<std::string>{"back"}) << "the rest of the batch is dropped";
  EXPECT_EQ(f.events->Source()->ToString(), before);
  f.java->SetFailing("collectApplicationSource", false);
  // The same trim as before, sent again now that reads work, shows that the failure did not block
  // the queue for good.
  f.FromUiThread({Trim(kComplete)});
  f.host.Step();
  EXPECT_EQ(f.log, (std::vector<std::string>{"back", "memory"})) << "later callbacks drain again";
}

// Every proxy and class handle from the bridge is given back, whichever call fails.
TEST(AndroidAppEvents, EveryBridgeObjectIsReleasedOnEveryPath) {
  struct Case {
    const char* failing;
    Engyn::FakeJavaBridge::Failure failure;
  };
  // The row without a name is the run in which nothing fails. The unregister row meets its failure
  // during the teardown, so the release must not depend on that call succeeding.
  for (const Case& c :
       std::vector<Case>{{"", Engyn::FakeJavaBridge::Failure::None},
                         {"TRIM_MEMORY_COMPLETE", Engyn::FakeJavaBridge::Failure::JavaException},
                         {"registerComponentCallbacks", Engyn::FakeJavaBridge::Failure::JavaException},
                         {"registerActivityLifecycleCallbacks", Engyn::FakeJavaBridge::Failure::BridgeError},
                         {"unregisterComponentCallbacks", Engyn::FakeJavaBridge::Failure::JavaException}}) {
    SCOPED_TRACE(c.failing);
    AndroidFixture f(false);
    // Has to come before Create, because the registration calls are made in there.
    f.java->SetFailure(c.failing, c.failure);
    f.Create();
    f.host.Step();
    f.events->Dispose();
    // Dispose only marks the component for removal; this frame carries it out, so the counts are
    // read after it.
    f.host.Step();
    EXPECT_FALSE(f.events->Component());
    EXPECT_EQ(f.java->OpenObjects(), 0);
    EXPECT_EQ(f.java->OpenClasses(), 0);
    // At least one release shows that the zeros above come from handles given back, not from none
    // having been taken.
    EXPECT_GE(f.java->Releases(), 1);
  }
}

TEST(AndroidAppEvents, ACallbackAfterTheComponentWentIsHarmless) {
  AndroidFixture f;
  f.host.Step();
  // Fetched while the component lives, to play the part of a reference that Java still holds
  // afterwards.
  const JavaObject lifecycle = f.Proxy(true);
  f.events->Dispose();
  f.host.Step();
  f.log.clear();
  f.java->InvokeProxy(lifecycle, "onActivityPaused");  // Java may still call what it held
  f.host.Step();
  EXPECT_TRUE(f.log.empty());
}

}  // namespace
