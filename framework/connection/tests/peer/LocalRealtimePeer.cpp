/*
 * Fills the scripted peer's options from the constructor's arguments and puts the peer behind a
 * WebSocket server for the wamp.2.json subprotocol. The social script is loaded into those options
 * before the peer is built, because the peer reads them in its own constructor.
 */
#include "framework/connection/tests/peer/LocalRealtimePeer.hpp"

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace ConnectionTests {

LocalRealtimePeer::LocalRealtimePeer(uint16_t port, std::string logFile,
                                     std::function<bool(uint64_t, const std::string&)> acceptToken,
                                     std::function<void(const std::string&)> onJoin,
                                     const std::string& socialScript, DuelServiceOptions duels) {
  ScriptedWampPeerOptions options;
  options.LogFile = std::move(logFile);
  options.AcceptToken = std::move(acceptToken);
  options.OnHello = std::move(onJoin);
  options.Duels = std::move(duels);
  if (!socialScript.empty())
    if (std::optional<std::string> error = LoadSocialScript(socialScript, options))
      throw std::invalid_argument("--realtime-script: " + *error);
  if (!options.OnHello)
    options.OnHello = [](const std::string& line) {
      std::printf("REALTIME %s\n", line.c_str());
      // Flushed per line, since a piped stdout is usually buffered and a waiting reader would see
      // the join late.
      std::fflush(stdout);
    };
  _peer = std::make_shared<ScriptedWampPeer>(std::move(options));
  _server = std::make_unique<WebSocketTestServer>(_peer, std::string("wamp.2.json"), port);
}

LocalRealtimePeer::~LocalRealtimePeer() = default;

}  // namespace ConnectionTests
