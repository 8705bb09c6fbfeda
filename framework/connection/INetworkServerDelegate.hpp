/*
 * Callbacks through which a server tells its listeners about starting and stopping, clients coming
 * and going, message metadata and errors.
 */
#pragma once
#include <cstdint>

#include "framework/base/Error.hpp"
#include "framework/connection/NetworkMessageData.hpp"

namespace Lanternfold::Network {

class INetworkServerDelegate {
 public:
  virtual ~INetworkServerDelegate() = default;
  virtual void OnServerStarted() = 0;
  virtual void OnServerStopped() = 0;
  virtual void OnClientConnected(uint8_t clientId) = 0;
  // On the in-process transport a freed id can go to a later client.
  virtual void OnClientDisconnected(uint8_t clientId) = 0;
  virtual void OnMessageReceived(const NetworkMessageData& data) = 0;
  virtual void OnNetworkError(const Base::Error& err) = 0;
};

}  // namespace Lanternfold::Network
