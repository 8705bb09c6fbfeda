/*
 * Static shortcuts over INetworkMessageSender that hold no state, so they work alike for clients,
 * servers and the wrappers around them.
 */
#pragma once
#include <cstdint>
#include <span>

#include "framework/connection/INetworkMessageSender.hpp"
#include "framework/io/INetworkShareable.hpp"

namespace Lanternfold::Network {

// One message made, written and sent in a call.
class NetworkMessageSenderExtensions {
 public:
  static void SendMessage(INetworkMessageSender& sender, const NetworkMessageData& data,
                          const IO::INetworkShareable& obj);
  static void SendMessage(INetworkMessageSender& sender, const IO::INetworkShareable& obj);
  // Throws ArgumentError for a body over 2147483647 bytes; an empty body is still sent.
  static void SendMessage(INetworkMessageSender& sender, const NetworkMessageData& data,
                          std::span<const uint8_t> body);
  static void SendMessage(INetworkMessageSender& sender, std::span<const uint8_t> body);
};

}  // namespace Lanternfold::Network
