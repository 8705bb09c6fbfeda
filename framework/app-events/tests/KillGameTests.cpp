/*
 * Checks that KillGame tells the quit listeners, finishes the Android activity where there is one,
 * and then ends the app through its quit hook with code 0. KillFixture supplies a headless app
 * whose hook records the code in place of a real exit, and ScopedJava supplies a Java side that
 * counts calls and can be made to fail. The Android tests install the Java side and set the
 * platform before the call, as both decide what KillGame does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using Lanternfold::AppEvents::AppEventsExtension;
using Lanternfold::AppEvents::FakeAppEvents;

// Member order matters. The app exists before the scope that makes it current and before the
// subscription to it, and destruction runs the other way, so the subscription ends while its
// counter and the app are still alive.
struct KillFixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<Engyn::App> app = Engyn::App::Headless("/tmp/mossglyphs-kill-test");
  Engyn::Testing::ScopedApp scoped{app};
  FakeAppEvents events;
  int quitting = 0;
  // Starts at -1 so that a recorded 0 proves the hook ran.
  int hookCode = -1;
  // The subscription and the hook below both capture this, so a fixture has to stay where it was
  // built.
  Engyn::Subscription quit = app->Quitting().Subscribe([this] { ++quitting; });

  KillFixture() {
    app->SetQuitHook([this](int code) { hookCode = code; });
  }
};

// Puts the fake Java side in place for the test and the real one back after it.
struct ScopedJava {
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
  // Set installs the fake and returns the bridge it replaces. The fake is declared above because
  // members are initialised in order.
  std::shared_ptr<Engyn::IJavaBridge> previous = Engyn::JavaBridge::Set(java);
  ~ScopedJava() { Engyn::JavaBridge::Set(previous); }
};

TEST(KillGame, RaisesTheQuitEventOnceAndEndsTheHostLoop) {
  KillFixture f;
  AppEventsExtension::KillGame(f.events);
  EXPECT_EQ(f.quitting, 1);
  EXPECT_EQ(f.hookCode, 0);
  EXPECT_TRUE(f.app->QuitRequested());
  // The host notifies again when its loop ends.
  f.app->NotifyQuitting();
  // The app was already told to quit by KillGame, so the repeated notice must not reach the
  // subscriber again.
  EXPECT_EQ(f.quitting, 1);
  EXPECT_TRUE(f.host.Log().Entries().empty());
}

TEST(KillGame, OnAndroidFinishesTheActivityAndRemovesItsTask) {
  ScopedJava java;
  java.java->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity",
                             java.java->NewObject("com.engyn.player.EngynActivity"));
  KillFixture f;
  f.app->SetPlatform(Engyn::RuntimePlatform::Android);
  AppEventsExtension::KillGame(f.events);
  EXPECT_EQ(java.java->Calls("finishAndRemoveTask"), 1);
  EXPECT_EQ(f.quitting, 1);
  EXPECT_EQ(f.hookCode, 0);
}

// The quit listeners run first, then the activity is finished, then the process ends (the quit
// hook stands in for the process exit), also when finishing fails.
TEST(KillGame, QuitListenersRunBeforeTheActivityIsFinishedAndTheProcessEnds) {
  for (auto failure : {Engyn::FakeJavaBridge::Failure::None, Engyn::FakeJavaBridge::Failure::JavaException,
                       Engyn::FakeJavaBridge::Failure::BridgeError}) {
    ScopedJava java;
    java.java->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity",
                               java.java->NewObject("com.engyn.player.EngynActivity"));
    // A failing call still counts as made, which is why the expected order below is the same for
    // all three settings.
    java.java->SetFailure("finishAndRemoveTask", failure);
    KillFixture f;
    f.app->SetPlatform(Engyn::RuntimePlatform::Android);
    std::vector<std::string> order;
    // Both callbacks read the call count at the moment they run, which turns the order into text:
    // "finished 0" means the activity was not yet finished, and "finished 1" that it was.
    f.events.AddApplicationQuit(Engyn::Action<>([&] {
      order.push_back("quit listener, finished " + std::to_string(java.java->Calls("finishAndRemoveTask")));
    }));
    // Replaces the fixture's hook, so in this test hookCode is not written and the exit code goes
    // into the order list.
    f.app->SetQuitHook([&](int code) {
      order.push_back("exit " + std::to_string(code) + ", finished " +
                      std::to_string(java.java->Calls("finishAndRemoveTask")));
    });
    AppEventsExtension::KillGame(f.events);
    EXPECT_EQ(order, (std::vector<std::string>{"quit listener, finished 0", "exit 0, finished 1"}));
    EXPECT_EQ(f.events.ApplicationQuitTriggers, 1);
  }
}

TEST(KillGame, AFailingJavaCallIsLoggedAndTheAppStillQuits) {
  ScopedJava java;  // no activity: the call fails
  KillFixture f;
  f.app->SetPlatform(Engyn::RuntimePlatform::Android);
  AppEventsExtension::KillGame(f.events);
  EXPECT_EQ(f.hookCode, 0);
  // Asks only for some entry, so the wording of the log can change freely.
  ASSERT_FALSE(f.host.Log().Entries().empty());
}

}  // namespace
