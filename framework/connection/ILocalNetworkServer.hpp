#pragma once
#include <cstdint>

#include "framework/connection/ILocalNetworkMessage.hpp"
#include "framework/connection/INetworkServer.hpp"

namespace Lanternfold::Network {

class LocalNetworkClient;

// The server end of the in-process transport, as its clients call it.
class ILocalNetworkServer : public INetworkServer {
 public:
  // Records the client under the lowest free id (1-254) and returns it; "Too many clients." when
  // none is free.
  virtual uint8_t OnClientConnecting(LocalNetworkClient& client) = 0;
  virtual void OnClientConnected(LocalNetworkClient& client) = 0;
  virtual void OnClientDisconnected(LocalNetworkClient& client) = 0;
  virtual void OnLocalMessageReceived(LocalNetworkClient& origin, ILocalNetworkMessage& msg) = 0;
};

}  // namespace Lanternfold::Network
