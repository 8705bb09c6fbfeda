#pragma once
#include "framework/base/Error.hpp"
#include "framework/connection/NetworkMessageData.hpp"

namespace Lanternfold::Network {

class INetworkClientDelegate {
 public:
  virtual ~INetworkClientDelegate() = default;
  virtual void OnClientConnected() = 0;
  virtual void OnClientDisconnected() = 0;
  // The metadata of an incoming message; its body goes to the receivers.
  virtual void OnMessageReceived(const NetworkMessageData& data) = 0;
  virtual void OnNetworkError(const Base::Error& err) = 0;
};

}  // namespace Lanternfold::Network
