#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Lanternfold::Network {

// The metadata of one message, copied by value. The default value is the empty data.
struct NetworkMessageData {
  // Chosen by the application; 0 on the WebSocket transports.
  uint8_t MessageType = 0;
  // Carried along; no transport acts on it.
  bool Unreliable = false;
  // Sent by a server: the clients to deliver to (none or empty: every client). Received by a
  // server: the one client that sent it.
  std::optional<std::vector<uint8_t>> ClientIds;
  // Filled in by the in-process transport on receipt; never compared.
  int32_t MessageLength = 0;

  bool HasClientId(uint8_t id) const;
  int32_t GetHashCode() const;
  // "[NetworkMessageData MessageType=99 Unreliable=False ClientId0=4 ClientId1=7]".
  std::string ToString() const;

  // Lists are compared only when both sides have one.
  friend bool operator==(const NetworkMessageData& a, const NetworkMessageData& b);
};

}  // namespace Lanternfold::Network
