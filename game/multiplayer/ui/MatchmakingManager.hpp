#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/gui/UIStackController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class GameConnectionManager;
class GameModel;
class IMultiplayerTrackingManager;
class MatchInfo;
class PlayerModel;
class FriendlyMatchPopupController;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

enum class ForcePlayAgainstBot : int32_t { YES = 0, NO = 1 };

// Finds an opponent for a random duel: joins the server's table for the player's language, acts
// on its notifications, falls back to the bot when told, offline or on an error, then replaces the
// lobby with the duel board. One per lobby; it dies with it, and its handlers with it.
class MatchmakingManager {
 public:
  static constexpr const char* kJoinProcedure = "pvp.matchmaking.join";
  static constexpr const char* kLeaveProcedure = "pvp.matchmaking.leave";
  static constexpr float kBotWaitSeconds = 2;
  enum Notification : int32_t {
    MATCH_FOUND = 500,
    OPPONENT_LEFT = 501,
    PLAY_BOT = 502,
    OPPONENT_IS_BOT = 511
  };

  struct Services {
    std::shared_ptr<GameConnectionManager> Connection;
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<IMultiplayerTrackingManager> Tracking;
    std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> Session;
    // Runs the bot match's wait: the popup is not active yet when the wait starts.
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> Runner;
    // Holds the lobby and the popup; kept weakly, as they are held by it.
    Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> Stack;
  };

  explicit MatchmakingManager(Services services);
  ~MatchmakingManager();
  MatchmakingManager(const MatchmakingManager&) = delete;
  MatchmakingManager& operator=(const MatchmakingManager&) = delete;

  // True while a search or a connection is under way, false when a bot match was set up at once.
  bool StartMatchmaking(ForcePlayAgainstBot force);
  void PlayWithBot(bool forced);
  void StartMatch(const std::shared_ptr<MatchInfo>& ignored);
  void LeaveMatchmaking(const std::string& ignored);
  void Leave(bool timeout);
  // Subscribes the four handlers, never twice.
  void Connect();
  void Dispose();

  const std::shared_ptr<::MatchInfo>& MatchInfo() const { return _matchInfo; }
  bool PlayerConnected() const;
  bool PopupIsShown() const { return static_cast<bool>(_currentPopup); }
  const Engyn::Ref<FriendlyMatchPopupController>& Popup() const { return _currentPopup; }
  bool Searching() const { return _searchingMatchmaking; }
  bool Subscribed() const { return !_subscriptions.empty(); }
  // Raised as the board replaces the popup; the lobby under it takes note.
  Engyn::Event<>& OnMatchWillStart() { return _onMatchWillStart; }

 private:
  void OnConnected();
  void OnConnectionError(const Lanternfold::Base::Error& error, const char* prefix);
  void OnNotificationReceived(int32_t type,
                              const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& data);
  void OnMatchFound(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& data);
  void FoundMatchState();
  void CloseSearch();
  std::string TopSource() const;
  std::string Table() const;
  bool IsConnected() const;
  void SpawnPopupIfNone();
  void BindPopup();
  void StopBotWait();
  Engyn::Routine BotWait();

  Services _services;
  std::shared_ptr<::MatchInfo> _matchInfo;
  bool _searchingMatchmaking = false;
  Engyn::Ref<FriendlyMatchPopupController> _currentPopup;
  Engyn::Routine _fakeBotWaitCoroutine;
  bool _matchStarting = false;
  // Between a playable 500 and the start: only then does a 501 close the search.
  bool _matchFound = false;
  std::vector<Engyn::Subscription> _subscriptions;
  Engyn::Event<> _onMatchWillStart;
  Liveness _life;
};
