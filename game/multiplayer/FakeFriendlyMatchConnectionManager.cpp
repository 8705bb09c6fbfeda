/*
 * Plays the back end's part locally: a send, cancel or decline starts a coroutine through Later,
 * which waits and then raises the answer to the listener. Sent matches are also kept in the base
 * class's pending list, under ids counted up from 0. Without a runner no delayed answer comes,
 * while OnEventReceived raises its event at once.
 */
#include "game/multiplayer/FakeFriendlyMatchConnectionManager.hpp"

#include <utility>

#include "framework/network/IUserService.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"

FakeFriendlyMatchConnectionManager::FakeFriendlyMatchConnectionManager(
    std::shared_ptr<PlayerModel> player, std::shared_ptr<Lanternfold::Login::IUserService> users,
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner)
    : _player(std::move(player)), _users(std::move(users)), _runner(std::move(runner)) {}

FakeFriendlyMatchConnectionManager::~FakeFriendlyMatchConnectionManager() {
  // A waiting RaiseLater uses this object after its pause, so its guard is ended before the
  // members go.
  _life.Revoke();
}

std::shared_ptr<MatchInfo> FakeFriendlyMatchConnectionManager::SendMatchRequest(const SocialData&) {
  auto match = std::make_shared<MatchInfo>(_player);
  match->PlayWithBot(true);
  match->RequestPlayerId = _users ? std::to_string(_users->UserId()) : std::string();
  match->RequestId = std::to_string(_incrementalId++);
  AddPending(match->RequestId, match);
  Later(Event::MATCH_ACCEPTED, match);
  return match;
}

void FakeFriendlyMatchConnectionManager::CancelMatchRequest(const std::string&) {
  // The event carries a null match, as it does for a decline, so a listener must not rely on one
  // here.
  Later(Event::MATCH_CANCELED, nullptr);
}

void FakeFriendlyMatchConnectionManager::DeclineMatchRequest(const std::string&) {
  Later(Event::MATCH_DECLINED, nullptr);
}

void FakeFriendlyMatchConnectionManager::OnEventReceived(
    int32_t, const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>&) {
  Raise(Event::OPPONENT_BUSY, nullptr, false);
}

void FakeFriendlyMatchConnectionManager::Later(Event event, std::shared_ptr<MatchInfo> match) {
  if (_runner) _runner->StartCoroutine(WhileAlive(_life.Guard(), RaiseLater(event, std::move(match))));
}

// The match is taken by value so that the coroutine's own frame holds it through the wait; a
// reference could dangle by then.
Engyn::Routine FakeFriendlyMatchConnectionManager::RaiseLater(Event event, std::shared_ptr<MatchInfo> match) {
  co_yield Engyn::WaitForSeconds{kAnswerSeconds};
  Raise(event, std::move(match), false);
}
