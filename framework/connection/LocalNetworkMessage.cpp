/*
 * Carries one body between a client and the server of the same process. Bytes written through
 * Writer() gather in a memory stream; Send() drops the writer and hands the message itself to the
 * server or to the chosen clients, and the server calls Receive() to read the body. No queue lies
 * between, so recipients run on the sender's call stack.
 */
#include "framework/connection/LocalNetworkMessage.hpp"

#include <algorithm>

#include "framework/connection/ILocalNetworkServer.hpp"
#include "framework/connection/LocalNetworkClient.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

LocalNetworkMessage::LocalNetworkMessage(const NetworkMessageData& data)
    : _data(data), _writer(std::make_unique<IO::SystemBinaryWriter>(_stream)) {}

std::unique_ptr<LocalNetworkMessage> LocalNetworkMessage::FromClient(
    const NetworkMessageData& data, std::shared_ptr<ILocalNetworkServer> server,
    Guarded<LocalNetworkClient> origin) {
  std::unique_ptr<LocalNetworkMessage> msg(new LocalNetworkMessage(data));
  msg->_server = std::move(server);
  msg->_origin = std::move(origin);
  return msg;
}

std::unique_ptr<LocalNetworkMessage> LocalNetworkMessage::FromServer(const NetworkMessageData& data,
                                                                     std::vector<Addressee> clients) {
  NetworkMessageData own = data;
  // The list is kept in _clientIds instead, so a client that reads Data() does not see who else
  // was addressed.
  own.ClientIds.reset();
  std::unique_ptr<LocalNetworkMessage> msg(new LocalNetworkMessage(own));
  msg->_clientIds = data.ClientIds;
  msg->_clients = std::move(clients);
  return msg;
}

IO::IWriter& LocalNetworkMessage::Writer() {
  if (!_writer) throw Engyn::InvalidOperationError("The message was already sent.");
  return *_writer;
}

void LocalNetworkMessage::Send() {
  // Dropped before delivery: from here Writer() throws, so a recipient cannot add to the body
  // through it.
  _writer.reset();
  if (_server) {
    // A client that went before its message was sent sends nothing.
    if (LocalNetworkClient* origin = _origin.Get()) _server->OnLocalMessageReceived(*origin, *this);
  }
  if (_clients) {
    // With ids {2, 5} and addressees 1, 2 and 5, addressee 1 is skipped; without ids all three are
    // tried.
    const bool everyone = !_clientIds || _clientIds->empty();
    for (const Addressee& to : *_clients) {
      if (!everyone && std::find(_clientIds->begin(), _clientIds->end(), to.Id) == _clientIds->end())
        continue;
      // The id may have been freed (or given to another) since the message was made.
      LocalNetworkClient* client = to.Client.Get();
      if (!client || client->ClientId() != to.Id) continue;
      client->OnLocalMessageReceived(*this);
    }
  }
}

std::unique_ptr<IO::IReader> LocalNetworkMessage::Receive() {
  std::vector<uint8_t> body = _stream->ToArray();
  // Data() shows the length only from here on, so a recipient calls Receive() before it reads the
  // length.
  _data.MessageLength = static_cast<int32_t>(body.size());
  return std::make_unique<IO::SystemBinaryReader>(std::make_shared<IO::MemoryStream>(std::move(body), false));
}

void LocalNetworkMessage::Dispose() {
  _writer.reset();
  // A new stream instead of none keeps Receive() working: it then gives a body of length 0.
  _stream = std::make_shared<IO::MemoryStream>();
}

}  // namespace Lanternfold::Network
