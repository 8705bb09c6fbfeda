#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/connection/ILocalNetworkMessage.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/SystemBinaryWriter.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Network {

class ILocalNetworkServer;
class LocalNetworkClient;

// One message of the in-process transport, delivered inside Send(). A client's message goes to
// its server; a server's message to the clients it had when it was made, when they still hold
// the id they had then (a client that left, or whose id was given to another, gets nothing).
class LocalNetworkMessage final : public ILocalNetworkMessage, public Engyn::IDisposable {
 public:
  // What a server's message keeps of one client: the client while it lives, and its id then.
  struct Addressee {
    Guarded<LocalNetworkClient> Client;
    uint8_t Id = 0;
  };

  // A client's message: `server` none when the client is not connected.
  static std::unique_ptr<LocalNetworkMessage> FromClient(const NetworkMessageData& data,
                                                         std::shared_ptr<ILocalNetworkServer> server,
                                                         Guarded<LocalNetworkClient> origin);
  // A server's message to `clientIds` (none or empty: everyone) among `clients`.
  static std::unique_ptr<LocalNetworkMessage> FromServer(const NetworkMessageData& data,
                                                         std::vector<Addressee> clients);

  // Fails once the message is sent: its writer is gone.
  IO::IWriter& Writer() override;
  void Send() override;
  std::unique_ptr<IO::IReader> Receive() override;
  const NetworkMessageData& Data() const override { return _data; }
  void SetData(const NetworkMessageData& data) { _data = data; }
  void Dispose() override;

 private:
  LocalNetworkMessage(const NetworkMessageData& data);

  NetworkMessageData _data;
  std::shared_ptr<ILocalNetworkServer> _server;
  std::optional<std::vector<Addressee>> _clients;
  Guarded<LocalNetworkClient> _origin;
  std::shared_ptr<IO::MemoryStream> _stream = std::make_shared<IO::MemoryStream>();
  std::unique_ptr<IO::SystemBinaryWriter> _writer;
  std::optional<std::vector<uint8_t>> _clientIds;
};

}  // namespace Lanternfold::Network
