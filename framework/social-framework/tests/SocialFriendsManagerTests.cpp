/*
 * Drives a real friends manager through a fake connection and compares its three lists, its events
 * and its callback answers. Data enters by three roads: the services delivered on joining,
 * numbered pushes sent with Notify, and replies given to recorded calls. Nothing is answered by
 * itself, so a test first makes a call, then inspects it in the connection's Calls, then answers
 * it by its index. The local player is held by a separate social manager and has to be set by the
 * tests whose calls need its id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/social-framework/FriendsManager.hpp"
#include "framework/social-framework/SocialManager.hpp"
#include "framework/social-framework/SocialTestKit.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrList;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Base::Error;
using Friends = Lanternfold::Social::FriendsManager;
using Status = Friends::PlayerFriendshipStatus;

namespace {

// Gives compact text with the keys in their stored order, which is why the tests can compare call
// arguments with a literal such as {"user_id":"me","page":2}.
std::string Json(const AttrPtr<AttrDic>& dic) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(dic);
}

// With withStatus false the entry is written by hand and holds only an id and a name, for example
// {"id": "b", "name": "Nb"}. Otherwise the test kit builds the full player.
std::string PlayerJson(const std::string& id, bool withStatus = true) {
  if (!withStatus) return R"({"id": ")" + id + R"(", "name": "N)" + id + "\"}";
  return Json(TestKit::Player({.Id = id, .Name = "N" + id}));
}

// The entries are pasted in as raw JSON, not quoted, so passing "7" puts a bare number in the
// array.
std::string ListJson(const std::vector<std::string>& players) {
  std::string out = "[";
  // A size above 1 means that something already follows the opening bracket, so a comma is needed:
  // "[" becomes "[x" and then "[x,y".
  for (const auto& p : players) out += (out.size() > 1 ? "," : "") + p;
  return out + "]";
}

class SocialFriendsTest : public ::testing::Test {
 protected:
  // The connection, the social manager and the clock are in place before Init runs. The clock is
  // fixed at 1800000000 so that a last-online time can be compared exactly. The listeners turn
  // each event into a line of text with the number of its enum value, which lets a test check kind
  // and order with one vector comparison.
  SocialFriendsTest() {
    connection->User = 77;
    manager->Connection = connection;
    manager->Social = social;
    manager->Now = [] { return int64_t{1800000000}; };
    manager->Init();
    manager->FriendsEvent() += [this](Friends::FriendsAction action, const AttrPtr<AttrDic>&) {
      events.push_back("friends " + std::to_string(static_cast<int>(action)));
    };
    manager->FriendOnlineEvent() +=
        [this](Friends::FriendOnlineStatus status, const std::shared_ptr<SocialPlayer>& p) {
          events.push_back("online " + std::to_string(static_cast<int>(status)) + " " + p->Uid());
        };
  }
  void SetLocal(const std::string& uid) {
    social->SetLocalPlayerData(Dic(Json(TestKit::Player({.Id = uid, .Name = "Me"}))));
  }
  // Joins with a services dictionary whose friends entry carries all three lists. The three
  // closing braces at the end close the invites, the friends entry and the dictionary itself.
  void LogIn(const std::vector<std::string>& current, const std::vector<std::string>& sent = {},
             const std::vector<std::string>& received = {}) {
    connection->SetJoined(
        true, Dic(R"({"friends": {"current": )" + ListJson(current) + R"(, "invites": {"pending_sent": )" +
                  ListJson(sent) + R"(, "pending_received": )" + ListJson(received) + "}}}"));
  }
  static std::vector<std::string> Uids(const IReadOnlySocialPlayerCollection& list) {
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p->Uid());
    return out;
  }
  // Notes "ok" for a missing or empty error and the error's message otherwise, in the order in
  // which the callbacks run.
  Friends::Callback Record() {
    return [this](const std::optional<Error>& error) {
      answers.push_back(Error::IsNullOrEmpty(error) ? "ok" : error->Msg);
    };
  }

  ScopedLog log;
  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::shared_ptr<SocialManager> social = std::make_shared<SocialManager>();
  std::shared_ptr<Friends> manager = std::make_shared<Friends>();
  std::vector<std::string> events;
  std::vector<std::string> answers;
};

TEST_F(SocialFriendsTest, TheServicesFillTheThreeListsInOrder) {
  // The middle entry is the number 7, not a dictionary. It is skipped and the players on both
  // sides of it keep their order.
  LogIn({PlayerJson("a"), "7", PlayerJson("b")}, {PlayerJson("s1")}, {PlayerJson("r1"), PlayerJson("r2")});
  ASSERT_TRUE(manager->IsLoggedIn());
  EXPECT_EQ(Uids(manager->GetCurrentFriends()), (std::vector<std::string>{"a", "b"}))
      << "an unreadable entry is left out";
  EXPECT_EQ(Uids(manager->GetSentRequests()), std::vector<std::string>{"s1"});
  EXPECT_EQ(Uids(manager->GetReceivedRequests()), (std::vector<std::string>{"r1", "r2"}));
  // Joining again with services that lack a friends entry logs the manager out and empties its
  // lists.
  connection->SetJoined(true, Dic(R"({"chat": {}})"));
  EXPECT_FALSE(manager->IsLoggedIn());
  EXPECT_EQ(manager->GetCurrentFriends().Count(), 0);
}

TEST_F(SocialFriendsTest, InvitationPushesMoveAndRemovePlayers) {
  LogIn({PlayerJson("a")}, {PlayerJson("s1"), PlayerJson("s2")}, {PlayerJson("r1")});
  // r1 is in the received list, while this push looks among the sent invitations, so being known
  // elsewhere is not enough to make a friend.
  connection->Notify(121, Dic(R"({"user_id": "r1"})"));  // not among the sent: nothing
  connection->Notify(122, Dic(R"({"user_id": "zz"})"));
  EXPECT_TRUE(events.empty());
  const auto s1 = manager->GetSentRequests().Get("s1");
  // Set to offline by hand so that the check below can tell that the push itself marks the new
  // friend as online.
  s1->GetComponent<SocialPlayer::OnlineStatus>()->Online = false;
  connection->Notify(121, Dic(R"({"user_id": "s1"})"));
  EXPECT_EQ(manager->GetCurrentFriends().Get("s1"), s1) << "the invitation's own object";
  EXPECT_TRUE(s1->GetComponent<SocialPlayer::OnlineStatus>()->Online);
  // Push 120 carries a whole player, because r2 is not known yet. The pushes after it name only an
  // id, which is looked up in the lists.
  connection->Notify(120, Dic(R"({"user": )" + PlayerJson("r2") + "}"));
  connection->Notify(122, Dic(R"({"user_id": "s2"})"));
  connection->Notify(123, Dic(R"({"user_id": "r1"})"));
  connection->Notify(124, Dic(R"({"user_id": "a"})"));
  connection->Notify(125, Dic(R"({"user_id": "s1"})"));
  // Six pushes since the last empty check give five events. At the end s1 is still a friend,
  // although push 125 named it.
  EXPECT_EQ(events,
            (std::vector<std::string>{"friends 1", "friends 0", "friends 2", "friends 3", "friends 4"}));
  EXPECT_EQ(Uids(manager->GetCurrentFriends()), std::vector<std::string>{"s1"});
  EXPECT_EQ(manager->GetSentRequests().Count(), 0);
  EXPECT_EQ(Uids(manager->GetReceivedRequests()), std::vector<std::string>{"r2"});
}

TEST_F(SocialFriendsTest, OnlinePushesRaiseOneEventPerMatchingFriendWithAStatus) {
  // The shared factory gives every player it reads the status, also one whose entry has none.
  LogIn({PlayerJson("a"), PlayerJson("b", false), PlayerJson("a")});
  connection->Notify(160, Dic(R"({"user_id": "a"})"));
  connection->Notify(161, Dic(R"({"user_id": "nobody"})"));
  // One push for "a" gives two lines, one for each of its entries, and the unknown id gives none.
  EXPECT_EQ(events, (std::vector<std::string>{"online 0 a", "online 0 a"}));
  EXPECT_FALSE(manager->GetCurrentFriends().Get("b")->GetComponent<SocialPlayer::OnlineStatus>()->Online);
  connection->Notify(161, Dic(R"({"user_id": "a"})"));
  const auto a = manager->GetCurrentFriends().Get("a")->GetComponent<SocialPlayer::OnlineStatus>();
  EXPECT_FALSE(a->Online);
  // The moment of going offline comes from the fixed clock. A tick is a ten-millionth of a second,
  // so 1800000000 seconds are multiplied by 10,000,000.
  EXPECT_EQ(a->LastOnlineTs.Ticks(), 1800000000LL * 10'000'000);
  // Two lines from coming online and two from going offline, again one for each entry of "a".
  EXPECT_EQ(events.size(), 4u);

  manager->Clear();
  connection->Notify(160, Dic(R"({"user_id": "a"})"));
  EXPECT_EQ(events.size(), 4u) << "logged out: ignored";
}

// The answer holds B and X while the friends are A, B and C. B is taken out and its new object is
// appended, giving A, C, B. X is not a friend yet and is not added by an update.
TEST_F(SocialFriendsTest, UpdatedFriendsMoveToTheEndInTheAnswersOrder) {
  SetLocal("me");
  LogIn({PlayerJson("A"), PlayerJson("B"), PlayerJson("C")});
  const auto oldB = manager->GetCurrentFriends().Get("B");
  manager->UpdateFriendsInfo(Record());
  ASSERT_EQ(connection->Calls.size(), 1u);
  EXPECT_EQ(connection->Calls[0].Procedure, "friends.list");
  EXPECT_EQ(Json(connection->Calls[0].KwArgs), R"({"user_id":"me"})");
  Succeed(*connection, 0,
          Dic(R"({"result": {"friends": [)" + PlayerJson("B") + "," + PlayerJson("X") + "]}}"));
  EXPECT_EQ(Uids(manager->GetCurrentFriends()), (std::vector<std::string>{"A", "C", "B"}));
  // The update puts in a new object instead of changing the old one, so a pointer kept from before
  // no longer belongs to the list.
  EXPECT_NE(manager->GetCurrentFriends().Get("B"), oldB);
  EXPECT_EQ(answers, std::vector<std::string>{"ok"});
}

// The caller's own user_id "someone" is overwritten with the local player's id, while other
// arguments such as page pass through unchanged.
TEST_F(SocialFriendsTest, ListUsersSendsTheLocalIdOverTheGivenOne) {
  SetLocal("me");
  LogIn({});
  std::shared_ptr<SocialPlayerList> got;
  manager->ListUsers(
      "friends.suggested", Dic(R"({"user_id": "someone", "page": 2})"),
      [&](const std::optional<Error>&, std::shared_ptr<SocialPlayerList> list) { got = list; });
  EXPECT_EQ(Json(connection->Calls.at(0).KwArgs), R"({"user_id":"me","page":2})");
  Succeed(*connection, 0, Dic(R"({"result": {"friends": [)" + PlayerJson("p") + "]}}"));
  ASSERT_TRUE(got);
  EXPECT_EQ(Uids(*got), std::vector<std::string>{"p"});
}

TEST_F(SocialFriendsTest, TheFriendshipStatusFollowsItsPrecedence) {
  SetLocal("me");
  // The lists overlap deliberately to show which one wins. "both" is a friend and a sent request,
  // "sr" is sent and received, and "me" is among the received requests.
  LogIn({PlayerJson("f"), PlayerJson("both")}, {PlayerJson("both"), PlayerJson("s"), PlayerJson("sr")},
        {PlayerJson("sr"), PlayerJson("r"), PlayerJson("me")});
  // The order of precedence is the local player, then friends, then sent requests, then received
  // ones. An id that matches none of them is unknown.
  const std::vector<std::pair<std::string, Status>> cases = {
      {"me", Status::Myself},
      {"f", Status::Friends},
      {"both", Status::Friends},
      {"s", Status::FriendshipRequestSent},
      {"sr", Status::FriendshipRequestSent},
      {"r", Status::FriendshipRequestReceived},
      {"x", Status::UnknownPlayer},
  };
  for (const auto& [uid, status] : cases) EXPECT_EQ(manager->GetFriendshipStatus(uid), status) << uid;
}

// Covers the five calls that change a list. Each is checked as sent, then answered, and the lists
// are compared only after the answers.
TEST_F(SocialFriendsTest, CallsApplyTheirEffectOnlyOnSuccess) {
  SetLocal("me");
  LogIn({PlayerJson("f")}, {PlayerJson("s")}, {PlayerJson("r1"), PlayerJson("r2")});
  manager->InvitePlayer("p", Record());
  const auto& invite = connection->Calls.at(0);
  EXPECT_EQ(invite.Procedure, "friends.invite.send");
  EXPECT_EQ(invite.KwArgs->GetValue("id")->ToString(), "me") << "the local player, serialised";
  EXPECT_EQ(invite.KwArgs->GetValue("player_id")->ToString(), "p");
  // The reply carries the invited player's data, and from it "p" is appended to the sent requests
  // behind "s".
  Succeed(*connection, 0, Dic(R"({"result": )" + PlayerJson("p") + "}"));

  manager->CancelInvitation("s", Record());
  manager->AcceptInvitation("r1", Record());
  manager->DeclineInvitation("r2", Record());
  manager->DeleteFriend("f", Record());
  // The calls share the user_id argument, but the other player goes under player_id for the
  // invitation calls and under friend_id for removal.
  const std::vector<std::pair<std::string, std::string>> sent = {{"friends.invite.cancel", "player_id"},
                                                                 {"friends.invite.accept", "player_id"},
                                                                 {"friends.invite.decline", "player_id"},
                                                                 {"friends.remove", "friend_id"}};
  for (size_t i = 0; i < sent.size(); ++i) {
    // Index 0 is the invitation sent earlier, so row 0 of the table belongs to call 1.
    const auto& call = connection->Calls.at(i + 1);
    EXPECT_EQ(call.Procedure, sent[i].first);
    EXPECT_EQ(call.KwArgs->GetValue("user_id")->ToString(), "me");
    EXPECT_TRUE(call.KwArgs->ContainsKey(sent[i].second)) << sent[i].first;
  }
  // Call 1 is the cancellation of "s". It fails, so "s" has to stay in the sent list and the
  // callback receives the error.
  connection->Answer(1, Error(5, "nope"));
  EXPECT_EQ(Uids(manager->GetSentRequests()), (std::vector<std::string>{"s", "p"}))
      << "a failure changes nothing";
  // Calls 2 to 4 are accept, decline and delete: r1 moves from received to current, r2 is dropped
  // and f is removed.
  for (size_t i = 2; i <= 4; ++i) Succeed(*connection, i);
  EXPECT_EQ(Uids(manager->GetCurrentFriends()), std::vector<std::string>{"r1"});
  EXPECT_EQ(manager->GetReceivedRequests().Count(), 0);
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "nope", "ok", "ok", "ok"}));
}

// A local player is set but nobody has joined, so the login state alone causes the refusals. The
// same text must reach the callback and the error log, in the order of the calls.
TEST_F(SocialFriendsTest, CallsWhileLoggedOutAreRefusedWithTheirTexts) {
  SetLocal("me");
  manager->ListUsers("friends.list", nullptr,
                     [&](const std::optional<Error>& error, std::shared_ptr<SocialPlayerList>) {
                       answers.push_back(error->Msg);
                     });
  manager->UpdateFriendsInfo(Record());
  manager->InvitePlayer("p", Record());
  manager->CancelInvitation("p", Record());
  manager->AcceptInvitation("p", Record());
  manager->DeclineInvitation("p", Record());
  manager->DeleteFriend("p", Record());
  const std::vector<std::string> texts = {
      "[FriendsManager] Trying to request users list: friends.list when not connected",
      "[FriendsManager] Trying to update friends info when not connected",
      "[FriendsManager] Trying to invite when not logged in",
      "[FriendsManager] Trying to cancel an invitation when not logged in",
      "[FriendsManager] Trying to accept an invitation when not logged in",
      "[FriendsManager] Trying to decline an invitation when not logged in",
      "[FriendsManager] Trying to delete a friend when not logged in"};
  EXPECT_EQ(answers, texts);
  EXPECT_EQ(log->Errors, texts);
  EXPECT_TRUE(connection->Calls.empty());
}

// Here the manager is logged in and "r" and "f" are really in its lists, so the absent local
// player is the only reason for refusal. Each of the seven calls still answers its callback
// exactly once.
TEST_F(SocialFriendsTest, WithoutALocalPlayerTheCallsAnswerAtOnceAndSendNothing) {
  LogIn({PlayerJson("f")}, {}, {PlayerJson("r")});
  manager->ListUsers("friends.list", nullptr,
                     [&](const std::optional<Error>& error, std::shared_ptr<SocialPlayerList>) {
                       answers.push_back(error->Msg);
                     });
  manager->UpdateFriendsInfo(Record());
  manager->InvitePlayer("p", Record());
  manager->CancelInvitation("p", Record());
  manager->AcceptInvitation("r", Record());
  manager->DeclineInvitation("r", Record());
  manager->DeleteFriend("f", Record());
  EXPECT_EQ(answers, std::vector<std::string>(7, "Local player not set"));
  EXPECT_TRUE(connection->Calls.empty());
  // Reading a status needs no local player.
  EXPECT_EQ(manager->GetFriendshipStatus("f"), Status::Friends);
}

TEST_F(SocialFriendsTest, LoginSendsTheConnectionsIdOnlyWhenLoggedOut) {
  // Joined, but with no friends service, which leaves the manager logged out and lets Login send
  // its call.
  connection->SetJoined(true, Dic("{}"));
  manager->Login(Record());
  // No local player is set in this test, so the id can only come from the connection, written as
  // text.
  EXPECT_EQ(Json(connection->Calls.at(0).KwArgs), R"({"user_id":"77"})");
  // A successful reply without a friends entry counts as a failed login. The manager stays logged
  // out, and so the next Login sends a second call.
  Succeed(*connection, 0, Dic(R"({"result": {}})"));
  manager->Login(Record());
  Succeed(*connection, 1, Dic(R"({"result": {"friends": {"current": [)" + PlayerJson("a") + "]}}}"));
  // Already logged in: the callback gets "ok" at once and the number of calls stays at two.
  manager->Login(Record());
  EXPECT_EQ(connection->Calls.size(), 2u);
  EXPECT_EQ(Uids(manager->GetCurrentFriends()), std::vector<std::string>{"a"});
  EXPECT_EQ(answers, (std::vector<std::string>{"[FriendsManager] Failed to process services while Login",
                                               "ok", "ok"}));
}

}  // namespace
