// The real start-up against the local back end with its realtime peer: after the login the title
// screen joins the peer at the endpoint the login gave, with the player's id, and the game's log
// never carries the security token.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/OfflineServicesInstaller.hpp"
#include "app/tests/BackendGame.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/login/UserService.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using Lanternfold::Dependency::Services;

// Every line the game logs, at every level compiled in.
class Lines final : public Lanternfold::Base::Log::ILogger {
 public:
  // One list for all levels, as the test only searches the text. Each view is copied into a
  // string, since it need not outlive the call that logged it.
  std::vector<std::string> all;
  void Log(std::string_view m, const Engyn::Object*) override { all.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { all.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { all.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { all.emplace_back(e.what()); }
};

class RealtimeStartup : public Mossglyphs::Testing::BackendGame {
 protected:
  RealtimeStartup() {
    ConnectionTests::ScriptedWampPeerOptions peerOptions;
    // The peer accepts only the token the login server holds for that user. Accounts are keyed by
    // text, so user 42 is looked up as "42"; an unknown user or a different token is refused. The
    // lambda captures the fixture and reads the accounts when a client joins, not here.
    peerOptions.AcceptToken = [this](uint64_t userId, const std::string& token) {
      auto account = login->Accounts().Find(std::to_string(userId));
      return account && account->token == token;
    };
    peer = std::make_shared<ConnectionTests::ScriptedWampPeer>(peerOptions);
    // The order matters: the server needs the peer, and Serve needs the server's address to hand
    // out at login.
    realtime = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    Serve(Mossglyphs::Testing::ShippedGameDocument(), realtime->Url());
  }
  ~RealtimeStartup() override {
    // The game goes first, while the peer it is connected to and the logger it writes to still
    // exist. The logger is detached next, and the realtime server goes last.
    game.reset();
    Lanternfold::Base::Log::SetLogger(nullptr);
    realtime.reset();
  }

  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> realtime;
  std::shared_ptr<Lines> lines = std::make_shared<Lines>();
};

TEST_F(RealtimeStartup, AfterTheLoginTheTitleJoinsThePeerAtTheLoginsEndpoint) {
  // Booting succeeds once the peer has counted a join, so everything below can take the login as
  // done.
  ASSERT_TRUE(BootAgainstBackend([&] { return peer->Joins() > 0; },
                                 [&] { Lanternfold::Base::Log::SetLogger(lines); }))
      << terminal;

  auto users = Services::Resolve<Lanternfold::Login::UserService>();
  ASSERT_TRUE(users);
  EXPECT_EQ(peer->LastUserId(), users->UserId());
  bool helloLogged = false;
  // Both parts must be on the same line. The closing quote after the id matters: without it, user
  // 42 would also match a line for user 421.
  for (const std::string& line : peer->Log())
    if (line.find("\"hello\"") != std::string::npos &&
        line.find("\"user_id\":\"" + std::to_string(users->UserId()) + "\"") != std::string::npos)
      helloLogged = true;
  EXPECT_TRUE(helloLogged);
  auto manager = Services::Resolve<Lanternfold::Connection::ConnectionManager>();
  ASSERT_TRUE(manager);
  // The peer may count the join before the client has handled the reply, so the client's own state
  // is stepped for.
  EXPECT_TRUE(StepUntil([&] { return manager->IsConnected(); }));
  EXPECT_EQ(manager->ConnectedUrl(), realtime->Url());
  const std::string token = users->SecurityToken();
  // An empty token would be found at the start of every line and make the searches below
  // meaningless.
  ASSERT_FALSE(token.empty());
  for (const std::string& line : lines->all) EXPECT_EQ(line.find(token), std::string::npos) << line;
  // The terminal text is captured apart from the logger, so it is searched separately.
  EXPECT_EQ(terminal.find(token), std::string::npos);
}

}  // namespace
