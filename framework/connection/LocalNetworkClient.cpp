/*
 * Runs the client end of the in-process transport as a small state machine that Update() advances.
 * Connect() takes an id from the server and schedules the updates, and Disconnect() only marks the
 * state; a later Update() completes either step, telling the server first and the delegates after
 * it. Incoming messages do not wait for an update but are delivered at once. An id of 0 means that
 * none is held.
 */
#include "framework/connection/LocalNetworkClient.hpp"

#include <algorithm>

#include "framework/connection/ILocalNetworkMessage.hpp"
#include "framework/connection/LocalNetworkMessage.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

LocalNetworkClient::LocalNetworkClient(std::shared_ptr<ILocalNetworkServer> server,
                                       std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : _server(std::move(server)), _scheduler(std::move(scheduler)) {
  if (!_server) throw Engyn::ArgumentNullError("server");
}

LocalNetworkClient::~LocalNetworkClient() {
  // The server's table holds this client while it has an id.
  Dispose();
  // The forwarder points back at this client and is shared with the scheduler, so it is cut off in
  // case it lives longer.
  if (_registration) _registration->Detach();
}

void LocalNetworkClient::Connect() {
  if (_state != ConnState::Disconnected) return;
  _state = ConnState::Connecting;
  if (_clientId == 0) {
    try {
      _clientId = _server->OnClientConnecting(*this);
    } catch (...) {
      // Refused ("Too many clients."): without an id the client cannot connect.
      _state = ConnState::Disconnected;
      throw;
    }
  }
  Schedule();
}

void LocalNetworkClient::Disconnect() {
  // This also cancels a connect still under way.
  if (_state != ConnState::Disconnected) _state = ConnState::Disconnecting;
}

void LocalNetworkClient::Update() {
  // The order of the checks matters: a stopped server turns a connected client to Disconnecting,
  // which the last block completes in this same update. A client still connecting simply waits
  // until the server runs.
  if (_state == ConnState::Connected && !_server->Running()) _state = ConnState::Disconnecting;
  if (_state == ConnState::Connecting && _server->Running()) {
    _state = ConnState::Connected;
    _server->OnClientConnected(*this);
    // Walks a copy, so a delegate may add or remove delegates in its callback. One added meanwhile
    // is told by AddDelegate and is not in the copy, so it hears of the connection once.
    for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnClientConnected();
  }
  if (_state == ConnState::Disconnecting) {
    Unschedule();
    _state = ConnState::Disconnected;
    _server->OnClientDisconnected(*this);
    for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnClientDisconnected();
    _clientId = 0;
  }
}

// Delegates are cleared first, so they hear nothing of this disconnect. A second call, such as the
// destructor's, finds the state Disconnected and does not tell the server again.
void LocalNetworkClient::Dispose() {
  _delegates.clear();
  _receiver = nullptr;
  _life.Revoke();
  Unschedule();
  if (_state == ConnState::Disconnected) return;
  // Carried out now: the update that would have done it no longer runs, and the server would
  // keep the id (and this client) otherwise.
  _state = ConnState::Disconnected;
  _server->OnClientDisconnected(*this);
  _clientId = 0;
}

void LocalNetworkClient::AddDelegate(INetworkClientDelegate* dlg) {
  if (!dlg || std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) return;
  _delegates.push_back(dlg);
  // A delegate added late would otherwise miss the connection event.
  if (Connected()) dlg->OnClientConnected();
}

void LocalNetworkClient::RemoveDelegate(INetworkClientDelegate* dlg) {
  _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), dlg), _delegates.end());
}

std::unique_ptr<INetworkMessage> LocalNetworkClient::CreateMessage(const NetworkMessageData& data) {
  // The connection is checked when the message is created, not when it is sent; without one the
  // message gets no server.
  return LocalNetworkMessage::FromClient(data, Connected() ? _server : nullptr, Handle());
}

void LocalNetworkClient::OnLocalMessageReceived(ILocalNetworkMessage& msg) {
  if (!Connected()) return;
  // Must come before the delegates are called, since Receive() sets the MessageLength they read in
  // Data().
  std::unique_ptr<IO::IReader> reader = msg.Receive();
  for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnMessageReceived(msg.Data());
  if (_receiver) _receiver->OnMessageReceived(msg.Data(), *reader);
}

void LocalNetworkClient::Schedule() {
  if (!_scheduler) return;
  // Created once and reused across reconnects, so Unschedule() removes the same pointer that was
  // added.
  if (!_registration) _registration = std::make_shared<Utils::UpdateableForwarder>(this);
  _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
}

void LocalNetworkClient::Unschedule() {
  if (_scheduler && _registration) _scheduler->Remove(_registration.get());
}

}  // namespace Lanternfold::Network
