#pragma once
#include "framework/connection/NetworkMessageData.hpp"
#include "framework/io/IReader.hpp"

namespace Lanternfold::Network {

class INetworkMessageReceiver {
 public:
  virtual ~INetworkMessageReceiver() = default;
  // One incoming message, the reader at the start of its body.
  virtual void OnMessageReceived(const NetworkMessageData& data, IO::IReader& reader) = 0;
};

}  // namespace Lanternfold::Network
