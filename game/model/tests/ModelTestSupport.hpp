/*
 * Gives the model tests two ways to run against a services root without a real game around it.
 * RootFixture installs the game model's defaults and a recording tracker, and leaves the first
 * frame to StartRoot. OfflineStart does the whole start in its constructor, from the paths to the
 * resolved managers, so a test can use it at once. Both pass their bindings as a function to a
 * TestInstaller, which runs it after the defaults. Log capture and a product provider filled by
 * hand complete the set.
 */
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/LevelManagerInstaller.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace ModelTest {

// The bindings a test gives the services root.
class TestInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(TestInstaller, (Lanternfold::Dependency::Installer))
 public:
  // May stay empty: InstallBindings tests it before the call, and the defaults are then installed
  // alone.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> Bindings;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Install(std::make_shared<GameModelDefaultsInstaller>());
    if (Bindings) Bindings(c);
  }
};

// Error lines logged while it is installed.
class LogCapture : public Lanternfold::Base::Log::ILogger {
 public:
  LogCapture() = default;
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view m, const Engyn::Object*) override { Warnings.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  // Exceptions go into the same list as errors, by their what() text, so a test that expects
  // Errors to be empty also catches them.
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
  std::vector<std::string> Warnings;
};

// The destructor sets the logger to null and does not put back the one that was there before, so
// in a nested pair the outer capture is not restored when the inner one ends.
struct ScopedLogCapture {
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
  ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(log); }
  ~ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(nullptr); }
};

class FakeProductProvider : public Engyn::Object, public IGameProductProvider {
 public:
  // The leading :: is needed because inside this class the plain name ProductData means the
  // method. The result refers to Products itself, so a test that refills Products changes what
  // later calls return.
  const std::vector<::ProductData>& ProductData() const override { return Products; }
  std::vector<::ProductData> Products;
};

// A headless engine with a services root that records every economy event.
class RootFixture : public ::testing::Test {
 protected:
  // Installs the game model's defaults, the recording analytics manager and `bindings`.
  void InstallRoot(std::function<void(Lanternfold::Dependency::IBindingContainer&)> bindings = {}) {
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/no-resources");
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { tracked.push_back(d); });
    auto installer = Engyn::ScriptableObject::Create<TestInstaller>();
    // The installer keeps this function after InstallRoot has returned, so bindings is captured by
    // copy. The fixture is captured by address and must still exist when the function runs.
    installer->Bindings = [this, bindings](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<TrackingManager>().ToInstance(tracking);
      if (bindings) bindings(c);
    };
    Lanternfold::Dependency::Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
  }
  // One frame: the root runs its start.
  void StartRoot() { host.Step(); }

  // Declared before the other members, so the engine is up before they are built and goes away
  // after them.
  Engyn::HeadlessHost host;
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> tracked;
};

// A headless offline start on a content folder: a persistent folder and app of its own, the
// folder's resources, and the services root with the base and asset-bundle installers, an offline
// session, the empty login endpoint, a fake HTTP client, the level manager's installer and the
// game model, started by one frame. The paths are reset before and after.
class OfflineStart {
 public:
  explicit OfflineStart(const std::filesystem::path& content, std::string_view folder = "offline_start")
      : _persistent(folder), _app(Engyn::App::Headless(_persistent.Path(), content)) {
    using namespace Lanternfold;
    // The app for this start already exists, made in the initialiser list. Resetting before Init
    // keeps paths set up by an earlier test from being carried into this one.
    IO::PathsManager::ResetForTests();
    IO::PathsManager::Init();
    // Held by pointer so that it can be created here, after the paths, and not together with the
    // members.
    _host = std::make_unique<Engyn::HeadlessHost>();
    Engyn::Resources::SetRoot(content / Engyn::Resources::FolderName);
    _root = Engyn::ScriptableObject::Create<TestInstaller>();
    _base = Engyn::ScriptableObject::Create<Base::BaseInstaller>();
    _bundles = Engyn::ScriptableObject::Create<AssetBundlesClient::AssetBundleManagerInstaller>();
    _root->Bindings = [this](Dependency::IBindingContainer& c) {
      c.Install(Dependency::Installer::Share(Engyn::Ref<Dependency::Installer>(_base)));
      c.Install(Dependency::Installer::Share(Engyn::Ref<Dependency::Installer>(_bundles)));
      // Session and Http are public members and the very objects bound here, so a test can steer
      // or inspect what the services use.
      c.Bind<Connectivity::ISessionWatcher>().ToInstance(Session);
      c.Bind<Login::ILoginEndpoint>().ToInstance(
          std::make_shared<Login::EmptyLoginService>("https://api.test/"));
      c.Bind<Network::IHttpClient>().ToInstance(Http);
      c.Install(std::make_shared<LevelManagerInstaller>());
      c.Bind<GameModel>().ToSingle<GameModel>();
    };
    Dependency::Services::Instance()->Install(Engyn::Ref<Dependency::Installer>(_root));
    // The resolves below come after this frame, so Manager and Game are fetched from a root that
    // has already run its start.
    _host->Step();
    Manager = Dependency::Services::Resolve<LevelManager>();
    Game = Dependency::Services::Resolve<GameModel>();
  }
  // The body runs before the members are destroyed, so the paths are reset while the app and its
  // folder still exist.
  ~OfflineStart() { Lanternfold::IO::PathsManager::ResetForTests(); }
  // The bindings function holds this object's address, so a copy would share an installer that
  // still points at the first object.
  OfflineStart(const OfflineStart&) = delete;
  OfflineStart& operator=(const OfflineStart&) = delete;

  Engyn::HeadlessHost& Host() { return *_host; }
  const std::filesystem::path& Persistent() const { return _persistent.Path(); }

  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> Session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(
          Lanternfold::Connectivity::SessionMode::Offline);
  std::shared_ptr<Lanternfold::Network::FakeHttpClient> Http =
      std::make_shared<Lanternfold::Network::FakeHttpClient>();
  std::shared_ptr<LevelManager> Manager;  // none when the root did not bind it
  std::shared_ptr<GameModel> Game;

 private:
  // Must stay declared before _app, whose initialiser reads this folder's path. Destruction runs
  // the other way round, so the app goes before the folder it works in.
  Engyn::Testing::TempFolder _persistent;
  Engyn::Testing::ScopedApp _app;
  std::unique_ptr<Engyn::HeadlessHost> _host;
  Engyn::Ref<TestInstaller> _root;
  Engyn::Ref<Lanternfold::Base::BaseInstaller> _base;
  Engyn::Ref<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller> _bundles;
};

}  // namespace ModelTest
