#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/connection/INetworkClient.hpp"

namespace Lanternfold::Network {

// A client over a WebSocket, with the endpoints, proxy and app-lifecycle hooks the connection
// manager drives.
class IWebSocketClient : public INetworkClient {
 public:
  // The endpoint of the open connection, none when not connected.
  virtual std::optional<std::string> ConnectedUrl() const = 0;
  virtual bool Connecting() const = 0;
  // Only the native transport ever holds its connection in standby.
  virtual bool InStandby() const = 0;
  virtual const std::vector<std::string>& Urls() const = 0;
  // Replaces the transport's socket.
  virtual void SetUrls(std::vector<std::string> urls) = 0;
  virtual const std::string& Proxy() const = 0;
  // Empty for none.
  virtual void SetProxy(std::string proxy) = 0;
  virtual void Ping() = 0;
  virtual void OnWillGoBackground() = 0;
  virtual void OnWasOnBackground() = 0;
};

}  // namespace Lanternfold::Network
