#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/base/Liveness.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "platform/engyn/core/Action.hpp"

class GameConnectionManager;
class GameModel;
class PlayerModel;
class SocialData;

namespace Lanternfold::WAMP::Caller {
class CallRequest;
}
namespace Lanternfold::Login {
class IUserService;
}

// The transport of friendly duel requests: the requests open on this device, sent or received,
// by request id, and one listener told of everything that happens to them.
class FriendlyMatchConnectionManager {
 public:
  enum class Event : int32_t {
    START_MATCH = 500,
    MATCH_CREATED = 699,
    MATCH_RECEIVED = 700,
    MATCH_ACCEPTED = 701,
    MATCH_DECLINED = 702,
    MATCH_CANCELED = 703,
    OPPONENT_BUSY = 704,
    TIMEOUT = 705
  };
  enum class TypeError : int32_t { DISCONNECTED = 500, OPPONENT_DISCONNECTED = 501, CONNECTION_ERROR = 502 };
  using Pending = std::vector<std::pair<std::string, std::shared_ptr<MatchInfo>>>;

  virtual ~FriendlyMatchConnectionManager() = default;

  // In the order they came.
  const Pending& PendingMatches() const { return _pendingMatches; }
  std::shared_ptr<MatchInfo> FindPending(const std::string& requestId) const;

  std::function<void(Event, std::shared_ptr<MatchInfo>, bool onLogin)> OnEvent;
  std::function<void(TypeError)> DoOnError;

  // The request's match, or none when nothing was sent.
  virtual std::shared_ptr<MatchInfo> SendMatchRequest(const SocialData& opponent) = 0;
  virtual void CancelMatchRequest(const std::string& requestId) = 0;
  virtual void AcceptMatchRequest(const std::string& requestId) = 0;
  virtual void DeclineMatchRequest(const std::string& requestId) = 0;
  virtual void BusyMatchRequest(const std::string& requestId) = 0;
  virtual void OnEventReceived(
      int32_t type, const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& dic) = 0;
  virtual void ClearMatchId(const std::string& id);

 protected:
  // False, the entry kept as it was, when the id is already pending (a join after a reconnect
  // repeats the requests).
  bool AddPending(const std::string& id, std::shared_ptr<MatchInfo> match);
  std::shared_ptr<MatchInfo> RemovePending(const std::string& id);
  void Raise(Event event, std::shared_ptr<MatchInfo> match, bool onLogin) const;

  Pending _pendingMatches;
  std::optional<std::string> _currentRequestId;
};

// The requests over the game's realtime connection.
class OnlineFriendlyMatchConnectionManager final : public FriendlyMatchConnectionManager {
 public:
  static constexpr const char* kSendProcedure = "friendly_match.send_request";
  static constexpr const char* kCancelProcedure = "friendly_match.cancel_request";
  static constexpr const char* kAcceptProcedure = "friendly_match.accept_request";
  static constexpr const char* kDeclineProcedure = "friendly_match.decline_request";
  static constexpr const char* kBusyProcedure = "friendly_match.busy";
  static constexpr const char* kCreateErrorText = "Error on match create: [";

  struct Services {
    std::shared_ptr<GameConnectionManager> Connection;
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<GameModel> Game;
    // Gives the player's own id to the requests the player sends.
    std::shared_ptr<Lanternfold::Login::IUserService> Users;
  };

  explicit OnlineFriendlyMatchConnectionManager(Services services);
  ~OnlineFriendlyMatchConnectionManager() override;

  // Follows the connection's services at join, its errors and its notifications (once).
  void Connect();
  void Dispose();

  std::shared_ptr<MatchInfo> SendMatchRequest(const SocialData& opponent) override;
  void CancelMatchRequest(const std::string& requestId) override;
  void AcceptMatchRequest(const std::string& requestId) override;
  void DeclineMatchRequest(const std::string& requestId) override;
  void BusyMatchRequest(const std::string& requestId) override;
  void OnEventReceived(
      int32_t type, const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& dic) override;

  const std::optional<std::string>& CurrentRequestId() const { return _currentRequestId; }
  bool Sending() const { return static_cast<bool>(_searchingMatchmaking); }
  // The sent requests not yet created by the back end, by the opponent's id.
  const std::vector<std::pair<std::string, std::shared_ptr<MatchInfo>>>& TemporalMatches() const {
    return _temporalMatchInfo;
  }

 private:
  bool IsConnected() const;
  std::string Language() const;
  void OnProcessService(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& services);
  void OnRequestMatchResult(const std::optional<Lanternfold::Base::Error>& error,
                            const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs);
  void OnMatchReceived(const Lanternfold::Attributes::AttrDic& dic, const std::string& requestId,
                       const std::string& socialKey, bool onLogin);
  void OnReceiveExitEvent(int32_t type, const Lanternfold::Attributes::AttrDic& dic);
  void OnConnectionError(const Lanternfold::Base::Error& error, const char* prefix, TypeError type);
  void Call(const char* procedure, const std::string& requestId);

  Services _services;
  std::vector<std::pair<std::string, std::shared_ptr<MatchInfo>>> _temporalMatchInfo;
  std::shared_ptr<Lanternfold::WAMP::Caller::CallRequest> _searchingMatchmaking;
  std::vector<Engyn::Subscription> _subscriptions;
  Liveness _life;
};
