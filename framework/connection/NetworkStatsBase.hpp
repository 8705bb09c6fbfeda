#pragma once
#include <cstdint>
#include <memory>

#include "framework/connection/INetworkMessageReceiver.hpp"
#include "framework/connection/INetworkMessageSender.hpp"
#include "framework/io/INetworkShareable.hpp"

namespace Lanternfold::Network {

// What both statistics wrappers share: messages made through the wrapper are counted when sent,
// and messages the wrapped object receives are counted by their MessageLength and passed on to
// the receiver registered on the wrapper. The wrappers are senders through their INetworkClient or
// INetworkServer, so that a wrapper is one INetworkMessageSender and not two.
class NetworkStatsBase : public INetworkMessageReceiver {
 public:
  static constexpr uint8_t LatencyMessageType = 99;

  // The body of a latency message: the server's GetTimestamp() as one 32-bit integer.
  struct NetworkLatencyMessage final : IO::INetworkShareable {
    int32_t Timestamp = 0;
    NetworkLatencyMessage() = default;
    explicit NetworkLatencyMessage(int32_t timestamp) : Timestamp(timestamp) {}
    void Deserialize(IO::IReader& reader) override { Timestamp = reader.ReadInt32(); }
    void Serialize(IO::IWriter& writer) const override { writer.Write(Timestamp); }
  };

  // `sender` is the wrapped client or server, owned by the wrapper that derives from this.
  explicit NetworkStatsBase(INetworkMessageSender& sender) : _sender(sender) {}

  int32_t UploadBandwith() const { return _uploadBytes; }
  int32_t DownloadBandwith() const { return _downloadBytes; }

  // A message of the wrapped sender whose writes are counted.
  virtual std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data);
  virtual void RegisterReceiver(INetworkMessageReceiver* receiver) { _receiver = receiver; }
  // From the wrapped object: passed to ReceiveMessage.
  void OnMessageReceived(const NetworkMessageData& data, IO::IReader& reader) override;
  // Counts the message and hands it to the registered receiver.
  virtual void ReceiveMessage(const NetworkMessageData& data, IO::IReader& reader);
  virtual void RestartStats();

  // Charged by a counted message once it is sent.
  void AddUploadBytes(int32_t bytes);

 protected:
  void AddDownloadBytes(int32_t bytes);

  INetworkMessageSender& _sender;
  INetworkMessageReceiver* _receiver = nullptr;
  int32_t _uploadBytes = 0;
  int32_t _downloadBytes = 0;
};

}  // namespace Lanternfold::Network
