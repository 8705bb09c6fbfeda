/*
 * Wraps another network client, adding byte counts and latency figures to it. The wrapper is both
 * receiver and delegate of the wrapped client: messages and connection events come in from there,
 * update the statistics and go on to the wrapper's own delegates. Samples arrive by two routes,
 * the timed poll in Update and incoming latency messages, and both end in AddLatencySample. That
 * method keeps two containers holding the same values, one sorted for the queries and one in
 * arrival order for eviction, so they must change together.
 */
#include "framework/connection/NetworkStatsClient.hpp"

#include <algorithm>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

// The base is initialised before the members, so it binds to *client while the pointer still holds
// it; a null client is not allowed.
NetworkStatsClient::NetworkStatsClient(std::shared_ptr<INetworkClient> client,
                                       std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : NetworkStatsBase(*client), _client(std::move(client)), _scheduler(std::move(scheduler)) {
  _client->RegisterReceiver(this);
  _client->AddDelegate(this);
  if (_client->LatencySupported()) Schedule();
}

NetworkStatsClient::~NetworkStatsClient() {
  Dispose();
  // The forwarder is shared with the scheduler and was built on this object, so it is cut loose
  // before the object goes.
  if (_registration) _registration->Detach();
}

int32_t NetworkStatsClient::LowestLatency() const {
  return _sorted.empty() ? -1 : _sorted.front();
}

int32_t NetworkStatsClient::HighestLatency() const {
  return _sorted.empty() ? -1 : _sorted.back();
}

int32_t NetworkStatsClient::AverageLatency() const {
  if (_sorted.empty()) return -1;
  int64_t sum = 0;
  for (int32_t s : _sorted) sum += s;
  // Samples 10, 11, 12 and 20 sum to 53 and give 13. The 64-bit sum cannot overflow with at most
  // 1000 samples.
  return static_cast<int32_t>(sum / static_cast<int64_t>(_sorted.size()));
}

void NetworkStatsClient::AddLatencySample(int32_t sample) {
  // Just after the last sample smaller than it.
  _sorted.insert(std::lower_bound(_sorted.begin(), _sorted.end(), sample), sample);
  _arrival.push_back(sample);
  if (_arrival.size() <= MaxLatencySamples) return;
  const int32_t oldest = _arrival.front();
  _arrival.pop_front();
  // Equal samples are interchangeable, so removing the first copy of the oldest value is enough.
  // With a limit of 1000, the 1001st sample pushes out the first.
  _sorted.erase(std::lower_bound(_sorted.begin(), _sorted.end(), oldest));
}

void NetworkStatsClient::OnMessageReceived(const NetworkMessageData& data, IO::IReader& reader) {
  if (data.MessageType == LatencyMessageType) {
    NetworkLatencyMessage latency;
    try {
      latency.Deserialize(reader);
      AddLatencySample(_client->GetDelay(latency.Timestamp));
    } catch (const Engyn::EndOfStreamError&) {
      // A body too short for a timestamp gives no sample; the message still goes on.
    }
  }
  ReceiveMessage(data, reader);
}

void NetworkStatsClient::ReceiveMessage(const NetworkMessageData& data, IO::IReader& reader) {
  // Walks a copy, because a delegate may add or remove delegates while it is being called. One
  // removed during the round is still called in it.
  for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnMessageReceived(data);
  NetworkStatsBase::ReceiveMessage(data, reader);
}

void NetworkStatsClient::RestartStats() {
  NetworkStatsBase::RestartStats();
  _sorted.clear();
  _arrival.clear();
}

void NetworkStatsClient::Connect() {
  RestartStats();
  if (_client->LatencySupported()) Schedule();
  _client->Connect();
}

void NetworkStatsClient::Disconnect() {
  if (_client->LatencySupported()) Unschedule();
  _client->Disconnect();
}

void NetworkStatsClient::AddDelegate(INetworkClientDelegate* dlg) {
  // A null or already listed delegate is ignored, so each one hears an event once.
  if (!dlg || std::find(_delegates.begin(), _delegates.end(), dlg) != _delegates.end()) return;
  _delegates.push_back(dlg);
  // A delegate added late is told at once of a connection that already exists.
  if (_client->Connected()) dlg->OnClientConnected();
}

void NetworkStatsClient::RemoveDelegate(INetworkClientDelegate* dlg) {
  _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), dlg), _delegates.end());
}

void NetworkStatsClient::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // Comes before RemoveDelegate, so a disconnect event raised during the call still reaches the
  // delegates.
  Disconnect();
  // Disconnect removes the poll only when latency is supported; this call does not depend on that.
  Unschedule();
  _client->RemoveDelegate(this);
  _client->Dispose();
  _sorted.clear();
  _arrival.clear();
  _delegates.clear();
}

void NetworkStatsClient::OnClientConnected() {
  for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnClientConnected();
}

void NetworkStatsClient::OnClientDisconnected() {
  for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnClientDisconnected();
}

void NetworkStatsClient::OnNetworkError(const Base::Error& err) {
  for (INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnNetworkError(err);
}

void NetworkStatsClient::Update() {
  AddLatencySample(_client->Latency());
}

void NetworkStatsClient::Schedule() {
  if (!_scheduler) return;
  if (!_registration) _registration = std::make_shared<Utils::UpdateableForwarder>(this);
  _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled,
                  static_cast<float>(_pingInterval));
}

void NetworkStatsClient::Unschedule() {
  if (_scheduler && _registration) _scheduler->Remove(_registration.get());
}

}  // namespace Lanternfold::Network
