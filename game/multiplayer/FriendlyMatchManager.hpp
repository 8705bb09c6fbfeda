#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/multiplayer/FriendlyMatchConnectionManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class FriendsManager;
class IMultiplayerTrackingManager;
class SocialData;

// What the friendly duels show: the request popup, the error popup, the board and the toasts.
// Made by the screens' layer; the manager is data and only asks.
class IFriendlyMatchScreens {
 public:
  enum class PopupState : int32_t { WAITING = 0, CONFIRM = 1 };
  enum class ErrorState : int32_t { BUSY = 0, CANCELLED = 1, DECLINED = 2, OFFLINE = 3 };
  virtual ~IFriendlyMatchScreens() = default;
  // A new popup for the request, named by the screen on top, its buttons bound to the manager.
  virtual void ShowPopup(const std::shared_ptr<MatchInfo>& match, PopupState state) = 0;
  virtual bool PopupIsOpen() const = 0;
  virtual void ForgetPopup() = 0;
  // Closes the open popup by its normal close (its cancel action runs), or without its cancel
  // action; then forgets it.
  virtual void ClosePopup(bool withoutCancel) = 0;
  virtual void CountdownPopup() = 0;
  virtual void HidePopupButtons() = 0;
  virtual void ShowError(const MatchInfo& match, ErrorState state) = 0;
  // The lobby below is told and the board replaces the popup; false when there is no popup.
  virtual bool StartBoard(const std::shared_ptr<MatchInfo>& match) = 0;
  // A rematch asked from the result: the lobby below shows no interstitial after it.
  virtual void RematchStarts() = 0;
  virtual void AddToast(const MatchInfo& match) = 0;
  virtual void ClearToasts() = 0;
};

// The friends' duel requests, game-wide: turns the player's actions into requests, keeps the
// request popup in step with the server and starts the duel board. Without services (tests of
// other screens) nothing is sent and no popup opens; a rematch and a block are still recorded.
class FriendlyMatchManager : public Engyn::Object {
 public:
  using Event = FriendlyMatchConnectionManager::Event;
  struct Services {
    OnlineFriendlyMatchConnectionManager::Services Connection;
    std::shared_ptr<IMultiplayerTrackingManager> Tracking;
    std::shared_ptr<FriendsManager> Friends;
  };
  struct Rematch {
    std::shared_ptr<SocialData> Opponent;
    std::string Source;
    std::string MatchId;
  };
  struct Block {
    std::string UserId;
    std::string Source;
    std::string RequestId;
  };

  FriendlyMatchManager() = default;
  explicit FriendlyMatchManager(Services services);
  ~FriendlyMatchManager() override;

  void SetScreens(std::shared_ptr<IFriendlyMatchScreens> screens) { _screens = std::move(screens); }

  void SendMatchRequest(const SocialData& opponent, const std::string& source, const std::string& matchId);
  virtual void RematchRequest(std::shared_ptr<SocialData> socialData, const std::string& source,
                              const std::string& matchId);
  void CancelMatchRequest(const std::string& requestId);
  void AcceptMatchRequest(const std::string& requestId);
  void DeclineMatchRequest(const std::string& requestId);
  // Answers busy to the first pending request.
  void BusyMatchRequest();
  // Opens the popup in its confirm state for a received request.
  virtual void ShowPopupConfirm(const MatchInfo& matchInfo);
  // Whether the popup opened last is still open.
  virtual bool PopupIsShown() const;
  void StartMatch(const std::shared_ptr<MatchInfo>& matchInfo);
  std::vector<std::shared_ptr<MatchInfo>> GetPendingMatches() const;
  // Blocks a player through the friends' block list; kept as the last one blocked.
  virtual void BlockUserId(const std::string& userId, const std::string& source,
                           const std::string& requestId);

  const std::optional<Rematch>& LastRematch() const { return _lastRematch; }
  const std::optional<Block>& LastBlock() const { return _lastBlock; }
  FriendlyMatchConnectionManager* Transport() const { return _friendlyMatchConnectionManager; }

  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnCreatedMatch;
  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnReceiveMatchRequest;
  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnOpponentAcceptedMatchRequest;
  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnOpponentDeclinedMatchRequest;
  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnOpponentBusy;
  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnTimeout;
  Engyn::Event<const std::shared_ptr<MatchInfo>&> OnOpponentCanceledMatchRequest;

 private:
  void OnEvent(Event event, const std::shared_ptr<MatchInfo>& match, bool onLogin);
  void OnRequestEnded(Event event, const std::shared_ptr<MatchInfo>& match);
  std::string OpponentId(const MatchInfo& match) const;
  bool Online(const std::string& id) const;
  std::string FriendType(const std::string& id) const;

  Services _services;
  std::unique_ptr<OnlineFriendlyMatchConnectionManager> _onlineFriendlyMatchConnectionManager;
  FriendlyMatchConnectionManager* _friendlyMatchConnectionManager = nullptr;
  std::shared_ptr<IFriendlyMatchScreens> _screens;
  std::string _lastMatchRequestSource;
  std::string _opponentId;
  std::optional<Rematch> _lastRematch;
  std::optional<Block> _lastBlock;
};
