/*
 * Sits between the game and the shared connection manager: it subscribes to the manager's events
 * for as long as it lives, forwards calls and publications, and gates connecting on the session
 * mode. Connection errors and joins work together through _lostWith and _failedAttempts, so that a
 * run of equal errors gives one log line and the next join gives a summary. RPC errors are logged
 * one by one and leave that state alone.
 */
#include "framework/connection/GameConnectionManager.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/SessionMode.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using Base::Error;

namespace {

void LogError(const char* prefix, const Error& err) {
  if (!err.HasError()) return;
  Base::Log::e(Utils::Format("{0}{1}: {2}", prefix, err.Code, err.Msg));
}

}  // namespace

GameConnectionManager::GameConnectionManager(std::shared_ptr<Connection::IConnectionManager> connection,
                                             std::shared_ptr<Connectivity::ISessionWatcher> sessionWatcher)
    : _connection(std::move(connection)), _sessionWatcher(std::move(sessionWatcher)) {
  // Checked before subscribing, because EachListener dereferences the connection.
  if (!_connection) throw Engyn::ArgumentNullError("connection");
  EachListener([](auto& event, auto&& action) { event.Add(action); });
}

GameConnectionManager::~GameConnectionManager() {
  // The manager may outlive this service; it must not call back into it.
  EachListener([](auto& event, auto&& action) { event.Remove(action); });
}

// The single list of subscriptions, walked by the constructor to add and by the destructor to
// remove, so a handler added here is also taken off. Removal passes a newly bound action, and so
// relies on two binds of the same object and method comparing equal. `f` must be generic, as the
// events differ in their argument types.
template <class F>
void GameConnectionManager::EachListener(F&& f) {
  using Self = GameConnectionManager;
  using NotificationAction = Connection::NotificationReceivedDelegate;
  f(_connection->OnConnectionStablished(), Engyn::Action<>::Bind(this, &Self::OnIgnored));
  f(_connection->OnConnected(), Engyn::Action<>::Bind(this, &Self::OnJoined));
  f(_connection->OnClosed(), Engyn::Action<>::Bind(this, &Self::OnIgnored));
  f(_connection->OnProcessServices(),
    Engyn::Action<const Attributes::AttrPtr<Attributes::AttrDic>&>::Bind(this, &Self::OnIgnoredServices));
  f(_connection->OnError(), Engyn::Action<const Error&>::Bind(this, &Self::OnError));
  f(_connection->OnRPCError(), Engyn::Action<const Error&>::Bind(this, &Self::OnRPCError));
  f(_connection->OnPendingNotification(), NotificationAction::Bind(this, &Self::OnIgnoredNotification));
  f(_connection->OnNotificationReceived(), NotificationAction::Bind(this, &Self::OnIgnoredNotification));
}

void GameConnectionManager::Connect() {
  if (_connection->IsConnected()) return;
  // A watcher given to the constructor wins; otherwise the lookup is repeated here, so one
  // registered after construction is still found.
  std::shared_ptr<Connectivity::ISessionWatcher> watcher =
      _sessionWatcher ? _sessionWatcher : Dependency::Services::Find<Connectivity::ISessionWatcher>();
  // Having no watcher counts as not being online.
  if (!watcher || watcher->Session() != Connectivity::SessionMode::Online) return;
  _connection->Connect();
}

std::shared_ptr<WAMP::Caller::CallRequest> GameConnectionManager::Call(
    const WebSocketCallRequest& callRequest) {
  return _connection->Call(callRequest.Procedure, callRequest.Args, callRequest.KwArgs, callRequest.OnResult,
                           callRequest.Owner);
}

std::shared_ptr<WAMP::Publisher::PublishRequest> GameConnectionManager::Publish(
    const WebSocketCallRequest& callRequest) {
  // Procedure serves as the topic here, and completion goes to OnPublished; OnResult is used by
  // Call alone.
  return _connection->Publish(callRequest.Procedure, callRequest.Args, callRequest.KwArgs,
                              callRequest.OnPublished, callRequest.Owner);
}

void GameConnectionManager::OnError(const Error& err) {
  if (!err.HasError()) return;
  // Counted before the repeat check, so errors kept out of the log still count: three equal errors
  // and then a join log one error and "joined again after 3 failed attempts".
  ++_failedAttempts;
  // Compared with the last logged error only, so the sequence A, B, A logs three lines.
  if (_lostWith && _lostWith->Code == err.Code && _lostWith->Msg == err.Msg) return;
  _lostWith = err;
  LogError(ConnectionErrorPrefix, err);
}

void GameConnectionManager::OnJoined() {
  // A join with no error before it logs nothing. The reset below lets the same error be logged
  // again after a later loss.
  if (_lostWith) Base::Log::i(Utils::Format(ReconnectedText, _failedAttempts));
  _lostWith.reset();
  _failedAttempts = 0;
}

void GameConnectionManager::OnRPCError(const Error& err) {
  LogError(RPCErrorPrefix, err);
}
