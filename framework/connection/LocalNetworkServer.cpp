/*
 * Keeps the table of clients by id and passes their events and messages to the delegates and the
 * one receiver. A joining client first gets an id from OnClientConnecting and must store it,
 * because OnClientConnected and OnClientDisconnected read it back from the client. Delegates are
 * called over a copy of their list, so a callback may add or remove delegates without upsetting
 * the loop.
 */
#include "framework/connection/LocalNetworkServer.hpp"

#include <algorithm>

#include "framework/connection/LocalNetworkClient.hpp"
#include "framework/connection/LocalNetworkMessage.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

namespace {
// 0 stands for none and 255 is never given.
constexpr int FirstClientId = 1;
constexpr int LastClientId = 254;
}  // namespace

LocalNetworkServer::LocalNetworkServer() : _id(Utils::RandomUtils::GetUuid()) {}

std::unique_ptr<INetworkMessage> LocalNetworkServer::CreateMessage(const NetworkMessageData& data) {
  std::vector<LocalNetworkMessage::Addressee> clients;
  // A stopped server makes a message with an empty addressee list, so sending it reaches no one,
  // even if the server starts in between.
  if (_running) {
    clients.reserve(_clients.size());
    for (const auto& [id, client] : _clients) clients.push_back({client->Handle(), id});
  }
  return LocalNetworkMessage::FromServer(data, std::move(clients));
}

void LocalNetworkServer::Start() {
  if (_running) return;
  // Set before the calls: a delegate added during them is told by AddDelegate at once, and the
  // copied list does not tell it again.
  _running = true;
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnServerStarted();
}

void LocalNetworkServer::Stop() {
  if (!_running) return;
  _running = false;
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnServerStopped();
}

void LocalNetworkServer::Fail(const Base::Error& err) {
  // Delegates hear the error before the stop; if the server was not running, they hear the error
  // alone.
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnNetworkError(err);
  Stop();
}

void LocalNetworkServer::AddDelegate(INetworkServerDelegate* dlg) {
  // Null is ignored, and a delegate added twice is still called once for an event.
  if (!dlg || std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) return;
  _delegates.push_back(dlg);
  if (_running) dlg->OnServerStarted();
}

void LocalNetworkServer::RemoveDelegate(INetworkServerDelegate* dlg) {
  _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), dlg), _delegates.end());
}

int32_t LocalNetworkServer::GetTimestamp() {
  // The clock is cut to 32 bits and turns negative past 2147483647: 2147483648 comes out as
  // -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(Utils::TimeUtils::TimestampMilliseconds()));
}

void LocalNetworkServer::Dispose() {
  // Stopped first, while the delegates are still listed and can hear of it.
  Stop();
  _delegates.clear();
  _clients.clear();
  _receiver = nullptr;
}

uint8_t LocalNetworkServer::OnClientConnecting(LocalNetworkClient& client) {
  // Takes the lowest free id: with 1, 2 and 4 held, the next client gets 3. The 255th client at
  // once finds none and gets the exception.
  for (int id = FirstClientId; id <= LastClientId; ++id) {
    const auto key = static_cast<uint8_t>(id);
    if (_clients.contains(key)) continue;
    // Reserved already here, so another client that connects before this one is announced gets a
    // different id.
    _clients[key] = &client;
    return key;
  }
  throw Engyn::InvalidOperationError("Too many clients.");
}

void LocalNetworkServer::OnClientConnected(LocalNetworkClient& client) {
  const uint8_t id = client.ClientId();
  _clients[id] = &client;
  if (!_running) return;
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnClientConnected(id);
}

void LocalNetworkServer::OnClientDisconnected(LocalNetworkClient& client) {
  const uint8_t id = client.ClientId();
  // A client whose id was taken over by another does not free it.
  auto it = _clients.find(id);
  if (it != _clients.end() && it->second == &client) _clients.erase(it);
  // Unlike the connect event, this one does not depend on _running, so departures after Stop() are
  // still told.
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnClientDisconnected(id);
}

void LocalNetworkServer::OnLocalMessageReceived(LocalNetworkClient& origin, ILocalNetworkMessage& msg) {
  // Receive() comes before Data() because it fills in the MessageLength that is copied next.
  std::unique_ptr<IO::IReader> reader = msg.Receive();
  NetworkMessageData data = msg.Data();
  data.ClientIds = std::vector<uint8_t>{origin.ClientId()};
  for (INetworkServerDelegate* dlg : std::vector(_delegates)) dlg->OnMessageReceived(data);
  // Delegates get the metadata only; the body goes to the receiver, after them.
  if (_receiver) _receiver->OnMessageReceived(data, *reader);
}

}  // namespace Lanternfold::Network
