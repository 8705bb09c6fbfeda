#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "framework/hardware/StorageAmount.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::Hardware {

struct StorageAnalyzerConfig {
  // Seconds between checks.
  float AnalysisInterval = 60.f;
  // The free space below which the warning is raised.
  StorageAmount FreeStorageWarning{100, StorageUnit::MegaBytes};
  bool StopOnFirstWarning = false;

  template <class V>
  void Fields(V& v) {
    v("AnalysisInterval", AnalysisInterval);
    v("FreeStorageWarning", FreeStorageWarning);
    v("StopOnFirstWarning", StopOnFirstWarning);
  }
};

// Called with the free bytes and the bytes required.
using LowStorageListener = Engyn::Action<uint64_t, uint64_t>;

class IStorageAnalyzer : public virtual Engyn::IDisposable {
 public:
  // Safe from any thread.
  virtual void AddLowStorage(const LowStorageListener& listener) = 0;
  virtual void RemoveLowStorage(const LowStorageListener& listener) = 0;
  virtual const StorageAnalyzerConfig& Config() const = 0;
  virtual void SetConfig(const StorageAnalyzerConfig& config) = 0;
  virtual bool Running() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void AnalyzeNow() = 0;
};

// Checks the free storage once per interval while started and warns the listeners when it is
// below the configured amount. Idle until Start.
class StorageAnalyzer : public Engyn::Object, public IStorageAnalyzer, public Utils::IUpdateable {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<StorageAnalyzer>& d) {
    d.Field(&StorageAnalyzer::_storageInfo, Dependency::RequiredDependency());
    d.Field(&StorageAnalyzer::_scheduler, Dependency::RequiredDependency());
  }

  explicit StorageAnalyzer(StorageAnalyzerConfig config = {});
  ~StorageAnalyzer() override;

  void AddLowStorage(const LowStorageListener& listener) override;
  void RemoveLowStorage(const LowStorageListener& listener) override;
  const StorageAnalyzerConfig& Config() const override { return _config; }
  void SetConfig(const StorageAnalyzerConfig& config) override;
  bool Running() const override { return _running; }
  void Start() override;
  void Stop() override;
  void AnalyzeNow() override;
  void Update() override { AnalyzeNow(); }
  void Dispose() override;

  // For a container-free use (tests).
  void SetDependencies(std::shared_ptr<IStorageInfo> storageInfo,
                       std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
    _storageInfo = std::move(storageInfo);
    _scheduler = std::move(scheduler);
  }

 private:
  void Register();

  mutable std::mutex _listenersMutex;
  std::vector<LowStorageListener> _lowStorage;
  bool _running = false;
  StorageAnalyzerConfig _config;
  std::shared_ptr<IStorageInfo> _storageInfo;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  // The scheduler holds this, not the analyzer.
  std::shared_ptr<Utils::UpdateableForwarder> _ticks;
};

}  // namespace Lanternfold::Hardware
