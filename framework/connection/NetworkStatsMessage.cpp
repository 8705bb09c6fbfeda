/*
 * Forwards a message to the wrapped one and adds its counted bytes to the upload statistics.
 */
#include "framework/connection/NetworkStatsMessage.hpp"

#include "framework/connection/NetworkStatsBase.hpp"

namespace Lanternfold::Network {

// _message is declared before _writer, so the wrapped message is already in place when its writer
// is taken.
NetworkStatsMessage::NetworkStatsMessage(std::unique_ptr<INetworkMessage> message, NetworkStatsBase& stats)
    : _message(std::move(message)), _writer(_message->Writer()), _stats(stats) {}

void NetworkStatsMessage::Send() {
  _message->Send();
  // Charged after sending, so a Send that throws adds nothing.
  _stats.AddUploadBytes(_writer.DataLength());
}

}  // namespace Lanternfold::Network
