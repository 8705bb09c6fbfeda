/*
 * Drives a FriendsManager through its public calls and checks the traces it leaves: recorded
 * procedure calls, HTTP requests, tracked events, achievement progress, log lines and the saved
 * JSON. Each test builds its own FriendsWorld, which wires the manager to in-memory fakes and
 * reads an empty save, so it starts with no friends, no blocks and not joined. HTTP answers are
 * set on the fake client before the call that needs them, while a connection call stays open until
 * the test answers it. SetJoined(true) plays the moment of connection, when blocks and unblocks
 * made offline are reconciled with the back end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/IPlayerData.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/FriendsTrackingManager.hpp"
#include "game/social/IInviteHistoryModelProvider.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteHistoryModelParser.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Lanternfold::Connection::FakeConnectionManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;
using Lanternfold::Network::FakeHttpClient;
using SocialTest::Json;
using SocialTest::Player;
using SocialTest::Text;
using Ids = std::vector<std::string>;

// Sums ADD_FRIEND progress and drops the other types, so unrelated achievements cannot disturb the
// count.
class CountingAchievements : public EmptyAchievementsModel {
 public:
  void IncreaseAchievementProgress(AchievementType type, int32_t value) override {
    // The value is added, not the call counted: one report of 2 would show as 2 and fail a test
    // that expects 1.
    if (type == AchievementType::ADD_FRIEND) AddFriend += value;
  }
  int AddFriend = 0;
};

// The id "42" is the player's own; the tests that add "42" as a friend rely on it being refused.
class LocalPlayer : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "42"; }
  std::string Name() const override { return "Me"; }
  int32_t Level() const override { return 1; }
  double LevelProgress() const override { return 0; }
};

class Invites : public Engyn::Object, public IInviteHistoryModelProvider {
 public:
  // Hands out a reference to the member itself, so a test may replace History after the wiring and
  // the manager finds the new one at its next OnGameLoaded.
  const std::shared_ptr<InviteHistoryModel>& InviteHistory() const override { return History; }
  std::shared_ptr<InviteHistoryModel> History = std::make_shared<InviteHistoryModel>();
};

// Members are initialised in the order they are declared, and some initialisers use earlier
// members: connection takes fake and session, changed takes friends. Keep that order when adding
// one. The subscription stands last, so it is destroyed before the counter its callback writes to.
struct FriendsWorld {
  std::shared_ptr<FakeConnectionManager> fake = std::make_shared<FakeConnectionManager>();
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<GameConnectionManager> connection = std::make_shared<GameConnectionManager>(fake, session);
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<CountingAchievements> achievements = std::make_shared<CountingAchievements>();
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<Invites> invites = std::make_shared<Invites>();
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  ModelTest::ScopedLogCapture logs;
  int changes = 0;
  Engyn::Subscription changed = friends->OnFriendListChanged.Subscribe([this] { ++changes; });

  // The manager gets its collaborators first and then reads a save without a "friends" section,
  // which leaves its model empty. A test that needs saved friends calls Read again.
  FriendsWorld() {
    FriendsManager::Collaborators in;
    in.Connection = connection;
    in.Tracking = std::make_shared<FriendsTrackingManager>(tracker);
    in.Achievements = achievements;
    in.PlayerData = std::make_shared<LocalPlayer>();
    in.Http = http;
    in.LoginEndpoint = std::make_shared<SocialTest::TestEndpoint>();
    in.InviteHistory = invites;
    friends->SetCollaborators(std::move(in));
    friends->Read(*Json("{}")->AsDic());
  }
  // The pointers lead into fake->Calls, so use them before another call is recorded; a growing
  // list may move its elements.
  std::vector<const FakeConnectionManager::RecordedCall*> CallsOf(const std::string& procedure) const {
    std::vector<const FakeConnectionManager::RecordedCall*> calls;
    for (const auto& call : fake->Calls)
      if (call.Procedure == procedure) calls.push_back(&call);
    return calls;
  }
  // Answers the newest call of the procedure with a success that carries kwargs. The loop tests i
  // before lowering it: with 2 calls the body sees 1, then 0, and with none it does not run, so
  // the unsigned index never wraps inside it.
  void AnswerLast(const std::string& procedure, const std::string& kwargs) {
    for (size_t i = fake->Calls.size(); i-- > 0;)
      if (fake->Calls[i].Procedure == procedure) {
        fake->Answer(i, std::nullopt, nullptr, Json(kwargs)->AsDic());
        return;
      }
    // A non-fatal failure: the test goes on, so the expectations after it may fail as well.
    ADD_FAILURE() << "no call of " << procedure;
  }
  // Name and arguments in one text per call, so a single comparison checks the number, the order
  // and the content of the calls.
  std::vector<std::string> Procedures() const {
    std::vector<std::string> names;
    for (const auto& call : fake->Calls) names.push_back(call.Procedure + " " + Text(call.KwArgs));
    return names;
  }
  std::vector<std::string> Tracked() const {
    std::vector<std::string> events;
    for (const auto& e : tracker->Events) events.push_back(e.Name + " " + Text(e.Data));
    return events;
  }
};

// Three adds make one friend: the second repeats id 7 and leaves the first name in place, the
// third has an empty id and is ignored.
TEST(FriendsManagerFriends, ASocialLoginFriendIsAddedOnceAndCountedOnce) {
  FriendsWorld w;
  w.friends->AddFacebookFriend(Player("7", "Ada"));
  w.friends->AddFacebookFriend(Player("7", "Ada again"));
  w.friends->AddFacebookFriend(Player("", "No id"));
  EXPECT_EQ(w.changes, 1);
  EXPECT_EQ(w.achievements->AddFriend, 1);
  EXPECT_EQ(w.Tracked(),
            Ids{R"(friends.addfriend {"friends":{"friend_id":"7","friend_type":"facebook","source":""}})"});
  EXPECT_EQ(w.friends->GetFriend("7")->Name, "Ada");
  EXPECT_EQ(w.friends->GetFriendTrackingType("7"), "facebook");
  EXPECT_EQ(w.friends->GetFriendTrackingType("8"), "no_friend");

  // Removed by a new reply and added again: tracked again, counted once in the player's life.
  w.friends->RemoveAllFacebookFriends();
  EXPECT_FALSE(w.friends->HasFriends());
  w.friends->AddFacebookFriend(Player("7", "Ada"));
  EXPECT_EQ(w.achievements->AddFriend, 1);
  EXPECT_EQ(w.tracker->Events.size(), 2u);
  // The recorded id outlives RemoveAllFacebookFriends and is not entered twice. It belongs to the
  // saved model, unlike the emptied friend list.
  EXPECT_EQ(w.friends->Model().RecordedFriendIds(), Ids{"7"});
}

TEST(FriendsManagerFriends, AddingByIdAsksTheBackEndOnlyForANewOne) {
  FriendsWorld w;
  w.friends->BlockUserId("66", FriendsTrackingSource::FRIENDS_LIST, "");
  w.friends->AddCustomFriendId("55", nullptr);
  // Drops the events of the two setup calls, so that Tracked() below holds only what adding 77
  // sends.
  w.tracker->Events.clear();
  int called = 0;
  for (const char* refused : {"42", "66", "55"}) {
    SCOPED_TRACE(refused);
    // Taken anew in each round, because adding 55 above may have made a request of its own.
    const size_t requests = w.http->Requests().size();
    w.friends->AddCustomFriendId(refused, [&] { ++called; });
    EXPECT_EQ(w.http->Requests().size(), requests) << "own id, blocked or already a custom friend";
  }
  // A refused id does not run the callback, whereas a failed fetch does, so a caller cannot wait
  // for it in every case.
  EXPECT_EQ(called, 0);

  // The entry for 78 is a text instead of an object; the fetch of 77 completes with it in the
  // reply.
  w.http->On("https://backend.test/query/social.data.internal", 200,
             R"({"77": {"name": "Bo", "level": 9}, "78": "not a player"})");
  w.friends->AddCustomFriendId("77", [&] { ++called; });
  EXPECT_EQ(called, 1);
  const auto& request = *w.http->Requests().back();
  EXPECT_EQ(request.Method(), Lanternfold::Network::HttpRequest::MethodType::GET);
  // Only the new id is asked for, though 55 is a custom friend too. The request at game load joins
  // all the ids with commas instead.
  EXPECT_EQ(request.QueryParams()->GetValue("internal_ids")->ToString(), "77");
  ASSERT_TRUE(w.friends->GetFriend("77"));
  EXPECT_EQ(w.friends->GetFriend("77")->Name, "Bo");
  EXPECT_TRUE(w.friends->IsCustomFriend("77"));
  EXPECT_EQ(
      w.Tracked(),
      Ids{R"(friends.addfriend {"friends":{"friend_id":"77","friend_type":"custom","source":"invite"}})"});

  // A failed fetch keeps the id saved, and calls back all the same.
  w.http->On("https://backend.test/query/social.data.internal", 500, "{}");
  w.friends->AddCustomFriendId("88", [&] { ++called; });
  EXPECT_EQ(called, 2);
  EXPECT_FALSE(w.friends->GetFriend("88"));
  // The ids stand in the order they were added, without the refused 42 and 66.
  EXPECT_EQ(w.friends->Model().CustomFriendIds(), (Ids{"55", "77", "88"}));

  // The end of a duel: the player's own data or a blocked one changes nothing.
  const size_t before = w.friends->Friends().size();
  w.friends->AddNewCustomFriend(Player("42", "Me"));
  w.friends->AddNewCustomFriend(Player("66", "Blocked"));
  EXPECT_EQ(w.friends->Friends().size(), before);
  EXPECT_FALSE(w.friends->IsCustomFriend("42"));
}

TEST(FriendsManagerBlocks, ABlockMadeOfflineReachesTheBackEndAtTheNextConnection) {
  FriendsWorld w;
  w.friends->AddNewCustomFriend(Player("7", "Ada"));
  w.friends->AddNewCustomFriend(Player("9", "Bo"));
  w.friends->BlockUserId("7", FriendsTrackingSource::FRIENDS_LIST, "");
  EXPECT_TRUE(w.fake->Calls.empty());
  EXPECT_GT(w.fake->ConnectCalls, 0) << "asked to connect";
  EXPECT_FALSE(w.friends->GetFriend("7"));
  EXPECT_TRUE(w.friends->IsCustomFriend("7")) << "still saved as a custom friend";
  EXPECT_EQ(w.tracker->Events.back().Name, "friends.blockuser");

  w.fake->SetJoined(true);
  // Joining asks for the list only. The block of 7 waits for the reply, which tells whether the
  // back end already has it.
  EXPECT_EQ(w.Procedures(), Ids{"pvp.blocked_users {}"});
  // Of the three entries only the first gives an id: "x" is no number and 5 is no object.
  w.AnswerLast(FriendsManager::BlockedUsersProcedure,
               R"({"result": {"blocked_users": [{"user_id": 9}, {"user_id": "x"}, 5]}})");
  EXPECT_EQ(w.friends->BlockedUserIds(), (Ids{"7", "9"})) << "the back end's block taken here";
  EXPECT_FALSE(w.friends->GetFriend("9"));
  // Here 7 was blocked and the reply lists 9: 9 is added here and not sent back, 7 is missing
  // there and is sent, as a number.
  EXPECT_EQ(w.Procedures(), (Ids{"pvp.blocked_users {}", R"(pvp.block_user {"blocked_user_id":7})"}));

  // A failed reconciliation changes nothing.
  w.fake->SetJoined(false);
  w.fake->SetJoined(true);
  // The second join asked for the list again, and that is the last call recorded.
  w.fake->Answer(w.fake->Calls.size() - 1, Lanternfold::Base::Error(500, "down"));
  EXPECT_EQ(w.friends->BlockedUserIds(), (Ids{"7", "9"}));
}

TEST(FriendsManagerBlocks, AnUnblockMadeOfflineIsSentFirstAndSurvivesTheReconciliation) {
  FriendsWorld w;
  w.friends->Read(*Json(R"({"friends": {"custom_friends": ["5"], "blocked_users": ["5", "6"]}})")->AsDic());
  w.friends->UnBlockUserId("5");
  EXPECT_TRUE(w.fake->Calls.empty());
  EXPECT_EQ(w.friends->PendingUnblocks(), Ids{"5"});
  // 5 was saved both as a custom friend and as blocked, so lifting the block makes the manager
  // fetch its player data.
  EXPECT_EQ(w.http->Requests().size(), 1u) << "the custom friend comes back";

  w.fake->SetJoined(true);
  // The unblock must go before the list is asked for; otherwise the list would still be expected
  // to hold 5.
  EXPECT_EQ(w.Procedures(), (Ids{R"(pvp.unblock_user {"unblocked_user_id":5})", "pvp.blocked_users {}"}));
  // The reply may still list the user: the unblock holds.
  w.AnswerLast(FriendsManager::BlockedUsersProcedure,
               R"({"result": {"blocked_users": [{"user_id": "5"}, {"user_id": "6"}]}})");
  // 5 is listed but its unblock was pending, so it is not taken back; 6 is on both sides and needs
  // no call.
  EXPECT_EQ(w.friends->BlockedUserIds(), Ids{"6"});
  EXPECT_TRUE(w.friends->PendingUnblocks().empty());
  EXPECT_EQ(w.fake->Calls.size(), 2u) << "nothing blocked again";
}

TEST(FriendsManagerBlocks, AnIdThatIsNoNumberIsRefusedWithALogLine) {
  FriendsWorld w;
  w.fake->SetJoined(true);
  // Joining has already recorded a call, so the count is compared with this one and not with zero.
  const size_t calls = w.fake->Calls.size();
  w.friends->BlockUserId("x1", FriendsTrackingSource::END_LEVEL, "m1");
  EXPECT_EQ(w.fake->Calls.size(), calls) << "0 would be sent";
  EXPECT_FALSE(w.friends->IsUserBlocked("x1"));
  EXPECT_EQ(w.logs.log->Errors, Ids{"Friends: not a user id, nothing sent: x1"});

  // Blocking needs no friendship: 12 is tracked as "no_friend", with the match id in a section of
  // its own.
  w.friends->BlockUserId("12", FriendsTrackingSource::END_LEVEL, "m1");
  EXPECT_EQ(Text(w.tracker->Events.back().Data),
            R"({"friends":{"friend_id":"12","friend_type":"no_friend","source":"end_level"},)"
            R"("multiplayer":{"match_id":"m1"}})");
}

TEST(FriendsManagerStatus, TheReplyGivesEachFriendItsFlag) {
  FriendsWorld w;
  int ready = 0;
  w.friends->RequestFriendsStatus([&] { ++ready; });
  EXPECT_EQ(ready, 1) << "no friends: at once";
  w.friends->AddNewCustomFriend(Player("12", "A"));
  w.friends->AddFacebookFriend(Player("13", "B"));
  w.friends->RequestFriendsStatus([&] { ++ready; });
  EXPECT_EQ(ready, 2) << "offline: at once, asked to connect";
  EXPECT_GT(w.fake->ConnectCalls, 0);

  w.fake->SetJoined(true);
  w.friends->RequestFriendsStatus([&] { ++ready; });
  // Once joined, the callback waits for the reply, unlike the two calls above that ran it before
  // returning.
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(Text(w.CallsOf(FriendsManager::StatusProcedure).back()->KwArgs), R"({"friends":[12,13]})");
  w.AnswerLast(FriendsManager::StatusProcedure, R"({"result": {"status": {"12": true, "13": false}}})");
  EXPECT_EQ(ready, 3);
  EXPECT_TRUE(w.friends->IsFriendOnline("12"));
  EXPECT_FALSE(w.friends->IsFriendOnline("13"));
  // An id the reply does not mention counts as offline.
  EXPECT_FALSE(w.friends->IsFriendOnline("14"));
}

TEST(FriendsManagerScores, OnlyFriendsAreCountedAndAScoreAskedForIsKept) {
  FriendsWorld w;
  // A win against somebody who is not a friend is dropped, not held for later: after the add and
  // one more win the total is 1, not 2.
  w.friends->AddWin("7");
  EXPECT_EQ(w.friends->Model().FriendsMatchHistory.count("7"), 0u);
  w.friends->AddNewCustomFriend(Player("7", "Ada"));
  w.friends->AddWin("7");
  w.friends->AddLoss("7");
  w.friends->AddLoss("7");
  EXPECT_EQ(w.friends->GetMatchHistory("7").Wins, 1);
  EXPECT_EQ(w.friends->GetMatchHistory("7").Losses, 2);
  EXPECT_EQ(w.friends->GetMatchHistory("8").Wins, 0);
  auto save = MakeAttr<AttrDic>();
  w.friends->Write(*save);
  // Asking for the score of 8 above created its 0 and 0 entry, which is then saved although 8 is
  // no friend. The check on 7 used count() on the model, which adds nothing.
  EXPECT_EQ(Text(save->Get("friends")->AsDic()->Get("match_history")), R"({"7":["1","2"],"8":["0","0"]})");
}

TEST(FriendsManagerSave, InvitedPlayersAreImportedOnceAndOldSectionsKeepTheirKeys) {
  FriendsWorld w;
  w.invites->History = InviteHistoryModelParser::Deserialize(
      Json(R"({"invited_players": [{"player_id": "300"}, {"player_id": "301"}, 7], "referrer_id": "302"})"));
  w.friends->Read(
      *Json(R"({"friends": {"custom_friends": ["301"], "blocked_users": ["5"], "later": {"k": 1}}})")
           ->AsDic());
  w.friends->OnGameLoaded();
  // The saved 301 keeps its place and is not repeated, then come the new invited player 300 and
  // the referrer 302; the entry 7 is no object and is skipped.
  EXPECT_EQ(w.friends->Model().CustomFriendIds(), (Ids{"301", "300", "302"}));
  ASSERT_EQ(w.http->Requests().size(), 1u);
  EXPECT_EQ(w.http->Requests()[0]->QueryParams()->GetValue("internal_ids")->ToString(), "301,300,302");

  auto save = MakeAttr<AttrDic>();
  w.friends->Write(*save);
  // The key "later" is unknown to the model and is written back after the known ones. Importing
  // ids alone records nobody, so recorded_friends stays empty.
  EXPECT_EQ(Text(save->Get("friends")),
            R"({"custom_friends":["301","300","302"],"blocked_users":["5"],"match_history":{},)"
            R"("imported_invited":true,"recorded_friends":[],"later":{"k":1}})");
  // Once per player: the next load with more invites adds none.
  w.invites->History =
      InviteHistoryModelParser::Deserialize(Json(R"({"invited_players": [{"player_id": "400"}]})"));
  // Reads back the save just written, so the imported flag has to survive the trip for 400 to be
  // left out.
  w.friends->Read(*save);
  w.friends->OnGameLoaded();
  EXPECT_EQ(w.friends->Model().CustomFriendIds(), (Ids{"301", "300", "302"}));
}

}  // namespace
