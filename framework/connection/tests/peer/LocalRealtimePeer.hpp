#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/connection/tests/peer/WebSocketTestServer.hpp"

namespace ConnectionTests {

// The scripted peer as the local back end serves it to the desktop game: on 127.0.0.1 at `port`
// (0: an ephemeral one; a given one survives a restart of the back end, so the game rejoins), its
// frame log appended to `logFile` when given, each accepted HELLO's line handed to `onJoin` (by
// default printed as a "REALTIME " line), and, given a social script (LoadSocialScript), its
// services in WELCOME and its answers to the social procedures; a script that cannot be read throws.
// The duel service pairs the joined players (`duels`: its settings and levels).
class LocalRealtimePeer {
 public:
  LocalRealtimePeer(uint16_t port, std::string logFile,
                    std::function<bool(uint64_t userId, const std::string& token)> acceptToken,
                    std::function<void(const std::string& line)> onJoin = {},
                    const std::string& socialScript = {}, DuelServiceOptions duels = {});
  ~LocalRealtimePeer();
  LocalRealtimePeer(const LocalRealtimePeer&) = delete;
  LocalRealtimePeer& operator=(const LocalRealtimePeer&) = delete;

  // "ws://127.0.0.1:P/ws".
  std::string Url() const { return _server->Url(); }
  ScriptedWampPeer& Peer() { return *_peer; }

 private:
  std::shared_ptr<ScriptedWampPeer> _peer;
  std::unique_ptr<WebSocketTestServer> _server;
};

}  // namespace ConnectionTests
