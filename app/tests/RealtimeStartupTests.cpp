// The real start-up against the local back end with its realtime peer: after the login the title
// screen joins the peer at the endpoint the login gave, with the player's id, and the game's log
// never carries the security token.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/OfflineServicesInstaller.hpp"
#include "app/tests/AppTest.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/login/UserService.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::Network::Testing::LoginRoute;
using Lanternfold::Network::Testing::LoginRouteOptions;

// Every line the game logs, at every level compiled in.
class Lines final : public Lanternfold::Base::Log::ILogger {
 public:
  std::vector<std::string> all;
  void Log(std::string_view m, const Engyn::Object*) override { all.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { all.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { all.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { all.emplace_back(e.what()); }
};

class RealtimeStartup : public Mossglyphs::Testing::AppTest {
 protected:
  RealtimeStartup() {
    ConnectionTests::ScriptedWampPeerOptions peerOptions;
    peerOptions.AcceptToken = [this](uint64_t userId, const std::string& token) {
      auto account = login->Accounts().Find(std::to_string(userId));
      return account && account->token == token;
    };
    peer = std::make_shared<ConnectionTests::ScriptedWampPeer>(peerOptions);
    realtime = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    LoginRouteOptions options;
    options.dataFolder = accounts.Path();
    std::ifstream in(Mossglyphs::Testing::ShippedContent() / "Resources" / "game.json", std::ios::binary);
    options.gameData = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    options.websocketEndpoint = realtime->Url();
    login = std::make_unique<LoginRoute>(*server, options);
  }
  ~RealtimeStartup() override {
    game.reset();
    Lanternfold::Base::Log::SetLogger(nullptr);
    realtime.reset();
    server.reset();
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return game->Host().StepUntil(
        [&] {
          transport->PollFor(std::chrono::milliseconds(5));
          Mossglyphs::Terminal::AfterFrame();
          return done();
        },
        maxFrames);
  }

  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scopedTransport{transport};
  Engyn::Testing::TempFolder accounts{"mg_realtime"};
  std::unique_ptr<LocalBackend> server = std::make_unique<LocalBackend>();
  std::unique_ptr<LoginRoute> login;
  std::shared_ptr<ConnectionTests::ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> realtime;
  std::shared_ptr<Lines> lines = std::make_shared<Lines>();
};

TEST_F(RealtimeStartup, AfterTheLoginTheTitleJoinsThePeerAtTheLoginsEndpoint) {
  testing::internal::CaptureStdout();
  Mossglyphs::BootOptions options;
  options.app = app;
  options.terminal = {true, std::nullopt, false};
  options.headless = Engyn::HeadlessOptions{};
  options.backend = server->BaseUrl();
  game = Mossglyphs::Boot(std::move(options));
  Lanternfold::Base::Log::SetLogger(lines);
  const bool joined = StepUntil([&] { return peer->Joins() > 0; });
  Mossglyphs::Terminal::Finish();
  const std::string terminal = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(joined) << terminal;

  auto users = Services::Resolve<Lanternfold::Login::UserService>();
  ASSERT_TRUE(users);
  EXPECT_EQ(peer->LastUserId(), users->UserId());
  bool helloLogged = false;
  for (const std::string& line : peer->Log())
    if (line.find("\"hello\"") != std::string::npos &&
        line.find("\"user_id\":\"" + std::to_string(users->UserId()) + "\"") != std::string::npos)
      helloLogged = true;
  EXPECT_TRUE(helloLogged);
  auto manager = Services::Resolve<Lanternfold::Connection::ConnectionManager>();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(StepUntil([&] { return manager->IsConnected(); }));
  EXPECT_EQ(manager->ConnectedUrl(), realtime->Url());
  const std::string token = users->SecurityToken();
  ASSERT_FALSE(token.empty());
  for (const std::string& line : lines->all) EXPECT_EQ(line.find(token), std::string::npos) << line;
  EXPECT_EQ(terminal.find(token), std::string::npos);
}

}  // namespace
