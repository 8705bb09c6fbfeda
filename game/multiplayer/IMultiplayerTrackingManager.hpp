/*
 * Declares the reporting calls of duels and holds no state, so what is really sent is up to the
 * implementation. FriendlyMatchManager calls it as a friendly request moves on: names with "Sent"
 * mark the player's own steps, names with "Received" the opponent's.
 */
#pragma once
#include <cstdint>
#include <string>

// The analytics events of duels: the random-match search and every step of a friendly request.
class IMultiplayerTrackingManager {
 public:
  virtual ~IMultiplayerTrackingManager() = default;
  virtual void TrackLookForGame(bool isChestActive, int32_t victoryCount, int32_t objective) = 0;
  virtual void TrackCancelLookForGame() = 0;
  virtual void TrackTimeoutLookForGame() = 0;
  // The matchId is passed through from the caller of SendMatchRequest or RematchRequest; the id of
  // the new request is not reported here.
  virtual void MatchRequest(const std::string& source, const std::string& friendId, bool isOnline,
                            const std::string& friendType, const std::string& matchId) = 0;
  // Reported on MATCH_CREATED, with the source of the last request sent.
  virtual void MatchRequestAccepted(const std::string& source, const std::string& requestId,
                                    const std::string& friendId, bool isOnline,
                                    const std::string& friendType) = 0;
  // An incoming request has no source on this side; the transport's onLogin flag is handed on
  // instead.
  virtual void MatchRequestReceived(bool onLogin, const std::string& requestId, const std::string& friendId,
                                    bool isOnline, const std::string& friendType) = 0;
  virtual void MatchCancelSent(const std::string& source, const std::string& requestId,
                               const std::string& friendId, bool isOnline, const std::string& friendType) = 0;
  virtual void MatchCancelReceived(const std::string& source, const std::string& requestId,
                                   const std::string& friendId, bool isOnline,
                                   const std::string& friendType) = 0;
  // Reported when a rematch finds an open request of the same opponent and accepts it.
  virtual void MatchAcceptSent(const std::string& source, const std::string& requestId,
                               const std::string& friendId, bool isOnline, const std::string& friendType) = 0;
  virtual void MatchAcceptReceived(const std::string& source, const std::string& requestId,
                                   const std::string& friendId, bool isOnline,
                                   const std::string& friendType) = 0;
  virtual void MatchDeclineSent(const std::string& source, const std::string& requestId,
                                const std::string& friendId, bool isOnline,
                                const std::string& friendType) = 0;
  virtual void MatchDeclineReceived(const std::string& source, const std::string& requestId,
                                    const std::string& friendId, bool isOnline,
                                    const std::string& friendType) = 0;
  // The parameters must stay in line with MatchDeclineReceived and MatchCancelReceived:
  // OnRequestEnded calls all three through one member pointer lambda.
  virtual void MatchTimeout(const std::string& source, const std::string& requestId,
                            const std::string& friendId, bool isOnline, const std::string& friendType) = 0;
};
