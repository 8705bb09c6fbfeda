/*
 * Tests the access to Android handles against a fake Java bridge that counts calls and open
 * classes, and the loading of the scenes asset from a test data folder. The bridge is installed
 * through a static call, so the first test puts its fake in place before any read and restores the
 * former bridge at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/BaseTypes.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/engine-extensions/EngineExtensionsTypes.hpp"
#include "framework/engine-extensions/ScenesData.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Base;

TEST(AndroidContext, KeepsHandlesAsSpecifiedAndReleasesClassHandles) {
  auto bridge = std::make_shared<Engyn::FakeJavaBridge>();
  // Held until the last line puts it back; otherwise later tests would still run against this
  // fake.
  auto previous = Engyn::JavaBridge::Set(bridge);
  Engyn::JavaObject activity = bridge->NewObject("Activity");
  bridge->SetStaticObject(AndroidContext::PlayerClass, "currentActivity", activity);
  bridge->SetResult("Activity", "getContentResolver", bridge->NewObject("ContentResolver"));
  bridge->SetResult("Activity", "getPackageManager", bridge->NewObject("PackageManager"));
  bridge->SetStaticInt(AndroidContext::VersionClass, "SDK_INT", 33);

  // Reads are made twice so that the call counts tell kept values from fetched ones: activity,
  // resolver and version stay at 1, while the package manager reaches 2.
  EXPECT_EQ(AndroidContext::CurrentActivity(), activity);
  EXPECT_EQ(AndroidContext::CurrentActivity(), activity);
  EXPECT_EQ(bridge->Calls("currentActivity"), 1);
  EXPECT_EQ(AndroidContext::ContentResolver().ClassName(), "ContentResolver");
  AndroidContext::ContentResolver();
  EXPECT_EQ(bridge->Calls("getContentResolver"), 1) << "asked once";
  AndroidContext::PackageManager();
  AndroidContext::PackageManager();
  EXPECT_EQ(bridge->Calls("getPackageManager"), 2) << "asked at every use";
  EXPECT_EQ(AndroidContext::SDKVersion(), 33);
  EXPECT_EQ(AndroidContext::SDKVersion(), 33);
  EXPECT_EQ(bridge->Calls("SDK_INT"), 1);
  // The static reads above had to open classes; zero means that each one was released again.
  EXPECT_EQ(bridge->OpenClasses(), 0);

  bool ran = false;
  // The action is only queued here. RunPending plays the part of the UI thread and reports one
  // action run.
  AndroidContext::RunOnMainThread([&] { ran = true; });
  EXPECT_FALSE(ran) << "the UI thread runs it";
  EXPECT_EQ(bridge->RunPending(), 1);
  EXPECT_TRUE(ran);

  // A new bridge starts with nothing kept; a failing read keeps nothing and releases the class.
  auto failing = std::make_shared<Engyn::FakeJavaBridge>();
  Engyn::JavaBridge::Set(failing);
  failing->SetFailing("currentActivity");
  EXPECT_THROW(AndroidContext::CurrentActivity(), Engyn::JavaException);
  EXPECT_EQ(failing->OpenClasses(), 0);
  failing->SetFailing("currentActivity", false);
  EXPECT_FALSE(AndroidContext::CurrentActivity()) << "no activity: none, read again next time";
  AndroidContext::CurrentActivity();
  // Three reads reached the bridge: the one that threw, the one that found no activity, and the
  // one after it. Neither a failure nor an empty result was kept.
  EXPECT_EQ(failing->Calls("currentActivity"), 3);

  Engyn::JavaBridge::Set(nullptr);
  EXPECT_THROW(AndroidContext::SDKVersion(), Engyn::JavaException) << "off Android there is no Java side";
  Engyn::JavaBridge::Set(previous);
}

TEST(ScenesData, LoadedWhenPresentAndTriedAgainWhileMissing) {
  Engyn::HeadlessHost host;
  // Static, so the registry is still alive when the host is torn down.
  static Engyn::TypeRegistry registry;
  RegisterBaseTypes(registry);
  RegisterEngineExtensionsTypes(registry);
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "missing");
  // An empty result is not held on to, because Instance tests its kept reference at each call.
  // That is why changing the root is enough for the next call to succeed.
  EXPECT_EQ(ScenesData::Instance(), nullptr);
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
  Engyn::Ref<ScenesData> data = ScenesData::Instance();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->ScenesNames(), (std::vector<std::string>{"Loading", "Main"}));
  // The second call returns the reference kept by the first successful load.
  EXPECT_EQ(ScenesData::Instance(), data);
}

}  // namespace
