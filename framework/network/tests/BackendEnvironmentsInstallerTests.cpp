// The installer of the back-end environments, and the selection kept in the preferences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/network/BackendEnvironment.hpp"
#include "framework/network/BackendEnvironmentsInstaller.hpp"
#include "framework/network/EnvironmentSettings.hpp"
#include "framework/network/PersistentBackendEnvironmentStorage.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::Network;
using Key = PersistentBackendEnvironmentStorage;

// Gives a test a headless app and an empty preferences store of its own. The member order matters:
// the app is built on the folder's path, so the folder must be made before it and destroyed after
// it.
struct PrefsFixture : testing::Test {
  Engyn::HeadlessHost host;
  Engyn::Testing::TempFolder folder{"backend_env"};
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path(), folder.Path())};
  // SetCurrent hands back the store it replaces, which the destructor puts in place again so that
  // other tests do not see this one's keys.
  std::shared_ptr<Engyn::Prefs> previous = Engyn::Prefs::SetCurrent(std::make_shared<Engyn::Prefs>());
  ~PrefsFixture() override { Engyn::Prefs::SetCurrent(previous); }
  Engyn::Prefs& Prefs() { return Engyn::Prefs::Current(); }
};

using PersistentStorageTest = PrefsFixture;

// Takes the build kind as a constructor argument, so both kinds are checked whatever build the
// test itself runs in.
TEST_F(PersistentStorageTest, TheSelectionIsKeptInThePreferencesInDebugBuildsOnly) {
  struct Case {
    bool debug;
    std::optional<std::string> stored;  // before
    std::optional<std::string> read;
    std::optional<std::string> written;
    std::optional<std::string> after;  // none: the key is absent
  };
  // In the first row a debug read of an absent key gives an empty string, not none; none is what a
  // release read gives, even in the fourth row where "QA" is stored. That row also writes
  // "Development" and expects "QA" to be left as it was.
  const std::vector<Case> cases = {
      {true, std::nullopt, "", "QA", "QA"},
      {true, "QA", "QA", std::string(), std::nullopt},   // empty deletes
      {true, "QA", "QA", std::nullopt, std::nullopt},    // none deletes
      {false, "QA", std::nullopt, "Development", "QA"},  // release: ignored, untouched
      {false, std::nullopt, std::nullopt, "QA", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.debug ? "debug " : "release ") + c.stored.value_or("<none>"));
    // Clears what the row before has written; otherwise a row that expects an absent key could
    // find an old one.
    Prefs().DeleteAll();
    if (c.stored) Prefs().SetString(Key::SelectedBackendEnvPrefsKey, *c.stored);
    // The first name is the default when the flag is false, the second when it is true.
    PersistentBackendEnvironmentStorage storage("Production", "Development", c.debug);
    EXPECT_EQ(storage.Default(), c.debug ? "Development" : "Production");
    EXPECT_EQ(storage.Selected(), c.read);
    storage.SetSelected(c.written);
    if (c.after) {
      EXPECT_EQ(Prefs().GetString(Key::SelectedBackendEnvPrefsKey), *c.after);
    } else {
      // HasKey tells a deleted key from one that holds an empty string, which reading the value
      // might not show.
      EXPECT_FALSE(Prefs().HasKey(Key::SelectedBackendEnvPrefsKey));
    }
  }
}

using InstallerTest = PrefsFixture;

TEST_F(InstallerTest, BindsTheEnvironmentsOfItsSettingsWithThePlatformsDefault) {
  struct Case {
    Engyn::RuntimePlatform platform;
    bool persists;
    std::string stored;  // "" for none
    std::string current;
  };
  // The installer goes by the real build kind, so each row carries both outcomes and one run
  // checks the side that matches its build.
  const bool debug = Engyn::Debug::IsDebugBuild();
  // A stored "Android" on the Linux player takes effect just when the selection persists and the
  // build is a debug one. "Nowhere" names no registered environment, so that row falls back to the
  // default.
  const std::vector<Case> cases = {
      {Engyn::RuntimePlatform::LinuxPlayer, false, "", debug ? "Dev" : "Common"},
      {Engyn::RuntimePlatform::Android, false, "", debug ? "Dev" : "Android"},
      {Engyn::RuntimePlatform::IPhonePlayer, false, "", debug ? "Dev" : "Ios"},
      {Engyn::RuntimePlatform::LinuxPlayer, false, "Android", debug ? "Dev" : "Common"},  // not kept
      {Engyn::RuntimePlatform::LinuxPlayer, true, "Android", debug ? "Android" : "Common"},
      {Engyn::RuntimePlatform::LinuxPlayer, true, "Nowhere", debug ? "Dev" : "Common"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current + (c.persists ? " persisted" : "") + " " + c.stored);
    // The platform and the stored selection are put in place before the installer is created, so
    // all its steps see the row's state.
    Engyn::App::Current().SetPlatform(c.platform);
    Prefs().DeleteAll();
    if (!c.stored.empty()) Prefs().SetString(Key::SelectedBackendEnvPrefsKey, c.stored);
    auto installer = Engyn::ScriptableObject::Create<BackendEnvironmentsInstaller>();
    installer->Settings.PersistsSelection = c.persists;
    // Five entries with "Common" twice: the later one is dropped, which leaves the four counted
    // below. "Ios" has an empty URL on purpose, for the last check of the loop.
    installer->Settings.Environments = {
        {"Common", "https://common.test/api/v3", EnvironmentType::Production},
        {"Android", "https://android.test/api/v3", EnvironmentType::Production},
        {"Ios", "", EnvironmentType::Production},
        {"Dev", "https://dev.test/api/v3", EnvironmentType::Development},
        {"Common", "https://other.test", EnvironmentType::QA}};
    // The names go by position, as the rows show: iPhone, Android, the common name for other
    // platforms, then the debug build.
    installer->Defaults = {"Ios", "Android", "Common", "Dev"};
    Lanternfold::Dependency::DependencyContainer container;
    installer->InstallBindings(container);
    installer->Initialize(container);
    auto env = container.Resolve<IBackendEnvironment>();
    ASSERT_TRUE(env);
    // Compares addresses: the interface and the class must resolve to one object, or the two views
    // could drift apart.
    EXPECT_EQ(env.get(), container.Resolve<BackendEnvironment>().get()) << "one list";
    EXPECT_EQ(env->Environments().size(), 4u) << "the first of a name wins";
    EXPECT_EQ(env->GetEnvironment().Name, c.current);
    // An optional without a value never equals a string, so in a release build the "Ios" row fails
    // if its empty URL is turned into none.
    EXPECT_EQ(env->GetUrl(), env->GetEnvironment().Url) << "an empty URL is a URL, not none";
  }
}

TEST(BackendEnvironmentsSettings, TheDefaultsNameTheDevelopmentAndProductionEnvironments) {
  BackendEnvironmentsSettings settings;
  ASSERT_EQ(settings.Environments.size(), 2u);
  EXPECT_EQ(settings.Environments[0].Name, "Development");
  EXPECT_EQ(settings.Environments[0].Type, EnvironmentType::Development);
  EXPECT_EQ(settings.Environments[1].Name, "Production");
  EXPECT_FALSE(settings.PersistsSelection);
  DefaultEnvironmentsData defaults;
  EXPECT_EQ(defaults.CurrentProductionEnvironment(Engyn::RuntimePlatform::Android), "Production");
  // On the desktop the production name is "Development" by default, and
  // ReleaseOnTheDesktopUsesTheCommonProductionName builds on that.
  EXPECT_EQ(defaults.CurrentProductionEnvironment(Engyn::RuntimePlatform::LinuxPlayer), "Development");
}

// The current environment, chosen on every query: the forced URL, the selection, the default.
struct CurrentEnvironmentTest : PrefsFixture {
  // The settings instance is global, so a forced URL left in it would override the environments of
  // later tests.
  ~CurrentEnvironmentTest() override { EnvironmentSettings::SetInstance(nullptr); }
  // Puts in a new settings object on each call; an empty URL stands for nothing forced.
  void Force(const std::string& url) {
    auto settings = Engyn::ScriptableObject::Create<EnvironmentSettings>();
    settings->SetEnvironmentUrl(url);
    EnvironmentSettings::SetInstance(settings);
  }
};

TEST_F(CurrentEnvironmentTest, ForcedThenSelectedThenDefault) {
  // The second "QA" differs in URL and type, so a lookup that took the later entry would not match
  // envs[1].
  const std::vector<Environment> envs = {
      {"Production", "https://prod.test/api/v3", EnvironmentType::Production},
      {"QA", "https://qa.test/api/v3", EnvironmentType::QA},
      {"Development", "https://dev.test/api/v3", EnvironmentType::Development},
      {"QA", "https://other.test/api/v3", EnvironmentType::Localization}};
  struct Case {
    const char* name;
    std::string forced;
    bool persists;
    bool debug;
    std::string stored;
    std::string defaultName;
    Environment current;
  };
  // The test forces a URL and nothing else; the name and the type here are what BackendEnvironment
  // is expected to add to it.
  const Environment forced{"Forced", "https://forced.test/api/v3", EnvironmentType::Development};
  // The rows go down the order of choice. "Nowhere" as a selection falls to the default, envs[2];
  // the release row skips the stored "QA" and takes the production name, envs[0]; a default that
  // is not registered ends in an empty Environment.
  const std::vector<Case> cases = {
      {"forced url wins over all", forced.Url, true, true, "QA", "Development", forced},
      {"debug, persisted, registered selection", "", true, true, "QA", "Development", envs[1]},
      {"debug, persisted, unknown selection", "", true, true, "Nowhere", "Development", envs[2]},
      {"debug, not persisted", "", false, true, "QA", "Development", envs[2]},
      {"release ignores the selection", "", true, false, "QA", "Development", envs[0]},
      {"unknown default", "", false, true, "", "Nowhere", Environment{}},
      {"no default", "", false, true, "", "", Environment{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs().DeleteAll();
    if (!c.stored.empty()) Prefs().SetString(Key::SelectedBackendEnvPrefsKey, c.stored);
    Force(c.forced);
    std::shared_ptr<IBackendEnvironmentStorage> storage;
    if (c.persists)
      storage = std::make_shared<PersistentBackendEnvironmentStorage>("Production", c.defaultName, c.debug);
    else
      storage = std::make_shared<DefaultBackendEnvironmentStorage>("Production", c.defaultName, c.debug);
    BackendEnvironment env(envs, storage, {"10.0.0.1"}, "http://{0}/api/v3");
    EXPECT_EQ(env.GetEnvironment(), c.current);
    // With no current environment the URL is none, unlike a registered environment whose URL is
    // empty.
    if (c.current == Environment{})
      EXPECT_EQ(env.GetUrl(), std::nullopt);
    else
      EXPECT_EQ(env.GetUrl(), c.current.Url);
    EXPECT_EQ(env.Environments().size(), 3u) << "the first of a name wins";
    // Lookup by name goes to the registered list, so it gives the same answer in the row with the
    // forced URL.
    EXPECT_EQ(env.GetUrl("QA"), envs[1].Url);
    EXPECT_EQ(env.GetUrl("Forced"), std::nullopt) << "the forced environment is not registered";
    EXPECT_EQ(env.DynEnvironments(), std::nullopt) << "dynamic URLs build nothing";
    EXPECT_EQ(env.Storage().get(), storage.get());
  }
}

// The false flag selects the first name, which for the Linux player is "Development", so a release
// build on the desktop ends up there although "Production" is registered.
TEST_F(CurrentEnvironmentTest, ReleaseOnTheDesktopUsesTheCommonProductionName) {
  const DefaultEnvironmentsData defaults;
  const Environment dev{"Development", "https://dev.test/api/v3", EnvironmentType::Development};
  BackendEnvironment env({{"Production", "https://prod.test", EnvironmentType::Production}, dev},
                         std::make_shared<DefaultBackendEnvironmentStorage>(
                             defaults.CurrentProductionEnvironment(Engyn::RuntimePlatform::LinuxPlayer),
                             defaults.DefaultEnvironment, false));
  EXPECT_EQ(env.GetEnvironment(), dev);
}

TEST_F(CurrentEnvironmentTest, TheForcedUrlIsReadOnEveryQueryAndCanComeFromTheProcessEnvironment) {
  // One object serves all the queries below; a URL cached on first use would fail the later
  // checks.
  BackendEnvironment env(
      {{"Production", "https://prod.test", EnvironmentType::Production}},
      std::make_shared<DefaultBackendEnvironmentStorage>("Production", "Production", true));
  Force("");
  EXPECT_EQ(env.GetEnvironment().Name, "Production");
  ::setenv(EnvironmentSettings::EnvironmentUrlEnvironmentKey, "https://local.test/api/v3", 1);
  // Brings the variable into the settings that Force has put in; `env` is not told about it.
  EnvironmentSettings::Instance()->UpdateEnvironmentUrl();
  EXPECT_EQ(env.GetUrl(), "https://local.test/api/v3");
  ::unsetenv(EnvironmentSettings::EnvironmentUrlEnvironmentKey);
  // With the variable gone, the update has to drop the URL it took earlier, or the forced
  // environment would stay current.
  EnvironmentSettings::Instance()->UpdateEnvironmentUrl();
  EXPECT_EQ(env.GetEnvironment().Name, "Production");
}

}  // namespace
