#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/login/ErrorType.hpp"
#include "framework/network/ConnectivityStatus.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::Attributes {
class IAttrStorage;
}
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::ServerSync {
class IEventTracker;
}

namespace Lanternfold::Login {

// Records every offline session in the volatile storage and reports each as an analytics event at
// the next online load; the records stay stored until the tracker accepts one.
class ConnectivityTracker : public Engyn::Object {
 public:
  static constexpr const char* AttrKeySessionBegin = "session_begin";
  static constexpr const char* AttrKeySessionEnd = "session_end";
  static constexpr const char* AttrKeyRestartSuggested = "restart_suggested";
  static constexpr const char* AttrKeyConnectivity = "connectivity";
  static constexpr const char* AttrKeyOfflineReason = "reason";
  static constexpr const char* AttrKeyPlayerLevel = "player_level";
  static constexpr const char* OfflineHistoryKey = "ConnectivityTrackerOfflineHistory";
  static constexpr const char* EventNameOfflineSession = "game.offline_session";
  // The oldest records go past this, so a device that stays offline keeps a bounded history.
  static constexpr size_t MaxHistory = 50;

  struct SessionData {
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    bool RestartSuggested = false;
    bool HadConnectivity = false;
    int32_t Reason = 0;
    int32_t Level = 0;

    Attributes::AttrPtr<Attributes::AttrDic> ToAttr() const;
    // None for a value that is not a dictionary.
    static std::optional<SessionData> FromAttr(const Attributes::AttrPtr<Attributes::Attr>& attr);
  };

  ConnectivityTracker(std::shared_ptr<AppEvents::IAppEvents> appEvents,
                      std::shared_ptr<ServerSync::IEventTracker> eventTracker,
                      std::shared_ptr<Attributes::IAttrStorage> storage,
                      std::shared_ptr<Base::IPlayerData> playerData = nullptr);
  ~ConnectivityTracker() override;

  // The service that owns the session mode; held weakly, as it holds this tracker.
  void SetSessionWatcher(std::weak_ptr<Connectivity::ISessionWatcher> watcher) { _sessionWatcher = watcher; }

  void Start();
  void BeginOfflineSession(ErrorType type);
  void RestartSuggested();
  void ConnectivityChanged(Connectivity::ConnectivityStatus status);
  void SendPendingTracks();
  void LoadHistory();
  void SaveHistory();
  void ClearHistory();
  Attributes::AttrPtr<Attributes::Attr> HistoryContent() const;
  void SetHistoryContent(const Attributes::AttrPtr<Attributes::Attr>& content);

  const std::vector<SessionData>& History() const { return _history; }
  // The record of this run's offline session: an index into the history, none when online.
  const SessionData* CurrentSessionData() const;

 private:
  void OnGameWasLoaded();
  void OnWillGoBackground();
  void OnGameWillRestart();
  void ReadHistory(const Attributes::AttrPtr<Attributes::Attr>& content);

  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<ServerSync::IEventTracker> _eventTracker;
  std::weak_ptr<Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<Attributes::IAttrStorage> _storage;
  std::shared_ptr<Base::IPlayerData> _playerData;
  std::vector<SessionData> _history;
  std::optional<size_t> _current;
  // One entry each, however many offline sessions begin.
  AppEvents::AppEventsHook _loadedHook, _backgroundHook, _restartHook;
  Liveness _life;
};

}  // namespace Lanternfold::Login
