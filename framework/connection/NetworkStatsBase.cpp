/*
 * Counts traffic in both directions around a wrapped sender. Outgoing messages are wrapped so that
 * they charge their bytes here, and incoming ones are charged by length on their way to the
 * receiver.
 */
#include "framework/connection/NetworkStatsBase.hpp"

#include <algorithm>
#include <limits>

#include "framework/connection/NetworkStatsMessage.hpp"

namespace Lanternfold::Network {

namespace {
// The counters are 32-bit figures: they stop at their top rather than turn negative.
int32_t Added(int32_t total, int32_t bytes) {
  // Summed in 64 bits: 2147483000 + 1000 would overflow 32 bits and is cut to 2147483647. A
  // negative count adds 0.
  const int64_t sum = static_cast<int64_t>(total) + std::max<int32_t>(bytes, 0);
  return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}
}  // namespace

std::unique_ptr<INetworkMessage> NetworkStatsBase::CreateMessage(const NetworkMessageData& data) {
  return std::make_unique<NetworkStatsMessage>(_sender.CreateMessage(data), *this);
}

void NetworkStatsBase::OnMessageReceived(const NetworkMessageData& data, IO::IReader& reader) {
  // ReceiveMessage() is virtual, so a derived wrapper can handle a message before it is counted.
  ReceiveMessage(data, reader);
}

void NetworkStatsBase::ReceiveMessage(const NetworkMessageData& data, IO::IReader& reader) {
  // Counted even when no receiver is registered.
  AddDownloadBytes(data.MessageLength);
  if (_receiver) _receiver->OnMessageReceived(data, reader);
}

void NetworkStatsBase::RestartStats() {
  _uploadBytes = 0;
  _downloadBytes = 0;
}

void NetworkStatsBase::AddUploadBytes(int32_t bytes) {
  _uploadBytes = Added(_uploadBytes, bytes);
}

void NetworkStatsBase::AddDownloadBytes(int32_t bytes) {
  _downloadBytes = Added(_downloadBytes, bytes);
}

}  // namespace Lanternfold::Network
