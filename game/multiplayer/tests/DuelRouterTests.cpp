// An online duel over the tests' WAMP router (scripts/wamp-router, skipped without node 20): the
// game's connection manager joins it for real, the player's word is called on the router's duel
// callee, and the 510 and 511 it publishes resolve the word and end the match.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/connection/tests/LiveManagerTestSupport.hpp"
#include "framework/connection/tests/NodeScriptSupport.hpp"
#include "framework/network/FakeUserService.hpp"
#include "game/multiplayer/FriendlyMatchConnectionManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerOnlineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/social/SocialData.hpp"

namespace {

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;

// scripts/wamp-router as a child: its first line gives the port; it ends when its input closes.
class Router {
 public:
  // Starts the child and waits for its first line. On any failure the port stays 0, which SetUp
  // checks, because a constructor has no result to return.
  Router() {
    const auto child =
        ConnectionTests::StartNodeScript(std::string(MG_SOURCE_DIR) + "/scripts/wamp-router", {"0"});
    // The members keep their defaults, so the destructor has nothing to close or wait for.
    if (child.Pid < 0) return;
    _pid = child.Pid;
    _stdin = child.Stdin;
    // The stream takes over the descriptor, so fclose closes both; the input stays a plain
    // descriptor and is closed by itself.
    _lines = ::fdopen(child.Stdout, "r");
    char buffer[64] = {};
    // fgets blocks until a line comes or the output ends, so the router is up once this passes.
    // The prefix is six characters: from "READY 8080" the number is read at offset 6 and gives
    // 8080.
    if (_lines && std::fgets(buffer, sizeof buffer, _lines) && std::string(buffer).starts_with("READY "))
      _port = std::atoi(buffer + 6);
  }
  ~Router() {
    // The input must be closed before the wait, since that is what ends the child; the other way
    // round waitpid would block forever. The output is closed last, so the child can still write
    // while it ends.
    if (_stdin >= 0) ::close(_stdin);
    if (_pid > 0) ::waitpid(_pid, nullptr, 0);
    if (_lines) std::fclose(_lines);
  }
  int Port() const { return _port; }
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/ws"; }

 private:
  FILE* _lines = nullptr;
  pid_t _pid = -1;
  int _stdin = -1;
  int _port = 0;
};

class DuelRouter : public ConnectionTests::LiveManagerTest {
 protected:
  void SetUp() override {
    if (!ConnectionTests::NodeAvailable(std::string(MG_SOURCE_DIR) +
                                        "/framework/connection/tests/wamp/node_modules"))
      GTEST_SKIP() << "WAMP router tests skipped: node 20 or later not found";
    router = std::make_unique<Router>();
    // An assertion that fails in SetUp keeps the test body from running against a router that
    // never came up.
    ASSERT_NE(router->Port(), 0);
    BuildManager(router->Url());
    auto config = std::make_shared<Connection::ConnectionManagerConfig>();
    config->Realm = "realm1";
    manager->SetConfig(config);
  }
  void TearDown() override {
    // The manager goes first, while the router it is connected to still runs. TearDown also runs
    // after a skip, when `router` is empty and the reset does nothing.
    DisposeManager();
    router.reset();
  }
  // The game's server subscribes a session to its notifications as it joins; this router cannot,
  // so the session subscribes itself and each event goes on as the manager hands on those.
  bool SubscribeNotifications() {
    bool subscribed = false;
    auto subscribe = manager->Connection().CreateSubscribe(
        "notifications",
        [this](const AttrPtr<AttrList>&, const AttrPtr<AttrDic>& kwargs) {
          // An event without a type, or with one that is not a plain value, is still raised, with
          // type 0.
          const auto type = kwargs ? kwargs->Get("type") : nullptr;
          manager->OnNotificationReceived().Raise(type && type->IsValue() ? type->AsValue()->ToInt() : 0,
                                                  "notification", kwargs);
        },
        [&subscribed](const std::optional<Base::Error>& error,
                      const std::optional<WAMP::Subscriber::Subscription>&) { subscribed = !error; });
    manager->Connection().SendSubscribe(subscribe);
    // Returns true only once the router has confirmed the subscription, so an event published in
    // answer to a later call is not missed.
    return RunUntil([&] { return subscribed; });
  }
  std::unique_ptr<Router> router;
};

TEST_F(DuelRouter, TheRoutersCalleeResolvesTheOwnWordAndEndsTheMatch) {
  ASSERT_TRUE(Join());
  ASSERT_TRUE(SubscribeNotifications());

  // DuelMatch starts as a bot match; the lines below turn it into one against a real opponent
  // before the online controller is made from it.
  DuelTest::DuelMatch duel;
  duel.match->SetTypeOfOpponent(MatchInfo::OpponentType::REAL);
  duel.match->SetMatchId("m-router");
  duel.match->SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>("Rival", 3, 0, 0, "", "", "", ""));
  duel.match->OpponentData()->Id = "4242";
  auto services = duel.Services();
  // The live connection has to be in the services before they are moved into the controller.
  services.Connection = std::make_shared<GameConnectionManager>(manager);
  auto online = std::make_shared<MultiplayerOnlineController>(std::move(services));
  // Make builds its services itself, so this controller is set as the mode by hand. DuelMatch's
  // destructor clears it all the same.
  duel.board->Model()->SetGameModeManager(online);
  duel.board->EndIntro();

  duel.board->Validate("ropes", true);
  // Validate only enters the word on the board. The claim and the result depend on the router's
  // events, which arrive while RunUntil runs, so the checks must come after it.
  ASSERT_TRUE(RunUntil([&] { return duel.match->Result != BoardResult::None; }));
  EXPECT_EQ(online->ClaimOf("ropes"), MultiplayerGameManager::kPlayerIndex);
  EXPECT_EQ(online->Scores()[0], 5) << "the word's letters, landed at once without a screen";
  EXPECT_EQ(duel.match->Result, BoardResult::Success);
}

TEST_F(DuelRouter, TheRoutersFriendlyCalleeCreatesTheRequestThenAnotherComesAndTheDuelStarts) {
  ASSERT_TRUE(Join());
  ASSERT_TRUE(SubscribeNotifications());
  using Event = FriendlyMatchConnectionManager::Event;
  DuelTest::DuelWorld world;
  OnlineFriendlyMatchConnectionManager transport({std::make_shared<GameConnectionManager>(manager),
                                                  world.player, world.game,
                                                  std::make_shared<Login::FakeUserService>(1)});
  transport.Connect();
  std::vector<std::pair<Event, std::shared_ptr<MatchInfo>>> events;
  // The handler is in place before the request is sent, so it records the events in order from the
  // first one.
  transport.OnEvent = [&events](Event event, std::shared_ptr<MatchInfo> match, bool) {
    events.emplace_back(event, std::move(match));
  };
  SocialData ada;
  ada.ID = "77";
  ada.Name = "Ada";
  // The match is returned before the router's answer is awaited. The checks below expect the id
  // and the start on this same object, not on a copy.
  const std::shared_ptr<MatchInfo> sent = transport.SendMatchRequest(ada);
  ASSERT_TRUE(sent);
  // Waiting for at least three ends the wait even if more arrive at once; the exact count is then
  // checked apart.
  ASSERT_TRUE(RunUntil([&] { return events.size() >= 3; }));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].first, Event::MATCH_CREATED);
  EXPECT_EQ(events[0].second, sent);
  EXPECT_EQ(sent->RequestId, "r-router");
  EXPECT_EQ(events[1].first, Event::MATCH_RECEIVED);
  ASSERT_TRUE(events[1].second);
  EXPECT_EQ(events[1].second->RequestId, "r-in");
  EXPECT_EQ(events[1].second->OpponentData()->Name, "Bea");
  EXPECT_EQ(events[2].first, Event::START_MATCH);
  EXPECT_EQ(events[2].second, sent) << "the duel of the request this device sent";
  EXPECT_EQ(sent->MatchId(), "m-friend");
  // Both the sent request and Bea's are still pending after the start.
  EXPECT_EQ(transport.PendingMatches().size(), 2u);
}

}  // namespace
