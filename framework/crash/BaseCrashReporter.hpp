#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrPtr.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/crash/ICrashReporter.hpp"
#include "framework/crash/Report.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {
class FileAttrStorage;
}
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Login {
class ILoginEndpoint;
class IUserService;
}  // namespace Lanternfold::Login
namespace Lanternfold::Network {
class IHttpClient;
}
namespace Lanternfold::ServerSync {
class IEventTracker;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class UpdateableForwarder;
}  // namespace Lanternfold::Utils

namespace Lanternfold::Crash {

class IBreadcrumbManager;

// Watches the engine's log and records each error (as handled) and exception (as not handled),
// and each exception a caller reports, as an exception log in "logs/exceptions"; sends them in
// batches to "exceptions" at every tick and on the return to the foreground. Reports the crashes of
// earlier runs (the files a subclass finds, and kills for low memory inferred from the previous
// run's breadcrumbs) to "crash", before the login or once the game was loaded. Main thread: log
// entries from other threads are recorded at the next tick.
class BaseCrashReporter : public Engyn::Object, public ICrashReporter, public Utils::IUpdateable {
 public:
  static constexpr const char* InvalidPathText = "Invalid appPersitentDataPath";
  static constexpr const char* ExceptionsFolder = "logs/exceptions";
  static constexpr const char* CrashesFolder = "logs/crashes";
  static constexpr const char* ExceptionsPath = "exceptions";
  static constexpr const char* CrashPath = "crash";
  static constexpr const char* PlatformParam = "platform";
  static constexpr const char* ExceptionEvent = "errors.engyn_exception";
  static constexpr const char* CrashEvent = "errors.mobile_crash_triggered";
  static constexpr const char* AppGoneBackgroundKey = "app_gone_background";
  static constexpr const char* LastMemoryWarningKey = "last_memory_warning";
  static constexpr const char* LastAppVersionKey = "last_app_version";
  static constexpr const char* EnabledKey = "crash_reporter_enabled";
  static constexpr const char* RetriesSuffix = "_crash_retries";
  // The exceptions seen since the last scene load; the oldest go first past this.
  static constexpr size_t MaxUniqueExceptions = 1000;
  // Entries logged on other threads, waiting for the main thread.
  static constexpr size_t MaxQueuedEntries = 64;

  // Settings (the installer copies the first six).
  float SendInterval = 20;
  bool EnableSendingCrashesBeforeLogin = false;
  int32_t NumRetriesBeforeSendingCrashBeforeLogin = 3;
  bool ShowAlertViewInAdminPanelBuilds = true;  // nothing depends on it
  int32_t ExceptionsBatchSize = 50;
  int32_t MaxStoredExceptions = 200;

  // Dependencies, filled by the container.
  std::shared_ptr<IBreadcrumbManager> BreadcrumbManager;
  std::shared_ptr<Hardware::IDeviceInfo> DeviceInfo;
  std::shared_ptr<Network::IHttpClient> HttpClient;
  std::shared_ptr<Login::ILoginEndpoint> LoginEndpoint;
  // None in the offline game, which has no identity: the user id is then 0.
  std::shared_ptr<Login::IUserService> UserService;
  std::shared_ptr<Utils::IUpdateScheduler> UpdateScheduler;
  std::shared_ptr<ServerSync::IEventTracker> EventTracker;

  static void DescribeDependencies(Dependency::InjectionDescriptor<BaseCrashReporter>& d);

  // Reads what the previous run left; the stores are made once the paths are known.
  BaseCrashReporter();
  ~BaseCrashReporter() override;

  const std::shared_ptr<AppEvents::IAppEvents>& AppEvents() const { return _appEvents; }
  // Detaches from the previous events, then attaches to these.
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events);

  void ForceCrash() override;
  bool ErrorLogActive() const override { return _errorLogActive; }
  void SetErrorLogActive(bool active) override { _errorLogActive = active; }
  bool ExceptionLogActive() const override { return _exceptionLogActive; }
  void SetExceptionLogActive(bool active) override { _exceptionLogActive = active; }
  bool WasEnabled() const override;
  bool IsEnabled() const override { return _running; }
  void Enable() override;
  void Disable() override;
  void Dispose() override;
  void ClearUniqueExceptions() override;
  void SendCrashesBeforeLogin(Callback callback) override;
  void SendCrashesAfterLogin(Callback callback);
  void ReportHandledException(const std::exception& e) override;
  // False while an exception send runs; otherwise sends these stored logs.
  bool SendExceptions(const std::vector<std::string>& keys);
  // A tick: sends the next batch of stored exception logs.
  void Update() override;

  // The user service's id once it has one; the last one seen after that.
  uint64_t UserId();
  // The reports read at Enable.
  const std::vector<std::shared_ptr<Report>>& PendingReports() const { return _pending; }
  int32_t Retries(const std::string& uuid) const;
  ReportSendType SendType(const std::string& uuid) const;
  // Stored files, counted in memory (none before the paths are known).
  size_t StoredExceptionCount() const { return _storedExceptions; }
  Attributes::FileAttrStorage* ExceptionStore() const { return _exceptionStore.get(); }
  Attributes::FileAttrStorage* CrashStore() const { return _crashStore.get(); }
  bool IsSendingExceptions() const { return _sending; }

  // A stored file read back: none when it is missing, over `maxBytes` or does not parse.
  static Attributes::AttrPtr<Attributes::Attr> LoadStored(Attributes::FileAttrStorage& store,
                                                          const std::string& key, size_t maxBytes);

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual std::vector<std::shared_ptr<Report>> GetPendingCrashes() { return {}; }

 private:
  void CreateStores();
  void OnLogMessage(const std::string& message, const std::string& stackTrace, Engyn::LogType type);
  void RecordException(std::string_view log, std::string_view stackTrace, bool handled);
  void DrainQueued();
  void SendStoredExceptions();
  void SendCrashes(ReportSendType type, Callback callback);
  void TrackCrash(const std::shared_ptr<Report>& report, Engyn::Action<> done);
  void SendCrashLog(const std::string& key, Engyn::Action<> done);
  // Unsaved when the caller writes the preferences itself after more changes.
  void AddRetry(const std::string& uuid, bool save = true);
  void SubtractRetry(const std::string& uuid);
  void AttachAppEvents();
  void DetachAppEvents();
  void OnMemoryWarning();
  std::string LoadedLevel() const;

  bool _errorLogActive = true;
  bool _exceptionLogActive = true;
  bool _running = false;
  bool _sending = false;
  bool _wasActiveInLastRun = false;
  bool _appWasUpdated = false;
  bool _memoryWarningInThisRun = false;
  uint64_t _storedUserId = 0;
  size_t _storedExceptions = 0;
  std::unique_ptr<Attributes::FileAttrStorage> _exceptionStore;
  std::unique_ptr<Attributes::FileAttrStorage> _crashStore;
  std::vector<std::shared_ptr<Report>> _pending;
  // Reports tracked in this process: each is tracked once, whatever restarts come.
  std::set<std::string> _tracked;
  // The exceptions seen since the last scene load, by a hash of text and stack.
  std::unordered_set<uint64_t> _unique;
  std::deque<uint64_t> _uniqueOrder;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  Engyn::Subscription _logSubscription;
  Engyn::Subscription _sceneSubscription;
  // Answers and the paths' arrival check this before touching the reporter.
  Liveness _life;

  struct QueuedEntry {
    std::string message, stackTrace;
    Engyn::LogType type;
  };
  std::mutex _queueMutex;
  std::vector<QueuedEntry> _queued;
};

}  // namespace Lanternfold::Crash
