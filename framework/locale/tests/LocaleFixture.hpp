/*
 * Gives each localisation test its own app in a temporary folder, with fake network, storage,
 * environment and events wired to a real downloader and manager. A test puts files in place with
 * Ship and Cache, scripts answers on http, then calls the downloader or a manager from MakeManager
 * and reads the counters, the logs or CacheFiles. The logger and PathsManager are reached
 * statically, so SetUp sets them anew and TearDown clears them. A fixture that overrides SetUp
 * must call this one first.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/locale/LanguagesMapping.hpp"
#include "framework/locale/LocaleInstallerSettings.hpp"
#include "framework/locale/LocalizationDownloader.hpp"
#include "framework/locale/LocalizationManager.hpp"
#include "framework/network/FakeBackendEnvironment.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace LocaleTest {

namespace fs = std::filesystem;
using namespace Lanternfold;
using Lanternfold::Locale::LocalizationManager;

// Makes the missing parent folders and replaces an existing file. Binary mode keeps line ends as
// given, and the stream closes before the function returns, so the file can be read at once.
inline void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Keeps what the framework logs (e, x and b are compiled in every build).
class LogCollector : public Base::Log::ILogger {
 public:
  std::vector<std::string> Lines;
  void Log(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Lines.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override {
    Lines.push_back(Engyn::ExceptionText(e));
  }
  bool Contains(std::string_view part) const {
    for (const auto& l : Lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

// A one-entry file: [{"key":"text"}].
inline std::string OneEntry(const std::string& key, const std::string& text) {
  // The texts are put in as they are, so a quote or backslash must already be escaped for JSON.
  return "[{\"" + key + "\":\"" + text + "\"}]";
}

// A temporary app: content/StreamingAssets/localization for shipped files, the persistent folder
// for the cache, and the fakes a manager needs.
class LocaleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "data");
    fs::create_directories(ShippedDir());
    app.emplace(Engyn::App::Headless(root / "data", root / "content"));
    IO::PathsManager::ResetForTests();
    IO::PathsManager::Init();

    mapping = std::make_shared<Locale::LanguagesMapping>(
        Locale::LocaleLocalizationSettings::DefaultConfiguredFallbackLanguages(),
        Locale::LocaleLocalizationSettings::DefaultSupportedLanguages());
    http = std::make_shared<Network::FakeHttpClient>();
    downloader = std::make_shared<Locale::LocalizationDownloader>();
    downloader->SetHttpClient(http);
    downloader->SetMapping(mapping);
    downloader->Location.ServerUrl = "https://translations.test";
    downloader->Location.ProjectId = "mg";
    // QA has no entry, and tests use it as the environment that is not configured.
    downloader->Location.EnvironmentsData = {{Network::EnvironmentType::Production, "prod", "s3cr3t"},
                                             {Network::EnvironmentType::Development, "dev", "devkey"}};
    env = std::make_shared<Network::FakeBackendEnvironment>();
    storage = std::make_shared<Attributes::FakeAttrStorage>();
    appInfo = std::make_shared<Hardware::EngynAppInfo>();
    appInfo->SetLanguage("en");
    appInfo->SetCountry("US");
    appEvents = std::make_shared<AppEvents::FakeAppEvents>();
    localization = std::make_shared<Locale::Localization>();
    logs = std::make_shared<LogCollector>();
    // Set last, so messages from the steps above are not collected.
    Base::Log::SetLogger(logs);
  }
  void TearDown() override {
    // The secret key of an environment never reaches the log.
    EXPECT_FALSE(logs->Contains("s3cr3t"));
    Base::Log::SetLogger(nullptr);
    IO::PathsManager::ResetForTests();
    // The app ends while its temporary folder is still there.
    app.reset();
  }

  fs::path ShippedDir() const { return root / "content" / "StreamingAssets" / "localization"; }
  fs::path CacheDir() const { return root / "data" / "localization"; }
  void Ship(const std::string& lang, const std::string& json) {
    WriteFile(ShippedDir() / (lang + ".json"), json);
  }
  // A downloaded file of the production environment with the given tag.
  fs::path Cache(const std::string& lang, const std::string& tag, const std::string& json) {
    // Built by hand rather than asked of the downloader, so a change of its name format fails the
    // tests. The language es with the tag old gives mg_localization_ios_prod_es_old.json.
    fs::path path = CacheDir() / ("mg_localization_ios_prod_" + lang + "_" + tag + ".json");
    WriteFile(path, json);
    return path;
  }
  std::vector<std::string> CacheFiles() const {
    std::vector<std::string> names;
    // No folder yet means an empty list, as before a first download.
    if (fs::exists(CacheDir()))
      for (const auto& e : fs::directory_iterator(CacheDir())) names.push_back(e.path().filename().string());
    // Directory order is unspecified, so the names are sorted to compare with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  // A manager wired to the fakes, initialised as the container would.
  std::shared_ptr<LocalizationManager> MakeManager(bool useAlwaysDeviceLanguage = false) {
    auto manager = std::make_shared<LocalizationManager>();
    manager->SetUseAlwaysDeviceLanguage(useAlwaysDeviceLanguage);
    manager->SetAppEvents(appEvents);
    manager->SetStorage(storage);
    manager->SetAppInfo(appInfo);
    manager->SetBackendEnvironment(env);
    manager->SetDownloader(downloader);
    manager->SetMapping(mapping);
    manager->SetLocalization(localization);
    // Added before UpdateDefaultLanguage so that a load it starts is counted. The handlers hold
    // the fixture by plain pointer, so the manager must not raise them after the test.
    manager->Loaded().Add([this] { ++loaded; });
    manager->LoadFailed().Add([this] { ++loadFailed; });
    manager->UpdateDefaultLanguage();
    return manager;
  }

 public:
  // Declared first: root is built from it, and members are destroyed in reverse, so the folder
  // outlives the rest. The members are public because FakesInstaller reads them from outside the
  // class.
  Engyn::Testing::TempFolder folder{"locale"};
  fs::path root = folder.Path();
  std::optional<Engyn::Testing::ScopedApp> app;
  std::shared_ptr<Locale::LanguagesMapping> mapping;
  std::shared_ptr<Network::FakeHttpClient> http;
  std::shared_ptr<Locale::LocalizationDownloader> downloader;
  std::shared_ptr<Network::FakeBackendEnvironment> env;
  std::shared_ptr<Attributes::FakeAttrStorage> storage;
  std::shared_ptr<Hardware::EngynAppInfo> appInfo;
  std::shared_ptr<AppEvents::FakeAppEvents> appEvents;
  std::shared_ptr<Locale::Localization> localization;
  std::shared_ptr<LogCollector> logs;
  // Counts over every manager made by MakeManager in the test, not per manager.
  int loaded = 0;
  int loadFailed = 0;
};

}  // namespace LocaleTest
