/*
 * Recording delegates for local network tests: each callback appends a readable line to a log
 * owned by the test. Passing one log to several recorders puts client and server events in a
 * single sequence, so a test can compare their order. Messages that arrive with a reader are also
 * kept in full, for checks on their content.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/INetworkClientDelegate.hpp"
#include "framework/connection/INetworkMessageReceiver.hpp"
#include "framework/connection/INetworkServerDelegate.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace LocalNetworkTests {

using namespace Lanternfold;
using namespace Lanternfold::Network;

using FakeScheduler = Utils::FakeUpdateScheduler;

// Writes every event as a line.
class ClientEvents final : public INetworkClientDelegate, public INetworkMessageReceiver {
 public:
  std::string name;
  // Held by reference, so the log must outlive the recorder.
  std::vector<std::string>& log;
  std::vector<NetworkMessageData> data;
  std::vector<std::vector<uint8_t>> bodies;
  ClientEvents(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}

  void OnClientConnected() override { log.push_back(name + " connected"); }
  void OnClientDisconnected() override { log.push_back(name + " disconnected"); }
  void OnMessageReceived(const NetworkMessageData& d) override {
    log.push_back(name + " data " + d.ToString());
  }
  void OnNetworkError(const Base::Error& err) override { log.push_back(name + " error " + err.ToString()); }
  // Header and body are pushed together, so data[i] and bodies[i] belong to the same message. The
  // overload without a reader writes a line but adds to neither list.
  void OnMessageReceived(const NetworkMessageData& d, IO::IReader& reader) override {
    data.push_back(d);
    // Asks for up to 1 << 20 bytes, that is 1048576; the line below logs the size actually
    // returned.
    bodies.push_back(reader.ReadBytes(1 << 20));
    log.push_back(name + " body " + std::to_string(bodies.back().size()));
  }
};

// Server counterpart without a name: its lines start with "server".
class ServerEvents final : public INetworkServerDelegate, public INetworkMessageReceiver {
 public:
  std::vector<std::string>& log;
  std::vector<NetworkMessageData> data;
  std::vector<std::vector<uint8_t>> bodies;
  explicit ServerEvents(std::vector<std::string>& l) : log(l) {}

  void OnServerStarted() override { log.push_back("server started"); }
  void OnServerStopped() override { log.push_back("server stopped"); }
  // to_string promotes the byte to int, so id 7 gives "server +7" and not a raw character.
  void OnClientConnected(uint8_t id) override { log.push_back("server +" + std::to_string(id)); }
  void OnClientDisconnected(uint8_t id) override { log.push_back("server -" + std::to_string(id)); }
  void OnMessageReceived(const NetworkMessageData& d) override {
    log.push_back("server data " + d.ToString());
  }
  void OnNetworkError(const Base::Error& err) override { log.push_back("server error " + err.ToString()); }
  void OnMessageReceived(const NetworkMessageData& d, IO::IReader& reader) override {
    data.push_back(d);
    bodies.push_back(reader.ReadBytes(1 << 20));
    log.push_back("server body " + std::to_string(bodies.back().size()));
  }
};

// Without ids, ClientIds stays unset, which remains distinct from passing an empty list.
inline NetworkMessageData Typed(uint8_t type, std::optional<std::vector<uint8_t>> ids = std::nullopt) {
  NetworkMessageData d;
  d.MessageType = type;
  d.ClientIds = std::move(ids);
  return d;
}

}  // namespace LocalNetworkTests
