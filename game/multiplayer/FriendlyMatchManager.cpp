/*
 * Carries friendly duel requests between the player, the connection manager, the screens and the
 * analytics. Player actions go down to the connection manager; its answers come back through
 * OnEvent, which tracks them, raises the matching event and updates the toasts or the popup.
 * Requests that end without a duel go on to OnRequestEnded. The source and opponent of the last
 * request sent are kept, because a cancel carries neither and the transport's events carry no
 * source. Tracking, friends and screens may each be null and are tested before use.
 */
#include "game/multiplayer/FriendlyMatchManager.hpp"

#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialData.hpp"

using Screens = IFriendlyMatchScreens;

FriendlyMatchManager::FriendlyMatchManager(Services services) : _services(std::move(services)) {
  _onlineFriendlyMatchConnectionManager =
      std::make_unique<OnlineFriendlyMatchConnectionManager>(_services.Connection);
  // Non-owning pointer to the transport held above. A default-constructed manager leaves it null,
  // so the methods that can run without a transport test it first.
  _friendlyMatchConnectionManager = _onlineFriendlyMatchConnectionManager.get();
  _onlineFriendlyMatchConnectionManager->Connect();
  // The transport is the manager's own and dies with it: its listener needs no guard.
  _friendlyMatchConnectionManager->OnEvent = [this](Event event, std::shared_ptr<MatchInfo> match,
                                                    bool onLogin) { OnEvent(event, match, onLogin); };
}

FriendlyMatchManager::~FriendlyMatchManager() = default;

std::string FriendlyMatchManager::OpponentId(const MatchInfo& match) const {
  return match.OpponentData() ? match.OpponentData()->Id : std::string();
}

// Without a friends service everyone counts as offline; FriendType likewise falls back to an empty
// string.
bool FriendlyMatchManager::Online(const std::string& id) const {
  return _services.Friends && _services.Friends->IsFriendOnline(id);
}

std::string FriendlyMatchManager::FriendType(const std::string& id) const {
  return _services.Friends ? _services.Friends->GetFriendTrackingType(id) : std::string();
}

void FriendlyMatchManager::SendMatchRequest(const SocialData& opponent, const std::string& source,
                                            const std::string& matchId) {
  if (!_friendlyMatchConnectionManager) return;
  std::shared_ptr<MatchInfo> match = _friendlyMatchConnectionManager->SendMatchRequest(opponent);
  // With no request made, the source and opponent of the previous one stay in place and nothing is
  // shown or tracked.
  if (!match) return;
  if (_screens) _screens->ShowPopup(match, Screens::PopupState::WAITING);
  _lastMatchRequestSource = source;
  _opponentId = opponent.ID;
  if (_services.Tracking)
    _services.Tracking->MatchRequest(source, opponent.ID, Online(opponent.ID), FriendType(opponent.ID),
                                     matchId);
}

void FriendlyMatchManager::RematchRequest(std::shared_ptr<SocialData> socialData, const std::string& source,
                                          const std::string& matchId) {
  // Recorded before the null test, so a rematch without an opponent still shows up in LastRematch.
  _lastRematch = Rematch{socialData, source, matchId};
  if (!socialData) return;
  if (_screens) _screens->RematchStarts();
  if (_friendlyMatchConnectionManager)
    for (const auto& [requestId, match] : _friendlyMatchConnectionManager->PendingMatches()) {
      if (!match || OpponentId(*match) != socialData->ID) continue;
      // An open request of that opponent is accepted rather than a new one sent.
      const std::string id = requestId;
      // The copied pointer keeps the match alive, and the copied id stays readable, even if
      // accepting takes the entry out of the pending list.
      const std::shared_ptr<MatchInfo> open = match;
      // The popup opens before the accept, while the request is still pending and the lookup in
      // ShowPopupConfirm can find the shared match rather than make a copy.
      ShowPopupConfirm(*open);
      if (_screens) _screens->HidePopupButtons();
      if (_services.Tracking)
        _services.Tracking->MatchAcceptSent(source, id, socialData->ID, Online(socialData->ID),
                                            FriendType(socialData->ID));
      _friendlyMatchConnectionManager->AcceptMatchRequest(id);
      if (_screens) _screens->ClearToasts();
      // Leaving at once also ends the walk over a list that the accept may have changed.
      return;
    }
  SendMatchRequest(*socialData, source, matchId);
}

void FriendlyMatchManager::CancelMatchRequest(const std::string& requestId) {
  if (_screens) _screens->ForgetPopup();
  if (!_friendlyMatchConnectionManager) return;
  _friendlyMatchConnectionManager->CancelMatchRequest(requestId);
  // Only the request id comes in, so the source and opponent are those of the last request sent.
  if (_services.Tracking)
    _services.Tracking->MatchCancelSent(_lastMatchRequestSource, requestId, _opponentId, Online(_opponentId),
                                        FriendType(_opponentId));
}

void FriendlyMatchManager::AcceptMatchRequest(const std::string& requestId) {
  if (_friendlyMatchConnectionManager) _friendlyMatchConnectionManager->AcceptMatchRequest(requestId);
}

void FriendlyMatchManager::DeclineMatchRequest(const std::string& requestId) {
  if (_friendlyMatchConnectionManager) _friendlyMatchConnectionManager->DeclineMatchRequest(requestId);
}

void FriendlyMatchManager::BusyMatchRequest() {
  // Calling front() on an empty list is undefined, hence the early return.
  if (!_friendlyMatchConnectionManager || _friendlyMatchConnectionManager->PendingMatches().empty()) return;
  _friendlyMatchConnectionManager->BusyMatchRequest(
      _friendlyMatchConnectionManager->PendingMatches().front().first);
}

void FriendlyMatchManager::ShowPopupConfirm(const MatchInfo& matchInfo) {
  // The toast holds a copy: the pending request is the one the popup and the start share.
  std::shared_ptr<MatchInfo> match = _friendlyMatchConnectionManager
                                         ? _friendlyMatchConnectionManager->FindPending(matchInfo.RequestId)
                                         : nullptr;
  // A request that is no longer pending gets its own copy, so listeners and the popup are never
  // handed a null match.
  if (!match) match = std::make_shared<MatchInfo>(matchInfo);
  OnReceiveMatchRequest.Raise(match);
  if (_screens) _screens->ShowPopup(match, Screens::PopupState::CONFIRM);
}

bool FriendlyMatchManager::PopupIsShown() const {
  return _screens && _screens->PopupIsOpen();
}

void FriendlyMatchManager::StartMatch(const std::shared_ptr<MatchInfo>& matchInfo) {
  // The tests run left to right: StartBoard is called only with a match and screens, and the
  // accepted event is raised only once it has returned true.
  if (!matchInfo || !_screens || !_screens->StartBoard(matchInfo)) return;
  OnOpponentAcceptedMatchRequest.Raise(matchInfo);
}

std::vector<std::shared_ptr<MatchInfo>> FriendlyMatchManager::GetPendingMatches() const {
  std::vector<std::shared_ptr<MatchInfo>> matches;
  if (_friendlyMatchConnectionManager)
    for (const auto& [id, match] : _friendlyMatchConnectionManager->PendingMatches())
      matches.push_back(match);
  return matches;
}

void FriendlyMatchManager::OnEvent(Event event, const std::shared_ptr<MatchInfo>& match, bool onLogin) {
  if (!match) return;
  const std::string opponent = OpponentId(*match);
  auto* tracking = _services.Tracking.get();
  switch (event) {
    case Event::MATCH_CREATED:
      if (tracking)
        tracking->MatchRequestAccepted(_lastMatchRequestSource, match->RequestId, opponent, Online(opponent),
                                       FriendType(opponent));
      OnCreatedMatch.Raise(match);
      return;
    case Event::MATCH_RECEIVED:
      if (tracking)
        tracking->MatchRequestReceived(onLogin, match->RequestId, opponent, Online(opponent),
                                       FriendType(opponent));
      if (_screens) _screens->AddToast(*match);
      return;
    case Event::START_MATCH:
      if (tracking)
        tracking->MatchAcceptReceived(_lastMatchRequestSource, match->RequestId, opponent, Online(opponent),
                                      FriendType(opponent));
      // The transport needs no null test here: OnEvent is bound only in the constructor that
      // creates it.
      _friendlyMatchConnectionManager->ClearMatchId(match->RequestId);
      // Only the countdown starts here; the board is opened by StartMatch.
      if (_screens && _screens->PopupIsOpen()) _screens->CountdownPopup();
      return;
    case Event::MATCH_DECLINED:
    case Event::MATCH_CANCELED:
    case Event::OPPONENT_BUSY:
    case Event::TIMEOUT:
      OnRequestEnded(event, match);
      return;
    default:
      return;
  }
}

void FriendlyMatchManager::OnRequestEnded(Event event, const std::shared_ptr<MatchInfo>& match) {
  const std::string opponent = OpponentId(*match);
  auto* tracking = _services.Tracking.get();
  // One lambda can serve several calls through a member pointer because the decline, cancel and
  // timeout methods share one parameter list.
  const auto track = [&](auto method) {
    if (tracking)
      (tracking->*method)(_lastMatchRequestSource, match->RequestId, opponent, Online(opponent),
                          FriendType(opponent));
  };
  // BUSY is the starting value, so a busy opponent and a timeout both end with that error.
  Screens::ErrorState error = Screens::ErrorState::BUSY;
  switch (event) {
    case Event::MATCH_DECLINED:
      track(&IMultiplayerTrackingManager::MatchDeclineReceived);
      OnOpponentDeclinedMatchRequest.Raise(match);
      error = Screens::ErrorState::DECLINED;
      break;
    case Event::MATCH_CANCELED:
      track(&IMultiplayerTrackingManager::MatchCancelReceived);
      OnOpponentCanceledMatchRequest.Raise(match);
      error = Screens::ErrorState::CANCELLED;
      break;
    // The busy answer only raises its event; the tracking interface has no call for it.
    case Event::OPPONENT_BUSY:
      OnOpponentBusy.Raise(match);
      break;
    default:
      track(&IMultiplayerTrackingManager::MatchTimeout);
      OnTimeout.Raise(match);
      break;
  }
  if (_screens) {
    // A withdrawn request closes the confirm popup without a decline; the others close it as
    // the player would (a waiting sender's popup cancels its request).
    if (_screens->PopupIsOpen()) _screens->ClosePopup(event == Event::MATCH_CANCELED);
    // The error comes after the popup is closed, and also when no popup was open.
    _screens->ShowError(*match, error);
  }
}

void FriendlyMatchManager::BlockUserId(const std::string& userId, const std::string& source,
                                       const std::string& requestId) {
  _lastBlock = Block{userId, source, requestId};
  if (const auto& friends = _services.Friends) friends->BlockUserId(userId, source, requestId);
}
