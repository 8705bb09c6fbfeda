#pragma once
// The real start-up against a back end on this machine (as `--backend` gives it), headless: the
// login, packet and dictionary routes on loopback, answering the shipped game data.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/network/tests/backend/DictionaryRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/network/tests/backend/StoreRoute.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/HttpTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace Mossglyphs::Testing {

namespace Backend = Lanternfold::Network::Testing;

inline constexpr int64_t kServerAhead = 1000;  // seconds the back end's clock is ahead of this machine

inline std::string ShippedGameDocument() {
  std::ifstream in(ShippedContent() / "Resources" / "game.json", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BackendGame : public AppTest {
 protected:
  BackendGame() {
    Serve(ShippedGameDocument());
    dictionary = std::make_unique<Backend::DictionaryRoute>(
        *server,
        std::map<std::string, std::string>{{"CAT", "a small furry animal"}, {"R&B", "a kind of music"}});
    Lanternfold::Utils::TimeUtils::SetOffset({});
  }
  ~BackendGame() override {
    game.reset();
    Lanternfold::Utils::TimeUtils::SetOffset({});
    server.reset();  // stops before the routes it calls go
  }

  // The login's routes answering `gameData` as the game data (and, when given, the realtime
  // endpoint).
  void Serve(const std::string& gameData, const std::string& websocketEndpoint = {}) {
    storeRoute.reset();
    packets.reset();
    login.reset();
    Backend::LoginRouteOptions options;
    options.dataFolder = accounts.Path();
    options.gameData = gameData;
    options.clockOffset = kServerAhead;
    if (!websocketEndpoint.empty()) options.websocketEndpoint = websocketEndpoint;
    login = std::make_unique<Backend::LoginRoute>(*server, options);
    packets = std::make_unique<Backend::PacketRoute>(*server, login->Accounts());
    // The test store, for the shipped products.
    storeRoute = std::make_unique<Backend::StoreRoute>(
        *packets, login->Accounts(),
        Backend::StoreRoute::ReadProductIds(ShippedContent() / "Resources" / "store" / "products.json"));
  }

  // The shipped game data announcing the tournament "weekly-1", open for an hour from 10 s after
  // the back end's now; its start, on the back end's clock.
  int64_t ServeWeeklyTournament() {
    const int64_t serverNow =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        kServerAhead;
    const int64_t start = serverNow + 10;
    auto document = Lanternfold::Attributes::JsonAttrParser().ParseString(ShippedGameDocument());
    document->AsDic()->Set("tournaments",
                           Lanternfold::Attributes::JsonAttrParser().ParseString(
                               R"({"id": "weekly-1", "start": )" + std::to_string(start) + R"(, "end": )" +
                               std::to_string(start + 3600) + R"(, "status": "open", "preview_time": 600})"));
    Serve(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(document));
    return start;
  }

  // Frames until `done`, each waiting for network activity for a moment; whether it came.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    return game->Host().StepUntil(
        [&] {
          transport->PollFor(std::chrono::milliseconds(5));
          Mossglyphs::Terminal::AfterFrame();
          return done();
        },
        maxFrames);
  }

  // The real start-up, headless, against the back end, the terminal's output kept in `terminal`;
  // whether `until` came (by default: the game was loaded). `afterBoot` runs once the game is made.
  bool BootAgainstBackend(const std::function<bool()>& until = {},
                          const std::function<void()>& afterBoot = {}) {
    testing::internal::CaptureStdout();
    Mossglyphs::BootOptions options;
    options.app = app;
    options.terminal = {true, std::nullopt, false};
    options.headless = Engyn::HeadlessOptions{};
    options.backend = backendUrl.empty() ? server->BaseUrl() : backendUrl;
    options.devSignIn = devSignIn;
    game = Mossglyphs::Boot(std::move(options));
    if (afterBoot) afterBoot();
    const bool reached = StepUntil(until ? until : [] { return Mossglyphs::Terminal::Result().loaded; });
    Mossglyphs::Terminal::Finish();
    terminal = testing::internal::GetCapturedStdout();
    return reached;
  }

  // Ends the booted game, as a quit would, so the next boot is a new start on the same folder.
  void EndGame() {
    game.reset();
    Lanternfold::IO::PathsManager::ResetForTests();
  }

  // The bodies of the packets the back end received, in order.
  std::string Packets() const {
    std::string out;
    for (const auto& r : server->Log())
      if (r.path == Backend::PacketRoute::Path) out.append(r.body.begin(), r.body.end());
    return out;
  }

  std::vector<Backend::BackendRequest> Logins() const {
    std::vector<Backend::BackendRequest> out;
    for (auto& r : server->Log())
      if (r.path == Backend::LocalBackend::LoginPath) out.push_back(r);
    return out;
  }

  // Another back end for the boot than `server` (a parent process's).
  std::string backendUrl;
  // The next boot's `--dev-sign-in` profile file.
  std::optional<std::string> devSignIn;
  std::shared_ptr<Engyn::HttpTransport> transport = std::make_shared<Engyn::HttpTransport>();
  Engyn::ScopedWebTransport scopedTransport{transport};
  Engyn::Testing::TempFolder accounts{"mg_backend"};
  std::unique_ptr<Backend::LocalBackend> server = std::make_unique<Backend::LocalBackend>();
  std::unique_ptr<Backend::LoginRoute> login;
  std::unique_ptr<Backend::PacketRoute> packets;
  std::unique_ptr<Backend::StoreRoute> storeRoute;
  std::unique_ptr<Backend::DictionaryRoute> dictionary;
  std::string terminal;
};

}  // namespace Mossglyphs::Testing
