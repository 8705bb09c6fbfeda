#include <gtest/gtest.h>

#include <memory>
#include <string>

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

struct KillFixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<Engyn::App> app = Engyn::App::Headless("/tmp/mossglyphs-kill-test");
  Engyn::Testing::ScopedApp scoped{app};
  FakeAppEvents events;
  int quitting = 0;
  int hookCode = -1;
  Engyn::Subscription quit = app->Quitting().Subscribe([this] { ++quitting; });

  KillFixture() {
    app->SetQuitHook([this](int code) { hookCode = code; });
  }
};

// Puts the fake Java side in place for the test and the real one back after it.
struct ScopedJava {
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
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

TEST(KillGame, AFailingJavaCallIsLoggedAndTheAppStillQuits) {
  ScopedJava java;  // no activity: the call fails
  KillFixture f;
  f.app->SetPlatform(Engyn::RuntimePlatform::Android);
  AppEventsExtension::KillGame(f.events);
  EXPECT_EQ(f.hookCode, 0);
  ASSERT_FALSE(f.host.Log().Entries().empty());
}

}  // namespace
