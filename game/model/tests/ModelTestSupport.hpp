#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace ModelTest {

// The bindings a test gives the services root.
class TestInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(TestInstaller, (Lanternfold::Dependency::Installer))
 public:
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
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
  std::vector<std::string> Warnings;
};

struct ScopedLogCapture {
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
  ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(log); }
  ~ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(nullptr); }
};

class FakeProductProvider : public Engyn::Object, public IGameProductProvider {
 public:
  const std::vector<::ProductData>& ProductData() const override { return Products; }
  std::vector<::ProductData> Products;
};

// A headless engine with a services root that records every economy event.
class RootFixture : public ::testing::Test {
 protected:
  // Installs the game model's defaults, the recording analytics manager and `bindings`.
  void InstallRoot(std::function<void(Lanternfold::Dependency::IBindingContainer&)> bindings = {}) {
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/no-resources");
    tracking->SetEconomySink([this](const TrackingManager::EconomyTrackData& d) { tracked.push_back(d); });
    auto installer = Engyn::ScriptableObject::Create<TestInstaller>();
    installer->Bindings = [this, bindings](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<TrackingManager>().ToInstance(tracking);
      if (bindings) bindings(c);
    };
    Lanternfold::Dependency::Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
  }
  // One frame: the root runs its start.
  void StartRoot() { host.Step(); }

  Engyn::HeadlessHost host;
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<TrackingManager::EconomyTrackData> tracked;
};

}  // namespace ModelTest
