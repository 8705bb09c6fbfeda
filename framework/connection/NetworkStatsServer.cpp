/*
 * Wraps another server, counting its traffic and, where the transport has no latency measurement,
 * timing latency messages to its clients. Events from the wrapped server arrive here as its
 * delegate and are repeated to the wrapper's delegates, while connects and disconnects also
 * maintain the client list that Update addresses. Start registers the timed send with the
 * scheduler, and Stop and Dispose take it out again.
 */
#include "framework/connection/NetworkStatsServer.hpp"

#include <algorithm>

#include "framework/connection/NetworkMessageSenderExtensions.hpp"

namespace Lanternfold::Network {

// The base binds to *server before the pointer is moved into the member, so server must not be
// null.
NetworkStatsServer::NetworkStatsServer(std::shared_ptr<INetworkServer> server,
                                       std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : NetworkStatsBase(*server), _server(std::move(server)), _scheduler(std::move(scheduler)) {
  _server->RegisterReceiver(this);
  _server->AddDelegate(this);
}

NetworkStatsServer::~NetworkStatsServer() {
  Dispose();
  if (_registration) _registration->Detach();
}

void NetworkStatsServer::ReceiveMessage(const NetworkMessageData& data, IO::IReader& reader) {
  // A copy is walked here and in the event methods below, so a delegate may add or remove
  // delegates from inside its callback.
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnMessageReceived(data);
  NetworkStatsBase::ReceiveMessage(data, reader);
}

void NetworkStatsServer::Start() {
  // Tested before the wrapped server starts, since Running would be true afterwards; a second
  // Start on a running server therefore does not register the timer again.
  if (!_server->Running() && !_server->LatencySupported() && _scheduler) {
    if (!_registration) _registration = std::make_shared<Utils::UpdateableForwarder>(this);
    _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled,
                    static_cast<float>(_sendStatusMessageInterval));
  }
  _server->Start();
}

void NetworkStatsServer::Stop() {
  if (!_server->Running()) return;
  Unschedule();
  _server->Stop();
}

void NetworkStatsServer::AddDelegate(INetworkServerDelegate* dlg) {
  if (!dlg || std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) return;
  _delegates.push_back(dlg);
  // A delegate that joins after the start still gets its start event.
  if (_server->Running()) dlg->OnServerStarted();
}

void NetworkStatsServer::RemoveDelegate(INetworkServerDelegate* dlg) {
  _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), dlg), _delegates.end());
}

void NetworkStatsServer::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Stops while this object is still a delegate, so a stop event raised by the call reaches the
  // delegates before the list is cleared.
  Stop();
  _server->RemoveDelegate(this);
  _server->Dispose();
  _delegates.clear();
  // Stop returns early when the server is not running and then leaves the timer alone, so it is
  // removed here as well.
  Unschedule();
}

void NetworkStatsServer::OnServerStarted() {
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnServerStarted();
}

void NetworkStatsServer::OnServerStopped() {
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnServerStopped();
}

void NetworkStatsServer::OnClientConnected(uint8_t clientId) {
  _clients.push_back(clientId);
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnClientConnected(clientId);
}

void NetworkStatsServer::OnClientDisconnected(uint8_t clientId) {
  auto it = std::find(_clients.begin(), _clients.end(), clientId);
  // An id that is not in the list changes nothing here, but the event is still passed on.
  if (it != _clients.end()) _clients.erase(it);
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnClientDisconnected(clientId);
}

void NetworkStatsServer::OnNetworkError(const Base::Error& err) {
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnNetworkError(err);
}

void NetworkStatsServer::Update() {
  // An empty list would address every client of the transport, known here or not.
  if (_clients.empty()) return;
  NetworkMessageData data;
  data.MessageType = LatencyMessageType;
  data.ClientIds = _clients;
  // Straight through the wrapped server: the statistics' own messages are not counted.
  NetworkMessageSenderExtensions::SendMessage(*_server, data, NetworkLatencyMessage(_server->GetTimestamp()));
}

void NetworkStatsServer::Unschedule() {
  if (_scheduler && _registration) _scheduler->Remove(_registration.get());
}

}  // namespace Lanternfold::Network
