#include "framework/hardware/StorageAnalyzer.hpp"

#include <algorithm>

#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/UpdateSchedulerExtension.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

namespace Lanternfold::Hardware {

StorageAnalyzer::StorageAnalyzer(StorageAnalyzerConfig config)
    : _config(config), _ticks(std::make_shared<Utils::UpdateableForwarder>(this)) {}

StorageAnalyzer::~StorageAnalyzer() {
  _ticks->Detach();
  if (_scheduler) _scheduler->Remove(_ticks.get());
}

void StorageAnalyzer::AddLowStorage(const LowStorageListener& listener) {
  std::lock_guard lock(_listenersMutex);
  _lowStorage.push_back(listener);
}

void StorageAnalyzer::RemoveLowStorage(const LowStorageListener& listener) {
  std::lock_guard lock(_listenersMutex);
  auto it = std::find(_lowStorage.begin(), _lowStorage.end(), listener);
  if (it != _lowStorage.end()) _lowStorage.erase(it);
}

void StorageAnalyzer::Register() {
  if (_scheduler) Utils::UpdateSchedulerExtension::Add(*_scheduler, _ticks, _config.AnalysisInterval);
  _running = true;
}

void StorageAnalyzer::Start() {
  Stop();
  Register();
}

void StorageAnalyzer::Stop() {
  if (_scheduler) _scheduler->Remove(_ticks.get());
  _running = false;
}

void StorageAnalyzer::SetConfig(const StorageAnalyzerConfig& config) {
  _config = config;
  if (_running) Start();
}

void StorageAnalyzer::AnalyzeNow() {
  if (!_storageInfo) return;
  const uint64_t free = _storageInfo->FreeStorage();
  const uint64_t required = _config.FreeStorageWarning.Bytes();
  if (free >= required) return;
  std::vector<LowStorageListener> listeners;
  {
    std::lock_guard lock(_listenersMutex);
    listeners = _lowStorage;
  }
  // Without listeners the warning is heard by none, so the analyzer keeps watching.
  if (listeners.empty()) return;
  if (_config.StopOnFirstWarning) Stop();
  for (const LowStorageListener& listener : listeners) listener(free, required);
}

void StorageAnalyzer::Dispose() {
  Stop();
  _storageInfo.reset();
  _scheduler.reset();
}

}  // namespace Lanternfold::Hardware
