#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::ServerSync {

class IEventTracker;
class QualityStatsHttpClient;

// The client's performance as tracking events: the frame time over the run, the time to the loaded
// game (sent once) and, each time the app goes to the background, the requests per URL and code
// since the last report and one summary of the device and the run. Main thread only.
class LanternfoldQualityStats : public Engyn::Object,
                                public Utils::IUpdateable,
                                public virtual Engyn::IDisposable {
 public:
  static constexpr float kByteConverter = 1.0f / 1024.0f;
  static constexpr const char* kClientPerformanceStats = "client_performance.stats";
  static constexpr const char* kClientPerformanceHttpRequest = "client_performance.http_request";
  static constexpr int32_t BackgroundPriority = 100;

  // Local seconds; replaceable for tests (read once here for the start time).
  explicit LanternfoldQualityStats(std::function<double()> clock = nullptr);
  ~LanternfoldQualityStats() override;
  LanternfoldQualityStats(const LanternfoldQualityStats&) = delete;
  LanternfoldQualityStats& operator=(const LanternfoldQualityStats&) = delete;

  void SetHttpClient(std::shared_ptr<QualityStatsHttpClient> client) { _httpClient = std::move(client); }
  void SetEventTracker(std::shared_ptr<IEventTracker> tracker) { _tracker = std::move(tracker); }
  void SetDeviceInfo(std::shared_ptr<Hardware::IDeviceInfo> device) { _deviceInfo = std::move(device); }
  // An ArgumentNullError for none; moves both hooks to the new events.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);
  // Moves the per-frame update to the new scheduler.
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler);

  // The frame's unscaled duration, and the bytes of the cache folder; both replaceable for tests.
  std::function<float()> FrameTime;
  std::function<int64_t()> CacheSize;
  std::function<int32_t()> TargetFrameRate;

  void Update() override;
  void AddFrameTime(float dt);
  float GetAverageFrameTime() const;
  float GetVarianceFrameTime() const;
  void Dispose() override;

  void OnGameLoaded();
  void OnAppWillGoBackground();
  double TimeToMap() const { return _timeToMap; }

 private:
  Attributes::AttrPtr<Attributes::AttrDic> StatsEvent(bool withTimeToMap);
  void Hook();
  void Unhook();

  std::function<double()> _clock;
  double _loadingStarted = 0;
  double _timeToMap = 0;
  bool _timeToMapSent = false;
  float _totalDataDownloaded = 0;
  float _frameTimeSum = 0;
  float _frameTimeVarianceSum = 0;
  int32_t _numSessionSamples = 1;

  std::shared_ptr<QualityStatsHttpClient> _httpClient;
  std::shared_ptr<IEventTracker> _tracker;
  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  AppEvents::AppEventsHook _backgroundHook, _loadedHook;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  // What the scheduler holds: detached when the collector goes, so a pass that still holds it
  // calls nothing.
  std::shared_ptr<Utils::UpdateableForwarder> _forwarder;
  Liveness _life;
};

}  // namespace Lanternfold::ServerSync
