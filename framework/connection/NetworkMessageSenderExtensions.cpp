/*
 * Sends a serializable object or raw bytes as one message: the sender makes it, the body goes into
 * its writer, and Send() comes last. The overloads without metadata pass default data to the
 * others.
 */
#include "framework/connection/NetworkMessageSenderExtensions.hpp"

#include <limits>

namespace Lanternfold::Network {

void NetworkMessageSenderExtensions::SendMessage(INetworkMessageSender& sender,
                                                 const NetworkMessageData& data,
                                                 const IO::INetworkShareable& obj) {
  std::unique_ptr<INetworkMessage> msg = sender.CreateMessage(data);
  // Must come before Send(), after which a message may refuse its writer. If it throws, the
  // message is dropped unsent.
  obj.Serialize(msg->Writer());
  msg->Send();
}

void NetworkMessageSenderExtensions::SendMessage(INetworkMessageSender& sender,
                                                 const IO::INetworkShareable& obj) {
  // Default data means type 0 and no ids, which from a server reaches every client.
  SendMessage(sender, NetworkMessageData{}, obj);
}

void NetworkMessageSenderExtensions::SendMessage(INetworkMessageSender& sender,
                                                 const NetworkMessageData& data,
                                                 std::span<const uint8_t> body) {
  // The writer counts in 32 bits, as the formats it writes do.
  if (body.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw Engyn::ArgumentError("The message body is longer than a writer can take");
  // Made only after the length check, so a refused body leaves no message behind, and the cast
  // below loses nothing.
  std::unique_ptr<INetworkMessage> msg = sender.CreateMessage(data);
  msg->Writer().Write(body, static_cast<int>(body.size()));
  msg->Send();
}

void NetworkMessageSenderExtensions::SendMessage(INetworkMessageSender& sender,
                                                 std::span<const uint8_t> body) {
  SendMessage(sender, NetworkMessageData{}, body);
}

}  // namespace Lanternfold::Network
