#pragma once
#include <memory>

#include "framework/connection/INetworkMessage.hpp"
#include "framework/connection/NetworkStatsWriter.hpp"

namespace Lanternfold::Network {

class NetworkStatsBase;

// A message of the wrapped sender written through a counting writer; the count is charged to
// the statistics when the message is sent. The statistics outlive the message.
class NetworkStatsMessage final : public INetworkMessage {
 public:
  NetworkStatsMessage(std::unique_ptr<INetworkMessage> message, NetworkStatsBase& stats);

  IO::IWriter& Writer() override { return _writer; }
  void Send() override;

 private:
  std::unique_ptr<INetworkMessage> _message;
  NetworkStatsWriter _writer;
  NetworkStatsBase& _stats;
};

}  // namespace Lanternfold::Network
