// The friends manager over the real connection manager and WebSocket, against the scripted peer on
// loopback: blocks, unblocks and online statuses reach the peer's lists and come back from them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/connection/tests/LiveManagerTestSupport.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using ConnectionTests::ScriptedWampPeer;
using ConnectionTests::ScriptedWampPeerOptions;
using Lanternfold::Connectivity::SessionMode;
using Ids = std::vector<std::string>;
using Blocked = std::set<uint64_t>;

constexpr uint64_t kPlayer = 42;

// A HELLO the peer accepts, for a second user joined without a socket of its own.
std::string Hello(uint64_t userId) {
  return R"([1,"realm",{"user_id":)" + std::to_string(userId) +
         R"(,"security_token":"t","device_uid":"d","country":"ES","platform":"test","language":"en"}])";
}

// User 22's friendly request to the player, as CALL `id`.
std::string FriendlyRequest(int id) {
  return "[48," + std::to_string(id) +
         R"(,{},"friendly_match.send_request",[],{"opponent_id":42,"lang":"en"}])";
}

class FriendsPeer : public ConnectionTests::LiveManagerTest {
 protected:
  FriendsPeer() {
    Lanternfold::Base::Log::SetLogger(log);
    users->Id = kPlayer;
    users->Token = "tok";
  }
  ~FriendsPeer() override {
    if (HasFailure() && peer)
      for (const std::string& line : peer->Log()) std::printf("PEER %s\n", line.c_str());
    friends.clear();
    game.reset();
    DisposeManager();
    server.reset();
    Lanternfold::Base::Log::SetLogger(nullptr);
  }
  void Start(ScriptedWampPeerOptions options = {}) {
    peer = std::make_shared<ScriptedWampPeer>(std::move(options));
    server = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    BuildManager(server->Url());
    game = std::make_shared<GameConnectionManager>(manager, session);
  }
  // A manager over the connection, read from a saved "friends" section.
  std::shared_ptr<FriendsManager> Friends(const std::string& section) {
    auto made = std::make_shared<FriendsManager>();
    made->Read(*SocialTest::Json(R"({"friends": )" + section + "}")->AsDic());
    made->SetConnection(game);
    friends.push_back(made);
    return made;
  }

  std::shared_ptr<ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> server;
  std::shared_ptr<GameConnectionManager> game;
  std::vector<std::shared_ptr<FriendsManager>> friends;
};

TEST_F(FriendsPeer, ABlockAndAnUnblockReachThePeerAndAnotherDeviceTakesTheBlockFromIt) {
  ScriptedWampPeerOptions options;
  // The duel service is told too: a blocked player's friendly request is refused.
  options.Duels.emplace();
  options.Duels->Levels = {{"en", R"({"1": {"level_id": 1, "data": {"letters": ["C", "A", "T"],
      "board": [["C", "A", "T"]]}}})"}};
  Start(options);
  auto first = Friends(R"({"custom_friends": ["22", "23"]})");
  ASSERT_TRUE(Join());
  first->BlockUserId("22", "friends_list", "");
  ASSERT_TRUE(RunUntil([&] { return peer->BlockedBy(kPlayer) == Blocked{22}; }));
  EXPECT_FALSE(first->GetFriend("22"));

  peer->Answer(7, Hello(22));
  const auto refused = peer->Answer(7, FriendlyRequest(1));
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_NE(refused[0].text.find("pvp.error.blocked"), std::string::npos) << refused[0].text;

  // A second install of the same account reconciles with the peer's list.
  auto second = Friends("{}");
  second->GetBlockedUsers();
  ASSERT_TRUE(RunUntil([&] { return second->IsUserBlocked("22"); }));
  EXPECT_EQ(second->BlockedUserIds(), Ids{"22"});

  first->UnBlockUserId("22");
  ASSERT_TRUE(RunUntil([&] { return peer->BlockedBy(kPlayer).empty(); }));
  const auto asked = peer->Answer(7, FriendlyRequest(2));
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].text.find("pvp.error.blocked"), std::string::npos) << asked[0].text;
}

// Offline, the unblock of 22 and the block of 24 stay here. At the connection the unblock goes
// first, so the reconciliation's list no longer holds 22 and does not block it again; 24, missing
// from the list, is sent.
TEST_F(FriendsPeer, AnUnblockMadeOfflineIsSentAtTheConnectionAndTheReconciliationKeepsIt) {
  ScriptedWampPeerOptions options;
  options.Friends.Blocked = {{kPlayer, {22, 23}}};
  Start(options);
  auto friends = Friends(R"({"custom_friends": [], "blocked_users": ["22", "23"]})");
  session->SetSession(SessionMode::Offline);
  friends->UnBlockUserId("22");
  friends->BlockUserId("24", "friends_list", "");
  EXPECT_EQ(friends->PendingUnblocks(), Ids{"22"});
  EXPECT_EQ(peer->Joins(), 0);

  session->SetSession(SessionMode::Online);
  ASSERT_TRUE(Join());
  ASSERT_TRUE(RunUntil([&] { return peer->BlockedBy(kPlayer) == Blocked{23, 24}; }));
  EXPECT_EQ(friends->BlockedUserIds(), (Ids{"23", "24"}));
  EXPECT_TRUE(friends->PendingUnblocks().empty());
}

TEST_F(FriendsPeer, EachFriendsStatusComesFromThePeersFlagsAndItsJoinedUsers) {
  ScriptedWampPeerOptions options;
  options.Friends.Online = {12};
  Start(options);
  auto friends = Friends(R"({"custom_friends": ["12", "13", "14"]})");
  ASSERT_TRUE(Join());
  peer->Answer(7, Hello(13));

  struct Case {
    const char* name;
    bool twelveOnline;
  };
  for (const Case& c : {Case{"12 flagged online", true}, Case{"12 flagged offline", false}}) {
    SCOPED_TRACE(c.name);
    peer->SetOnline(12, c.twelveOnline);
    int ready = 0;
    friends->RequestFriendsStatus([&] { ++ready; });
    ASSERT_TRUE(RunUntil([&] { return ready > 0; }));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(friends->IsFriendOnline("12"), c.twelveOnline);
    EXPECT_TRUE(friends->IsFriendOnline("13")) << "joined to the peer";
    EXPECT_FALSE(friends->IsFriendOnline("14"));
  }
}

}  // namespace
