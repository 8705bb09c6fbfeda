/*
 * Carries friendly requests between the listener and the realtime connection. A sent request is
 * parked in _temporalMatchInfo by opponent id until the answer brings its request id, then moves
 * to _pendingMatches, where received requests go directly. Live notifications and the join's list
 * meet in OnMatchReceived; exit events take the entry out again, and a start counts only for
 * _currentRequestId. Notifications arrive only after Connect, and the handlers and call answers
 * check a life guard before touching the object. Lists are updated before Raise, so a listener
 * sees the new state.
 */
#include "game/multiplayer/FriendlyMatchConnectionManager.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/network/IUserService.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/social/SocialData.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::AttrValueType;
using Lanternfold::Base::Log;

namespace {

class RequestCommand : public WebSocketCallRequest {
 public:
  explicit RequestCommand(const char* procedure) : WebSocketCallRequest(procedure) {}
};

// A text that is not empty.
std::optional<std::string> TextOf(const AttrPtr<Attr>& node) {
  // The kind is checked before reading, so a number is refused and not turned into text.
  if (!node || !node->IsValue() || node->AsValue()->AttrValueType() != AttrValueType::STRING)
    return std::nullopt;
  std::string text = node->AsValue()->ToString();
  if (text.empty()) return std::nullopt;
  return text;
}

// A user id: a whole number above 0 (a text, a fraction or a negative number is not one).
std::optional<std::string> IdOf(const AttrPtr<Attr>& node) {
  if (!node || !node->IsValue()) return std::nullopt;
  const auto kind = node->AsValue()->AttrValueType();
  if (kind != AttrValueType::INT && kind != AttrValueType::LONG) return std::nullopt;
  const int64_t id = node->AsValue()->ToLong();
  if (id <= 0) return std::nullopt;
  // Given as text because matches are parked under opponent.ID: the number 42 has to find the key
  // "42".
  return std::to_string(id);
}

}  // namespace

std::shared_ptr<MatchInfo> FriendlyMatchConnectionManager::FindPending(const std::string& requestId) const {
  // A linear search, since the list is a vector that keeps the order of arrival.
  for (const auto& [id, match] : _pendingMatches)
    if (id == requestId) return match;
  return nullptr;
}

// Forgets a request without raising an event. The current request is cleared only when it is this
// one, so dropping another leaves the awaited start intact.
void FriendlyMatchConnectionManager::ClearMatchId(const std::string& id) {
  RemovePending(id);
  if (_currentRequestId == id) _currentRequestId.reset();
}

bool FriendlyMatchConnectionManager::AddPending(const std::string& id, std::shared_ptr<MatchInfo> match) {
  if (FindPending(id)) return false;
  _pendingMatches.emplace_back(id, std::move(match));
  return true;
}

std::shared_ptr<MatchInfo> FriendlyMatchConnectionManager::RemovePending(const std::string& id) {
  auto it = std::find_if(_pendingMatches.begin(), _pendingMatches.end(),
                         [&](const auto& entry) { return entry.first == id; });
  if (it == _pendingMatches.end()) return nullptr;
  // Moved out before the erase destroys the entry, so the caller can still raise an event with the
  // match.
  std::shared_ptr<MatchInfo> match = std::move(it->second);
  _pendingMatches.erase(it);
  return match;
}

void FriendlyMatchConnectionManager::Raise(Event event, std::shared_ptr<MatchInfo> match,
                                           bool onLogin) const {
  // Calls a copy, so a listener may replace or clear OnEvent while it runs without destroying the
  // function being executed.
  if (auto listener = OnEvent) listener(event, std::move(match), onLogin);
}

OnlineFriendlyMatchConnectionManager::OnlineFriendlyMatchConnectionManager(Services services)
    : _services(std::move(services)) {}

OnlineFriendlyMatchConnectionManager::~OnlineFriendlyMatchConnectionManager() {
  Dispose();
}

bool OnlineFriendlyMatchConnectionManager::IsConnected() const {
  const auto& connection = _services.Connection;
  // The manager and the connection inside it can each be null, and both cases read as not
  // connected.
  return connection && connection->Connection() && connection->Connection()->IsConnected();
}

std::string OnlineFriendlyMatchConnectionManager::Language() const {
  const auto& game = _services.Game;
  const auto& player = _services.Player;
  // Without a game, player or language the result is empty, and SendMatchRequest still sends
  // "lang" with that empty text.
  if (!game || !player || !game->LanguageModelCollection()) return {};
  auto language = game->LanguageModelCollection()->Get(player->CampaignLanguage());
  return language ? language->Config : std::string();
}

void OnlineFriendlyMatchConnectionManager::Connect() {
  // Earlier subscriptions go first, so calling this again does not deliver each notification
  // twice. When there is no connection, the object is left with none.
  Dispose();
  const auto& connection = _services.Connection;
  if (!connection || !connection->Connection()) return;
  auto& events = *connection->Connection();
  // The connection outlives nothing here, but a handler still checks its owner.
  LifeGuard guard = _life.Guard();
  _subscriptions.push_back(
      events.OnProcessServices().Subscribe([this, guard](const AttrPtr<AttrDic>& services) {
        if (guard) OnProcessService(services);
      }));
  _subscriptions.push_back(events.OnError().Subscribe([this, guard](const Lanternfold::Base::Error& e) {
    if (guard)
      OnConnectionError(e, GameConnectionManager::ConnectionErrorPrefix, TypeError::CONNECTION_ERROR);
  }));
  // Both error channels share one handler; only the log prefix and the reported type tell them
  // apart.
  _subscriptions.push_back(events.OnRPCError().Subscribe([this, guard](const Lanternfold::Base::Error& e) {
    if (guard) OnConnectionError(e, GameConnectionManager::RPCErrorPrefix, TypeError::DISCONNECTED);
  }));
  _subscriptions.push_back(events.OnNotificationReceived().Subscribe(
      [this, guard](int32_t type, const std::string&, const AttrPtr<AttrDic>& data) {
        if (guard) OnEventReceived(type, data);
      }));
}

void OnlineFriendlyMatchConnectionManager::Dispose() {
  _subscriptions.clear();
}

std::shared_ptr<MatchInfo> OnlineFriendlyMatchConnectionManager::SendMatchRequest(
    const SocialData& opponent) {
  // When offline, this only starts connecting and returns null. The request is not queued, so the
  // caller has to send it again once connected.
  if (!IsConnected()) {
    if (_services.Connection) _services.Connection->Connect();
    return nullptr;
  }
  RequestCommand command(kSendProcedure);
  command.KwArgs->SetValue("opponent_id", opponent.ID);
  command.KwArgs->SetValue("lang", Language());
  // The answer can come after this object is gone, so the callback checks the guard before it uses
  // the captured pointer.
  LifeGuard guard = _life.Guard();
  command.OnResult = [this, guard](const std::optional<Lanternfold::Base::Error>& error,
                                   const AttrPtr<Lanternfold::Attributes::AttrList>&,
                                   const AttrPtr<AttrDic>& kwargs) {
    if (guard) OnRequestMatchResult(error, kwargs);
  };
  // The kept handle marks a send in progress: Sending() reports it, and CancelMatchRequest does
  // nothing without it. The connection is known to be non-null here because IsConnected passed.
  _searchingMatchmaking = _services.Connection->Call(command);
  // A second send to an opponent whose answer is still due returns the match already parked, so
  // there is one entry per opponent for the answer to find.
  for (const auto& [id, match] : _temporalMatchInfo)
    if (id == opponent.ID) return match;
  auto match = std::make_shared<MatchInfo>(_services.Player);
  match->SetOpponent(opponent);
  // The match has no request id yet; OnRequestMatchResult takes it from here by opponent id and
  // fills that in.
  _temporalMatchInfo.emplace_back(opponent.ID, match);
  return match;
}

// Turns a parked match into a pending one. An answer with opponent_id 42 and request_id "r7" takes
// the match parked under "42", gives it the id "r7" and raises MATCH_CREATED. An error, or an
// answer lacking either id, is logged and raises nothing.
void OnlineFriendlyMatchConnectionManager::OnRequestMatchResult(
    const std::optional<Lanternfold::Base::Error>& error, const AttrPtr<AttrDic>& kwargs) {
  if (error && error->HasError()) {
    Log::e(std::string(kCreateErrorText) + std::to_string(error->Code) + "] " + error->Msg);
    return;
  }
  const AttrPtr<Attr> resultNode = kwargs ? kwargs->Get("result") : nullptr;
  const AttrPtr<AttrDic> result = resultNode && resultNode->IsDic() ? resultNode->AsDic() : nullptr;
  const std::optional<std::string> opponentId = result ? IdOf(result->Get("opponent_id")) : std::nullopt;
  const std::optional<std::string> requestId = result ? TextOf(result->Get("request_id")) : std::nullopt;
  if (!opponentId || !requestId) {
    Log::e(std::string(kCreateErrorText) + "0] the answer names no opponent or request");
    return;
  }
  auto it = std::find_if(_temporalMatchInfo.begin(), _temporalMatchInfo.end(),
                         [&](const auto& entry) { return entry.first == *opponentId; });
  // No match is parked for this opponent, for instance because an earlier answer already took it;
  // the answer is dropped without a log line.
  if (it == _temporalMatchInfo.end()) return;
  std::shared_ptr<MatchInfo> match = std::move(it->second);
  _temporalMatchInfo.erase(it);
  match->RequestId = *requestId;
  match->RequestPlayerId = _services.Users ? std::to_string(_services.Users->UserId()) : std::string();
  // From here a START_MATCH is taken to mean this request. It is set before the event so that the
  // listener can already read it.
  _currentRequestId = *requestId;
  AddPending(*requestId, match);
  Raise(Event::MATCH_CREATED, match, false);
}

// Sends a procedure that needs no answer here, so no result handler is set. An empty id is left
// out of the arguments and not sent as empty text, and without a connection nothing happens.
void OnlineFriendlyMatchConnectionManager::Call(const char* procedure, const std::string& requestId) {
  if (!_services.Connection) return;
  RequestCommand command(procedure);
  if (!requestId.empty()) command.KwArgs->SetValue("request_id", requestId);
  _services.Connection->Call(command);
}

void OnlineFriendlyMatchConnectionManager::CancelMatchRequest(const std::string& requestId) {
  // Only a send still marked as in progress can be cancelled. Clearing the mark first means a
  // second cancel, or one after a connection error, sends nothing.
  if (!_searchingMatchmaking) return;
  _searchingMatchmaking.reset();
  Call(kCancelProcedure, requestId);
}

void OnlineFriendlyMatchConnectionManager::AcceptMatchRequest(const std::string& requestId) {
  // Without this the START_MATCH that follows an accept would be ignored, as only the current
  // request may start.
  _currentRequestId = requestId;
  Call(kAcceptProcedure, requestId);
}

void OnlineFriendlyMatchConnectionManager::DeclineMatchRequest(const std::string& requestId) {
  // The pending entry stays; it leaves through an exit event or ClearMatchId.
  Call(kDeclineProcedure, requestId);
}

void OnlineFriendlyMatchConnectionManager::BusyMatchRequest(const std::string& requestId) {
  Call(kBusyProcedure, requestId);
}

void OnlineFriendlyMatchConnectionManager::OnEventReceived(int32_t type, const AttrPtr<AttrDic>& dic) {
  // A notification without data is read as an empty dictionary, so the cases below need no null
  // check. The local keeps it alive for the reference taken from it.
  const AttrPtr<AttrDic> held = dic ? dic : Lanternfold::Attributes::MakeAttr<AttrDic>();
  const AttrDic& data = *held;
  // The numbers of Event double as the notification codes, so changing one there changes what is
  // recognised here.
  switch (type) {
    case static_cast<int32_t>(Event::START_MATCH): {
      // Only the duel of the request this device waits for.
      if (!_currentRequestId) return;
      std::shared_ptr<MatchInfo> match = FindPending(*_currentRequestId);
      if (!match) return;
      // The match takes in the duel's data before the listener is told, so MatchFound has to stay
      // ahead of Raise.
      match->MatchFound(data);
      // Cleared so that a repeated start finds no current request and is ignored. The match itself
      // stays pending.
      _currentRequestId.reset();
      Raise(Event::START_MATCH, match, false);
      return;
    }
    case static_cast<int32_t>(Event::MATCH_RECEIVED): {
      const std::optional<std::string> requestId = TextOf(data.Get("request_id"));
      if (!requestId) {
        Log::e("[Friendly match] a request without its id was skipped");
        return;
      }
      OnMatchReceived(data, *requestId, "player_social_data", false);
      return;
    }
    case static_cast<int32_t>(Event::MATCH_DECLINED):
    case static_cast<int32_t>(Event::MATCH_CANCELED):
    case static_cast<int32_t>(Event::OPPONENT_BUSY):
    case static_cast<int32_t>(Event::TIMEOUT):
      OnReceiveExitEvent(type, data);
      return;
    default:
      // The matchmaking reads its own codes from the same notifications.
      return;
  }
}

// Shared by live requests and those listed at join; onLogin lets the listener tell them apart.
// Missing social data is the one thing that rejects a request here, while a missing sender id is
// accepted as empty text.
void OnlineFriendlyMatchConnectionManager::OnMatchReceived(const AttrDic& dic, const std::string& requestId,
                                                           const std::string& socialKey, bool onLogin) {
  const AttrPtr<Attr> socialNode = dic.Get(socialKey);
  const AttrPtr<AttrDic> social = socialNode && socialNode->IsDic() ? socialNode->AsDic() : nullptr;
  if (!social) {
    Log::e("[Friendly match] request " + requestId + " without the player's social data was skipped");
    return;
  }
  // The sender's id: the join list names it beside the data, a live request inside it.
  std::optional<std::string> opponentId = IdOf(dic.Get("opponent_id"));
  if (!opponentId) opponentId = IdOf(social->Get("id"));
  // IdOf refuses text, so an id sent as "42" is picked up only by this last try.
  if (!opponentId) opponentId = TextOf(social->Get("id"));
  if (FindPending(requestId)) return;  // already known: one entry, one toast
  auto match = std::make_shared<MatchInfo>(_services.Player);
  match->SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>(opponentId.value_or(""), *social));
  match->RequestId = requestId;
  match->RequestPlayerId = opponentId.value_or("");
  // Recorded before the event, so a listener can find the request by its id, and a repeat from a
  // later join is recognised.
  AddPending(requestId, match);
  Raise(Event::MATCH_RECEIVED, match, onLogin);
}

void OnlineFriendlyMatchConnectionManager::OnProcessService(const AttrPtr<AttrDic>& services) {
  const AttrPtr<Attr> listNode = services ? services->Get("friendly_match_requests") : nullptr;
  // A join without the list is normal and passes silently; only a value of the wrong kind is
  // logged.
  if (!listNode) return;
  if (!listNode->IsList()) {
    Log::e("[Friendly match] the join's requests are not a list");
    return;
  }
  // Held by name: the entries are read from this list.
  const auto list = listNode->AsList();
  int skipped = 0;
  for (const AttrPtr<Attr>& entry : *list) {
    const AttrPtr<AttrDic> request = entry && entry->IsDic() ? entry->AsDic() : nullptr;
    const std::optional<std::string> id = request ? TextOf(request->Get("id")) : std::nullopt;
    const AttrPtr<Attr> social = request ? request->Get("player_social_data") : nullptr;
    // Social data is checked here as well as in OnMatchReceived, so that bad entries are counted
    // into one log line. Of three entries with one lacking its id, two are handled and the log
    // reports 1.
    if (!id || !social || !social->IsDic()) {
      ++skipped;
      continue;
    }
    OnMatchReceived(*request, *id, "player_social_data", true);
  }
  if (skipped > 0)
    Log::e("[Friendly match] " + std::to_string(skipped) + " of the join's requests were not requests");
}

// Ends a request that was declined, cancelled, answered as busy or timed out. An event without an
// id, or for a request not pending, is ignored.
void OnlineFriendlyMatchConnectionManager::OnReceiveExitEvent(int32_t type, const AttrDic& dic) {
  const std::optional<std::string> requestId = TextOf(dic.Get("request_id"));
  if (!requestId) return;
  // Taking the entry out first means that of two exit events for one request only the first
  // reaches the listener.
  std::shared_ptr<MatchInfo> match = RemovePending(*requestId);
  if (!match) return;
  _currentRequestId.reset();
  // The cast is valid because OnEventReceived passes on only the four exit codes.
  Raise(static_cast<Event>(type), match, false);
}

void OnlineFriendlyMatchConnectionManager::OnConnectionError(const Lanternfold::Base::Error& error,
                                                             const char* prefix, TypeError type) {
  // An error object can arrive with no error set; it is neither logged nor reported.
  if (!error.HasError()) return;
  Log::e(std::string(prefix) + std::to_string(error.Code) + ": " + error.Msg);
  // The call in progress is given up, so Sending() turns false. Pending requests are left alone,
  // and AddPending and FindPending keep a later join from doubling them.
  _searchingMatchmaking.reset();
  // Called through a copy for the same reason as in Raise.
  if (auto report = DoOnError) report(type);
}
