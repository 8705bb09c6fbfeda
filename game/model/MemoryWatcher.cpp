/*
 * Turns memory warnings into throttled clean-ups. The container or Start fills the members, Init
 * then subscribes three handlers to the app events, and the destructor takes the same three off
 * again. Loading the game reads the switch and the interval; a warning that comes before that
 * finds the switch off and does nothing. CleanMemory applies the interval, runs the unloader and
 * reports the clean.
 */
#include "game/model/MemoryWatcher.hpp"

#include <algorithm>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::AttrLong;
using Attributes::AttrString;
using Attributes::MakeAttr;

// The actions are built once and kept as members, so the destructor can hand back exactly what
// Init subscribed.
MemoryWatcher::MemoryWatcher()
    : _loaded(Engyn::Action<>::Bind(this, &MemoryWatcher::OnGameWasLoaded)),
      _restart(Engyn::Action<>::Bind(this, &MemoryWatcher::OnGameWillRestart)),
      _memoryWarning(Engyn::Action<>::Bind(this, &MemoryWatcher::OnMemoryWarning)) {}

MemoryWatcher::~MemoryWatcher() {
  // Init subscribes nothing without app events, so there is nothing to take off.
  if (!_appEvents) return;
  _appEvents->GameWasLoaded().Remove(_loaded);
  _appEvents->GameWillRestart().Remove(_restart);
  _appEvents->RemoveReceivedMemoryWarning(_memoryWarning);
}

void MemoryWatcher::Start(std::shared_ptr<AppEvents::IAppEvents> appEvents,
                          std::shared_ptr<Crash::IBreadcrumbManager> breadcrumbManager,
                          std::shared_ptr<Hardware::IDeviceInfo> deviceInfo,
                          std::shared_ptr<GameModel> gameModel,
                          std::shared_ptr<ServerSync::IEventTracker> tracker) {
  _appEvents = std::move(appEvents);
  _breadcrumbManager = std::move(breadcrumbManager);
  _deviceInfo = std::move(deviceInfo);
  _gameModel = std::move(gameModel);
  _tracker = std::move(tracker);
  Init();
}

void MemoryWatcher::Init() {
  if (!_appEvents) return;
  _appEvents->GameWasLoaded().Add(kGameLoadedPriority, _loaded);
  _appEvents->GameWillRestart().Add(kGameWillRestartPriority, _restart);
  _appEvents->AddReceivedMemoryWarning(_memoryWarning);
}

void MemoryWatcher::OnGameWasLoaded() {
  const std::shared_ptr<ConfigModel> config = _gameModel ? _gameModel->Config() : nullptr;
  auto enabled = config ? config->GetGlobal(EnabledKey) : nullptr;
  auto interval = config ? config->GetGlobal(IntervalKey) : nullptr;
  _cleanEnabledOnMemoryWarning = enabled && enabled->AsValue() && enabled->AsValue()->ToBool();
  // A missing interval reads as 0, and the next line raises 0 and negative values to 1, while 30
  // stays 30. An interval of 0 would let two warnings with the same time stamp both clean.
  const int64_t seconds = interval && interval->AsValue() ? interval->AsValue()->ToLong() : 0;
  _cleanMinInterval = std::max<int64_t>(seconds, 1);
}

void MemoryWatcher::OnGameWillRestart() {
  // With the stamp back at 0, the first warning after the reload is measured from 0 and not from
  // the last clean. The interval keeps its old value, which is unused while the switch is off.
  _lastCleanTimestamp = 0;
  _cleanEnabledOnMemoryWarning = false;
}

void MemoryWatcher::OnMemoryWarning() {
  if (_cleanEnabledOnMemoryWarning) CleanMemory(MemoryWarningReason);
}

void MemoryWatcher::CleanMemory(const std::string& reason) {
  const int64_t now = DateUtils::NowLocalTimestamp();
  // With an interval of 60 and a clean at 1000, a warning at 1059 is dropped and one at 1060
  // passes. A dropped warning leaves the stamp alone, so it does not prolong the wait.
  if (now - _lastCleanTimestamp < _cleanMinInterval) return;
  _lastCleanTimestamp = now;
  // Without an unloader the event and the breadcrumb still go out.
  if (_unloadUnusedAssets) _unloadUnusedAssets();

  auto cleanInfo = MakeAttr<AttrDic>();
  cleanInfo->Set("clean_reason", MakeAttr<AttrString>(reason));
  auto deviceInfo = MakeAttr<AttrDic>();
  // Read after the unloader has returned, so the figures are not those from before the clean.
  // Without device info both are reported as 0.
  const std::shared_ptr<Hardware::IMemoryInfo> memory = _deviceInfo ? _deviceInfo->MemoryInfo() : nullptr;
  deviceInfo->Set("used_memory", MakeAttr<AttrLong>(memory ? static_cast<int64_t>(memory->UsedMemory()) : 0));
  deviceInfo->Set("total_memory",
                  MakeAttr<AttrLong>(memory ? static_cast<int64_t>(memory->TotalMemory()) : 0));
  auto data = MakeAttr<AttrDic>();
  data->Set("clean_info", cleanInfo);
  data->Set("device_info", deviceInfo);
  if (_tracker) _tracker->TrackEvent(EventName, data, {});
  if (_breadcrumbManager) _breadcrumbManager->Log(BreadcrumbText + reason);
}
