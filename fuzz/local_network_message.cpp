// A message body as the in-process transport delivers it: the input's first byte is the message
// type, the next says how many of the following bytes are read instructions, and the rest is the
// body. The body goes from a stats client to the stats server and back to every client (a type-99
// body through the latency reading), and each receiver reads it by the instructions. A read past
// the body may only end the stream (or fail as malformed data); nothing else may escape, no read
// may return more than the body holds, and the counted lengths must be the body's.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/connection/LocalNetworkClient.hpp"
#include "framework/connection/LocalNetworkServer.hpp"
#include "framework/connection/NetworkMessageSenderExtensions.hpp"
#include "framework/connection/NetworkStatsClient.hpp"
#include "framework/connection/NetworkStatsServer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Network;

namespace {

class Reading final : public INetworkMessageReceiver {
 public:
  std::span<const uint8_t> ops;
  size_t bodySize = 0;
  int messages = 0;

  void OnMessageReceived(const NetworkMessageData& data, IO::IReader& reader) override {
    ++messages;
    FuzzCheck(data.MessageLength == static_cast<int32_t>(bodySize), "the message length is not the body's");
    try {
      for (uint8_t op : ops) Read(op, reader);
    } catch (const Engyn::EndOfStreamError&) {
    } catch (const Engyn::FormatError&) {
    } catch (const Engyn::IOError&) {
    }
  }

 private:
  void Read(uint8_t op, IO::IReader& reader) {
    const int64_t before = reader.Remaining();
    FuzzCheck(before >= 0 && before <= static_cast<int64_t>(bodySize), "the reader lost its bounds");
    switch (op % 14) {
      case 0:
        reader.ReadBoolean();
        break;
      case 1:
        reader.ReadByte();
        break;
      case 2: {
        auto bytes = reader.ReadBytes(op * 37);
        FuzzCheck(static_cast<int64_t>(bytes.size()) <= before, "ReadBytes gave more than the body");
        break;
      }
      case 3:
        reader.ReadDouble();
        break;
      case 4:
        reader.ReadInt16();
        break;
      case 5:
        reader.ReadInt32();
        break;
      case 6:
        reader.ReadInt64();
        break;
      case 7:
        reader.ReadSingle();
        break;
      case 8: {
        auto text = reader.ReadString();
        FuzzCheck(text.size() <= static_cast<size_t>(before) * 3, "a string grew past the body");
        break;
      }
      case 9:
        reader.ReadUInt16();
        break;
      case 10:
        reader.ReadUInt32();
        break;
      case 11:
        reader.ReadUInt64();
        break;
      case 12:
        reader.ReadShortFloat();
        break;
      default:
        FuzzCheck(reader.Finished() == (reader.Remaining() == 0), "Finished disagrees");
        break;
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t type = data[0];
  const size_t opCount = std::min<size_t>(data[1], size - 2);
  Reading reading;
  reading.ops = std::span(data + 2, opCount);
  const std::span<const uint8_t> body(data + 2 + opCount, size - 2 - opCount);
  reading.bodySize = body.size();

  auto local = std::make_shared<LocalNetworkServer>();
  NetworkStatsServer server(local, nullptr);
  server.RegisterReceiver(&reading);
  server.Start();
  NetworkStatsClient client(std::make_shared<LocalNetworkClient>(local, nullptr), nullptr);
  client.RegisterReceiver(&reading);
  client.Connect();
  dynamic_cast<LocalNetworkClient&>(client.Wrapped()).Update();
  FuzzCheck(client.Connected(), "the client did not connect");

  NetworkMessageData md;
  md.MessageType = type;
  md.ClientIds = std::vector<uint8_t>(body.begin(), body.begin() + std::min<size_t>(body.size(), 3));
  NetworkMessageSenderExtensions::SendMessage(client, md, body);
  NetworkMessageSenderExtensions::SendMessage(server, md, body);
  const bool reachesClient = !md.ClientIds || md.ClientIds->empty() ||
                             std::find(md.ClientIds->begin(), md.ClientIds->end(), 1) != md.ClientIds->end();
  FuzzCheck(reading.messages == (reachesClient ? 2 : 1), "a message was lost or doubled");
  FuzzCheck(server.DownloadBandwith() == static_cast<int32_t>(body.size()), "the server miscounted");
  FuzzCheck(client.UploadBandwith() == static_cast<int32_t>(body.size()) + 4, "the client miscounted");
  FuzzCheck(client.LatencySamples().size() <= 1, "a latency sample came from nowhere");
  client.Dispose();
  FuzzCheck(local->ClientCount() == 0, "the disposed client kept its id");
  return 0;
}
