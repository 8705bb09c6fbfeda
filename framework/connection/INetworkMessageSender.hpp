#pragma once
#include <memory>

#include "framework/connection/INetworkMessage.hpp"
#include "framework/connection/NetworkMessageData.hpp"

namespace Lanternfold::Network {

class INetworkMessageSender {
 public:
  virtual ~INetworkMessageSender() = default;
  // A new empty message carrying `data`.
  virtual std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) = 0;
};

}  // namespace Lanternfold::Network
