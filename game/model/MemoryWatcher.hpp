#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Crash {
class IBreadcrumbManager;
}
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::ServerSync {
class IEventTracker;
}
class GameModel;

// Drops the assets nothing uses when the app hears of low memory, if the configuration allows
// it, at most once per configured interval of device-local time; each clean is tracked and
// leaves a breadcrumb. A restart turns it off until the configuration is read again.
class MemoryWatcher : public Engyn::Object {
 public:
  static constexpr const char* EnabledKey = "memory_clean_enabled_on_memory_warning";
  static constexpr const char* IntervalKey = "memory_clean_min_interval_seconds";
  static constexpr const char* EventName = "memory_clean";
  static constexpr const char* MemoryWarningReason = "memory_warning";
  static constexpr const char* BreadcrumbText = "Memory Clean Triggered. Reason: ";
  static constexpr int32_t kGameLoadedPriority = 0;
  static constexpr int32_t kGameWillRestartPriority = 0;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MemoryWatcher>& d) {
    d.Field(&MemoryWatcher::_appEvents, Lanternfold::Dependency::RequiredDependency());
    // The offline app binds no event tracker: a clean is then not tracked, and start-up goes on.
    d.Field(&MemoryWatcher::_breadcrumbManager, Lanternfold::Dependency::OptionalDependency());
    d.Field(&MemoryWatcher::_deviceInfo, Lanternfold::Dependency::OptionalDependency());
    d.Field(&MemoryWatcher::_gameModel, Lanternfold::Dependency::RequiredDependency());
    d.Field(&MemoryWatcher::_tracker, Lanternfold::Dependency::OptionalDependency());
    d.Initializer(&MemoryWatcher::Init);
  }

  MemoryWatcher();
  ~MemoryWatcher() override;

  // What asks the engine to drop unused assets. The engine shares and caches its resources and
  // drops nothing on request, so by default this does nothing.
  using Unloader = std::function<void()>;
  void SetUnloader(Unloader unloader) { _unloadUnusedAssets = std::move(unloader); }

  // For a container-free use (tests): the members the container fills, then the initializer.
  void Start(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents,
             std::shared_ptr<Lanternfold::Crash::IBreadcrumbManager> breadcrumbManager,
             std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> deviceInfo,
             std::shared_ptr<GameModel> gameModel,
             std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker);

  bool CleanEnabledOnMemoryWarning() const { return _cleanEnabledOnMemoryWarning; }
  int64_t CleanMinInterval() const { return _cleanMinInterval; }

 private:
  void Init();
  void OnGameWasLoaded();
  void OnGameWillRestart();
  void OnMemoryWarning();
  void CleanMemory(const std::string& reason);

  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::Crash::IBreadcrumbManager> _breadcrumbManager;
  bool _cleanEnabledOnMemoryWarning = false;
  int64_t _cleanMinInterval = 1;
  std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<GameModel> _gameModel;
  int64_t _lastCleanTimestamp = 0;
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  Unloader _unloadUnusedAssets;
  Engyn::Action<> _loaded, _restart, _memoryWarning;
};
