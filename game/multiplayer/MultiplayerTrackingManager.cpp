/*
 * Turns moments of a duel's matchmaking into event payloads and hands them to the event tracker.
 * Search events go through TrackSearch, which stamps the time and lets the caller add fields;
 * friend events go through TrackFriendly, which adds a second dictionary about the friend.
 * TrackSourceAndRequest is a thin layer over TrackFriendly for the events whose duel part holds
 * just a source and a request id. Both senders return early when the tracker is null, so callers
 * need no check of their own. No state is changed here, so the methods can be called in any order.
 */
#include "game/multiplayer/MultiplayerTrackingManager.hpp"

#include "framework/utils/TimeUtils.hpp"

using namespace Lanternfold::Attributes;

// The callback runs synchronously, before the event is handed over, so a lambda that captures the
// caller's arguments by reference, as in TrackLookForGame, does not outlive them.
void MultiplayerTrackingManager::TrackSearch(std::string_view eventName,
                                             const std::function<void(AttrDic&)>& fields) {
  // Leaving here also means the callback is not run, so it should do nothing but fill in fields.
  if (!_tracker) return;
  auto duel = MakeAttr<AttrDic>();
  duel->SetValue("timestamp", Lanternfold::Utils::TimeUtils::Timestamp());
  // Callers with nothing to add pass {}, which becomes an empty std::function; calling that would
  // throw std::bad_function_call, hence the test.
  if (fields) fields(*duel);
  auto data = MakeAttr<AttrDic>();
  data->Set("multiplayer", duel);
  _tracker->TrackEvent(eventName, data, {});
}

// Takes the duel part ready made, since it differs from event to event, and builds the friend part
// itself so that its three keys are the same for each friendly event. Unlike TrackSearch it adds
// no timestamp to the duel.
void MultiplayerTrackingManager::TrackFriendly(std::string_view eventName, const Dic& duel,
                                               const std::string& friendId, bool isOnline,
                                               const std::string& friendType) {
  if (!_tracker) return;
  auto other = MakeAttr<AttrDic>();
  other->SetValue("friend_id", friendId);
  other->SetValue("friend_online", isOnline);
  other->SetValue("friend_type", friendType);
  auto data = MakeAttr<AttrDic>();
  data->Set("multiplayer", duel);
  data->Set("friend", other);
  _tracker->TrackEvent(eventName, data, {});
}

// The duel dictionary is built before TrackFriendly looks at the tracker, so without one the work
// is merely thrown away.
void MultiplayerTrackingManager::TrackSourceAndRequest(std::string_view eventName, const std::string& source,
                                                       const std::string& requestId,
                                                       const std::string& friendId, bool isOnline,
                                                       const std::string& friendType) {
  auto duel = MakeAttr<AttrDic>();
  duel->SetValue("source", source);
  duel->SetValue("request_id", requestId);
  TrackFriendly(eventName, duel, friendId, isOnline, friendType);
}

// The player is optional, so a missing one gives an empty string and the event still goes out with
// its "language" key present.
std::string MultiplayerTrackingManager::Language() const {
  return _player ? _player->CampaignLanguage() : std::string();
}

// With an active chest, 2 victories and an objective of 3 the duel part holds is_chest_active
// true, victory_count 2 and objective 3, next to the timestamp.
void MultiplayerTrackingManager::TrackLookForGame(bool isChestActive, int32_t victoryCount,
                                                  int32_t objective) {
  TrackSearch("multiplayer.look_for_game", [&](AttrDic& duel) {
    duel.SetValue("is_chest_active", isChestActive);
    duel.SetValue("victory_count", victoryCount);
    duel.SetValue("objective", objective);
  });
}

void MultiplayerTrackingManager::TrackCancelLookForGame() {
  // The empty callback leaves the timestamp as the one field of the duel part.
  TrackSearch("multiplayer.cancel_look_for_game", {});
}

void MultiplayerTrackingManager::TrackTimeoutLookForGame() {
  TrackSearch("multiplayer.timeout_look_for_game", {});
}

// Carries a match id where the other friendly events carry a request id, so it fills its own
// dictionary instead of using TrackSourceAndRequest.
void MultiplayerTrackingManager::MatchRequest(const std::string& source, const std::string& friendId,
                                              bool isOnline, const std::string& friendType,
                                              const std::string& matchId) {
  auto duel = MakeAttr<AttrDic>();
  duel->SetValue("source", source);
  duel->SetValue("match_id", matchId);
  duel->SetValue("language", Language());
  TrackFriendly("multiplayer.match_request", duel, friendId, isOnline, friendType);
}

// Adds the language to the source and request id, which is why it does not share
// TrackSourceAndRequest with MatchAcceptSent; the two also report under different event names.
void MultiplayerTrackingManager::MatchRequestAccepted(const std::string& source, const std::string& requestId,
                                                      const std::string& friendId, bool isOnline,
                                                      const std::string& friendType) {
  auto duel = MakeAttr<AttrDic>();
  duel->SetValue("source", source);
  duel->SetValue("language", Language());
  duel->SetValue("request_id", requestId);
  TrackFriendly("multiplayer.match_request_accepted", duel, friendId, isOnline, friendType);
}

// Has no source: "on_login" takes its place in the payload.
void MultiplayerTrackingManager::MatchRequestReceived(bool onLogin, const std::string& requestId,
                                                      const std::string& friendId, bool isOnline,
                                                      const std::string& friendType) {
  auto duel = MakeAttr<AttrDic>();
  duel->SetValue("request_id", requestId);
  duel->SetValue("on_login", onLogin);
  TrackFriendly("multiplayer.match_request_received", duel, friendId, isOnline, friendType);
}

void MultiplayerTrackingManager::MatchCancelSent(const std::string& source, const std::string& requestId,
                                                 const std::string& friendId, bool isOnline,
                                                 const std::string& friendType) {
  TrackSourceAndRequest("multiplayer.match_cancel_sent", source, requestId, friendId, isOnline, friendType);
}

void MultiplayerTrackingManager::MatchCancelReceived(const std::string& source, const std::string& requestId,
                                                     const std::string& friendId, bool isOnline,
                                                     const std::string& friendType) {
  TrackSourceAndRequest("multiplayer.match_cancel_received", source, requestId, friendId, isOnline,
                        friendType);
}

void MultiplayerTrackingManager::MatchAcceptSent(const std::string& source, const std::string& requestId,
                                                 const std::string& friendId, bool isOnline,
                                                 const std::string& friendType) {
  TrackSourceAndRequest("multiplayer.match_accept_sent", source, requestId, friendId, isOnline, friendType);
}

void MultiplayerTrackingManager::MatchAcceptReceived(const std::string& source, const std::string& requestId,
                                                     const std::string& friendId, bool isOnline,
                                                     const std::string& friendType) {
  TrackSourceAndRequest("multiplayer.match_accept_received", source, requestId, friendId, isOnline,
                        friendType);
}

void MultiplayerTrackingManager::MatchDeclineSent(const std::string& source, const std::string& requestId,
                                                  const std::string& friendId, bool isOnline,
                                                  const std::string& friendType) {
  TrackSourceAndRequest("multiplayer.match_decline_sent", source, requestId, friendId, isOnline, friendType);
}

void MultiplayerTrackingManager::MatchDeclineReceived(const std::string& source, const std::string& requestId,
                                                      const std::string& friendId, bool isOnline,
                                                      const std::string& friendType) {
  TrackSourceAndRequest("multiplayer.match_decline_received", source, requestId, friendId, isOnline,
                        friendType);
}

void MultiplayerTrackingManager::MatchTimeout(const std::string& source, const std::string& requestId,
                                              const std::string& friendId, bool isOnline,
                                              const std::string& friendType) {
  // The event name has "friendly_match" where its neighbours have "match", so it cannot be derived
  // from the method name by their pattern.
  TrackSourceAndRequest("multiplayer.friendly_match_timeout", source, requestId, friendId, isOnline,
                        friendType);
}
