#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/AndroidContext.hpp"
#include "framework/base/BaseTypes.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/base/ScenesData.hpp"
#include "framework/base/ScopedRuntimeSettings.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold::Base;

TEST(RuntimeSettings, OnlyRegisteredDefaultsAreReadBack) {
  ScopedRuntimeSettings scope;
  EXPECT_EQ(RuntimeSettings::GetInt("rs.lives", 3), 3);
  RuntimeSettings::SetDefaultInt("rs.lives", 5);
  RuntimeSettings::SetInt("rs.lives", 9);
  EXPECT_EQ(RuntimeSettings::GetInt("rs.lives", 3), 5);
  EXPECT_EQ(RuntimeSettings::GetDefaultInt("rs.lives"), 5);

  EXPECT_EQ(RuntimeSettings::GetDefaultString("rs.name"), std::nullopt);
  EXPECT_EQ(RuntimeSettings::GetString("rs.name", "x"), "x");
  RuntimeSettings::SetDefaultString("rs.name", "");
  EXPECT_EQ(RuntimeSettings::GetDefaultString("rs.name"), std::optional<std::string>(""));
  EXPECT_EQ(RuntimeSettings::GetString("rs.name", "x"), "") << "a registered empty text is a default";

  RuntimeSettings::SetDefaultFloat("rs.speed", 1.5f);
  RuntimeSettings::SetDefaultFloat("rs.speed", 2.5f);
  EXPECT_EQ(RuntimeSettings::GetFloat("rs.speed"), 2.5f);
  EXPECT_FALSE(RuntimeSettings::GetDefaultBool("rs.flag"));
  RuntimeSettings::SetDefaultBool("rs.flag", true);
  RuntimeSettings::SetBool("rs.flag", false);
  EXPECT_TRUE(RuntimeSettings::GetBool("rs.flag"));
}

struct Concrete {};
struct Interface {
  virtual ~Interface() = default;
  virtual void F() = 0;
};
struct Statics {
  static int Count();
};
struct Filtered {};
struct InTests {};
struct Elsewhere {};
struct GameType {};

TEST(OrlathAssemblies, WalksFrameworkAndGameModulesAndSkipsAbstractTypes) {
  OrlathAssemblies::AddModule("Orlath.WalkA")
      .Add<Concrete>()
      .Add<Interface>()
      .AddStatic<Statics>()
      .Add<Filtered>();
  OrlathAssemblies::AddModule("Orlath.WalkA.Tests").Add<InTests>();
  OrlathAssemblies::AddModule("Other").Add<Elsewhere>();
  OrlathAssemblies::AddModule(OrlathAssemblies::GameAssembly).Add<GameType>();
  OrlathAssemblies::AddModule("Orlath.WalkA").Add<Concrete>();  // registering again adds nothing

  std::vector<std::string> walked;
  auto mine = [](const OrlathAssemblies::TypeEntry& t) {
    for (const auto* type : {&Engyn::TypeOf<Concrete>(), &Engyn::TypeOf<Interface>(),
                             &Engyn::TypeOf<Statics>(), &Engyn::TypeOf<Filtered>(), &Engyn::TypeOf<InTests>(),
                             &Engyn::TypeOf<Elsewhere>(), &Engyn::TypeOf<GameType>()})
      if (t.Type == type) return true;
    return false;
  };
  OrlathAssemblies::Select(mine).Do(
      [&](const OrlathAssemblies::TypeEntry& t) { walked.push_back(t.Type->Name()); });
  EXPECT_EQ(walked, (std::vector<std::string>{"Concrete", "Filtered", "GameType"}));

  walked.clear();
  OrlathAssemblies::Select([&](const OrlathAssemblies::TypeEntry& t) {
    return mine(t) && t.Type->Name() != "Filtered";
  }).Do([&](const OrlathAssemblies::TypeEntry& t) { walked.push_back(t.Type->Name()); });
  EXPECT_EQ(walked, (std::vector<std::string>{"Concrete", "GameType"}));

  EXPECT_THROW(OrlathAssemblies::Select(nullptr).Do(
                   [](const OrlathAssemblies::TypeEntry&) { throw std::runtime_error("stop"); }),
               std::runtime_error);
}

TEST(AndroidContext, KeepsHandlesAsSpecifiedAndReleasesClassHandles) {
  auto bridge = std::make_shared<Engyn::FakeJavaBridge>();
  auto previous = Engyn::JavaBridge::Set(bridge);
  Engyn::JavaObject activity = bridge->NewObject("Activity");
  bridge->SetStaticObject(AndroidContext::PlayerClass, "currentActivity", activity);
  bridge->SetResult("Activity", "getContentResolver", bridge->NewObject("ContentResolver"));
  bridge->SetResult("Activity", "getPackageManager", bridge->NewObject("PackageManager"));
  bridge->SetStaticInt(AndroidContext::VersionClass, "SDK_INT", 33);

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
  EXPECT_EQ(bridge->OpenClasses(), 0);

  bool ran = false;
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
  EXPECT_EQ(failing->Calls("currentActivity"), 3);

  Engyn::JavaBridge::Set(nullptr);
  EXPECT_THROW(AndroidContext::SDKVersion(), Engyn::JavaException) << "off Android there is no Java side";
  Engyn::JavaBridge::Set(previous);
}

TEST(ScenesData, LoadedWhenPresentAndTriedAgainWhileMissing) {
  Engyn::HeadlessHost host;
  static Engyn::TypeRegistry registry;
  RegisterBaseTypes(registry);
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "missing");
  EXPECT_EQ(ScenesData::Instance(), nullptr);
  Engyn::Resources::SetRoot(std::filesystem::path(MG_TEST_DATA_DIR) / "Resources");
  Engyn::Ref<ScenesData> data = ScenesData::Instance();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->ScenesNames(), (std::vector<std::string>{"Loading", "Main"}));
  EXPECT_EQ(ScenesData::Instance(), data);
}

}  // namespace
