/*
 * Declares the tracker of duel events behind an interface, with its two collaborators either
 * injected or passed to the constructor. The public overrides choose an event name and the fields
 * of its duel part, and the private helpers wrap those fields and send them. Both collaborators
 * are optional: the tracker decides whether anything is sent, the player supplies just the
 * language.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "platform/engyn/core/Object.hpp"

// Each duel event as {"multiplayer": {...}} (and "friend" for the friendly ones) to the event
// tracker. Without a tracker nothing is sent.
class MultiplayerTrackingManager : public Engyn::Object, public IMultiplayerTrackingManager {
 public:
  // Both fields are registered as optional, so the object can be built where either service is
  // absent; the code that uses them has to keep its null checks.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerTrackingManager>& d) {
    d.Field(&MultiplayerTrackingManager::_tracker, Lanternfold::Dependency::OptionalDependency());
    d.Field(&MultiplayerTrackingManager::_player, Lanternfold::Dependency::OptionalDependency());
  }
  // Leaves both pointers null until the fields are injected; an event reported before that is
  // dropped, not queued.
  MultiplayerTrackingManager() = default;
  // The test seam: the tracker and the player given.
  MultiplayerTrackingManager(std::shared_ptr<Lanternfold::ServerSync::IEventTracker> tracker,
                             std::shared_ptr<PlayerModel> player)
      : _tracker(std::move(tracker)), _player(std::move(player)) {}

  void TrackLookForGame(bool isChestActive, int32_t victoryCount, int32_t objective) override;
  void TrackCancelLookForGame() override;
  void TrackTimeoutLookForGame() override;
  // The friend id comes second and the match id last, while the methods with a request id take
  // that second. All of these are strings, so a swapped pair compiles and sends wrong data without
  // any error.
  void MatchRequest(const std::string& source, const std::string& friendId, bool isOnline,
                    const std::string& friendType, const std::string& matchId) override;
  void MatchRequestAccepted(const std::string& source, const std::string& requestId,
                            const std::string& friendId, bool isOnline,
                            const std::string& friendType) override;
  // Begins with a bool, not a source string, because the payload records whether the request was
  // received on login.
  void MatchRequestReceived(bool onLogin, const std::string& requestId, const std::string& friendId,
                            bool isOnline, const std::string& friendType) override;
  void MatchCancelSent(const std::string& source, const std::string& requestId, const std::string& friendId,
                       bool isOnline, const std::string& friendType) override;
  void MatchCancelReceived(const std::string& source, const std::string& requestId,
                           const std::string& friendId, bool isOnline,
                           const std::string& friendType) override;
  void MatchAcceptSent(const std::string& source, const std::string& requestId, const std::string& friendId,
                       bool isOnline, const std::string& friendType) override;
  void MatchAcceptReceived(const std::string& source, const std::string& requestId,
                           const std::string& friendId, bool isOnline,
                           const std::string& friendType) override;
  void MatchDeclineSent(const std::string& source, const std::string& requestId, const std::string& friendId,
                        bool isOnline, const std::string& friendType) override;
  void MatchDeclineReceived(const std::string& source, const std::string& requestId,
                            const std::string& friendId, bool isOnline,
                            const std::string& friendType) override;
  void MatchTimeout(const std::string& source, const std::string& requestId, const std::string& friendId,
                    bool isOnline, const std::string& friendType) override;

 private:
  using Dic = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;
  // {"multiplayer": {"timestamp": now, ...fields}}.
  void TrackSearch(std::string_view eventName,
                   const std::function<void(Lanternfold::Attributes::AttrDic&)>& fields);
  // {"multiplayer": duel, "friend": {...}}.
  void TrackFriendly(std::string_view eventName, const Dic& duel, const std::string& friendId, bool isOnline,
                     const std::string& friendType);
  // "source" and "request_id", the payload most friendly events share.
  void TrackSourceAndRequest(std::string_view eventName, const std::string& source,
                             const std::string& requestId, const std::string& friendId, bool isOnline,
                             const std::string& friendType);
  // The player's campaign language, or an empty string without a player. It is asked for at each
  // call, so an event carries the language of the moment it is sent.
  std::string Language() const;

  // Null switches tracking off: TrackSearch and TrackFriendly test it before they send.
  std::shared_ptr<Lanternfold::ServerSync::IEventTracker> _tracker;
  // Read by Language alone, so a null player affects no other field.
  std::shared_ptr<PlayerModel> _player;
};
