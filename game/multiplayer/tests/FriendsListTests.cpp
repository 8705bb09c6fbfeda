// The duel friends and the block list: the friends' block list and online statuses over the fake
// connection, the friends screen from its shipped template (rows, search, delete dialog, inbox
// refresh), and the block list against the local back end on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <span>

#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/SocialDataRoute.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/multiplayer/ui/BlockListViewController.hpp"
#include "game/multiplayer/ui/MultiplayerFriendsController.hpp"
#include "game/shell/ui/ConfirmationAvatarPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/SocialDataUsersRequest.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Engyn::Ref;
using Lanternfold::Connection::FakeConnectionManager;
using Lanternfold::Connectivity::FakeSessionWatcher;
using Lanternfold::Connectivity::SessionMode;
using Lanternfold::Network::Testing::BackendReply;
using Lanternfold::Network::Testing::LocalBackend;

// A friends manager whose listed players count as friends of the social login.
class SocialFriends final : public FriendsManager {
 public:
  // Membership in Social decides the answer, so a test turns a friend into a social one by
  // inserting the id. The friend itself still has to be added to the manager separately.
  bool IsFacebookFriend(const std::string& id) const override { return Social.count(id) > 0; }
  std::set<std::string> Social;
};

// Only the id and the name are set; level, avatar, picture and points keep the defaults of
// SocialData.
std::shared_ptr<SocialData> Player(const std::string& id, const std::string& name) {
  auto data = std::make_shared<SocialData>();
  data->ID = id;
  data->Name = name;
  return data;
}

// Holds the friends manager with a fake connection under it. The members initialise in the order
// written, so fake and session must stay above connection, whose initialiser reads both. The
// session starts online, but the fake is not joined until a test calls SetJoined(true); until then
// a block or a status request sends nothing.
struct FriendsWorld {
  std::shared_ptr<FakeConnectionManager> fake = std::make_shared<FakeConnectionManager>();
  std::shared_ptr<FakeSessionWatcher> session = std::make_shared<FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<GameConnectionManager> connection = std::make_shared<GameConnectionManager>(fake, session);
  std::shared_ptr<SocialFriends> friends = std::make_shared<SocialFriends>();
  ModelTest::ScopedLogCapture logs;

  FriendsWorld() { friends->SetConnection(connection); }
  // Collects the recorded calls of one procedure in the order they were made. The pointers lead
  // into the fake's own list and are not copies, so read them before anything can send another
  // call.
  std::vector<const FakeConnectionManager::RecordedCall*> CallsOf(const std::string& procedure) const {
    std::vector<const FakeConnectionManager::RecordedCall*> calls;
    for (const auto& call : fake->Calls)
      if (call.Procedure == procedure) calls.push_back(&call);
    return calls;
  }
  // Answers the last call of `procedure` with these keyword results (none: a failed call).
  void AnswerLast(const std::string& procedure, const std::string& kwargs) {
    // Counts down with an unsigned index: the test compares first and decrements after, so three
    // calls are visited as 2, 1, 0, and an empty list skips the body and falls through to the
    // failure below. Going backwards picks the newest call when the same procedure was sent more
    // than once.
    for (size_t i = fake->Calls.size(); i-- > 0;)
      if (fake->Calls[i].Procedure == procedure) {
        // The index found is the handle by which the fake knows the call. An empty text stands for
        // an error with no result; other text is parsed and passed as the keyword results with no
        // error.
        if (kwargs.empty())
          fake->Answer(i, Lanternfold::Base::Error(500, "down"));
        else
          fake->Answer(i, std::nullopt, nullptr, DuelTest::Json(kwargs));
        return;
      }
    // A non-fatal failure: the test goes on, and the checks that needed the answer will fail after
    // it.
    ADD_FAILURE() << "no call of " << procedure;
  }
  // Comparing the JSON text checks the type of a value as well as the value: 9 and "9" differ
  // here, which the id checks below depend on.
  static std::string Serialized(const AttrPtr<Attr>& node) {
    return JsonAttrSerializer().SerializeString(node);
  }
};

// One list is followed through a load, an offline block, joined blocks and unblocks, and a save.
// Later expectations build on the earlier steps, so the change count and the list contents are
// cumulative, and moving a step changes the numbers after it.
TEST(FriendsManagerBlocks, TheBlockListIsKeptOnceEachSavedAndSentWhenConnected) {
  FriendsWorld w;
  w.friends->Read(
      *DuelTest::Json(R"({"friends": {"custom_friends": ["1"], "blocked_users": ["5", "5", 6]}})"));
  // Of "5", "5" and 6 the second "5" is dropped with one logged error, and the rest keep their
  // order as texts.
  EXPECT_EQ(w.friends->BlockedUserIds(), (std::vector<std::string>{"5", "6"}))
      << "a number reads as its text";
  ASSERT_EQ(w.logs.log->Errors.size(), 1u);
  EXPECT_EQ(w.logs.log->Errors[0], "Error: Duplicated blocked user id: 5");

  int changes = 0;
  auto subscription = w.friends->OnFriendListChanged.Subscribe([&] { ++changes; });
  // The second add is refused without raising the change, since "5" was already blocked by the
  // load. Two adds therefore leave the count at 1.
  w.friends->AddNewCustomFriend(Player("7", "Ada"));
  w.friends->AddNewCustomFriend(Player("5", "Blocked"));
  EXPECT_FALSE(w.friends->GetFriend("5")) << "a blocked player is no friend";
  EXPECT_EQ(changes, 1);

  // Offline: blocked here, the friend dropped, the connection asked; nothing sent.
  w.friends->BlockUserId("7", "friends_list", "");
  // GetFriend stops finding the player as soon as the block is made, without waiting for a
  // connection.
  EXPECT_FALSE(w.friends->GetFriend("7"));
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(w.fake->Calls.empty());
  EXPECT_GT(w.fake->ConnectCalls, 0);

  // Joining does not replay the block of "7" made offline as a block call: the count below finds a
  // single one, for "9".
  w.fake->SetJoined(true);
  w.friends->BlockUserId("9", "end_level", "r1");
  w.friends->BlockUserId("9", "end_level", "r1");
  auto blocks = w.CallsOf(FriendsManager::BlockProcedure);
  ASSERT_EQ(blocks.size(), 1u) << "a second block of a blocked player does nothing";
  // Ids are texts in the model but numbers on the wire: "9" is sent as 9. The unblock call does
  // the same with 5.
  EXPECT_EQ(FriendsWorld::Serialized(blocks[0]->KwArgs), R"({"blocked_user_id":9})");
  EXPECT_EQ(changes, 3) << "a block raises the change even for a stranger";

  // The list is now 5, 6, 7, 9. Removing "5" leaves 6, 7, 9, the order the save shows below; "12"
  // is not in it, so no call is made for it.
  w.friends->UnBlockUserId("5");
  w.friends->UnBlockUserId("12");
  auto unblocks = w.CallsOf(FriendsManager::UnblockProcedure);
  ASSERT_EQ(unblocks.size(), 1u) << "a player not blocked is not unblocked";
  EXPECT_EQ(FriendsWorld::Serialized(unblocks[0]->KwArgs), R"({"unblocked_user_id":5})");

  // The save holds the model: the friend added and blocked stays a custom friend.
  auto save = MakeAttr<AttrDic>();
  w.friends->Write(*save);
  // Blocking hides "7" from GetFriend but takes it out of neither custom_friends nor
  // recorded_friends. The id 6, loaded as a number, is written back as a text.
  EXPECT_EQ(FriendsWorld::Serialized(save->Get("friends")),
            R"({"custom_friends":["1","7"],"blocked_users":["6","7","9"],"match_history":{},)"
            R"("imported_invited":false,"recorded_friends":["7"]})");
  // A second manager with no connection set reads the save, which shows that loading needs no
  // connection and that the order survives the round trip.
  FriendsManager reread;
  reread.Read(*save);
  EXPECT_EQ(reread.BlockedUserIds(), (std::vector<std::string>{"6", "7", "9"}));

  // A save without the section gets an empty one.
  FriendsManager fresh;
  fresh.Read(*DuelTest::Json("{}"));
  auto empty = MakeAttr<AttrDic>();
  fresh.Write(*empty);
  EXPECT_EQ(FriendsWorld::Serialized(empty->Get("friends")),
            R"({"custom_friends":[],"blocked_users":[],"match_history":{},"imported_invited":false,)"
            R"("recorded_friends":[]})");
}

// The callback must run exactly once whatever happens, because a caller that waits for it would
// otherwise wait forever. It runs inside the request when no call can be made, and with the answer
// or the failure when one was.
TEST(FriendsManagerStatus, TheOnlineStatusesComeFromTheAnswerOrAllReadOffline) {
  struct Case {
    const char* name;
    bool friends;
    bool joined;
    // Null is for cases that make no call and is never read there. A case with calls set must give
    // a real text, because AnswerLast builds a std::string from it and a null pointer is not
    // allowed for that.
    const char* answer;  // "" a failed call
    bool adaOnline;
    bool calls;
  };
  const std::vector<Case> cases = {
      {"no friends: ready at once", false, true, nullptr, false, false},
      {"not connected: ready at once", true, false, nullptr, false, false},
      {"answered", true, true, R"({"result": {"status": {"7": true, "9": false}}})", true, true},
      {"failed call", true, true, "", false, true},
      {"malformed status", true, true, R"({"result": {"status": [7]}})", false, true},
      {"no result", true, true, R"({"other": 1})", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FriendsWorld w;
    // "x1" is a friend like the others but has no numeric id. It is here to show that one such id
    // is left out of the request and does not spoil it for 7 and 9.
    if (c.friends) {
      w.friends->AddNewCustomFriend(Player("7", "Ada"));
      w.friends->AddNewCustomFriend(Player("9", "Bo"));
      w.friends->AddNewCustomFriend(Player("x1", "Not an id"));
    }
    if (c.joined) w.fake->SetJoined(true);
    // Marks Ada online beforehand, so that the check after the request proves a reset. Without it,
    // her default status would pass the check by itself.
    w.friends->SetFriendOnline("7", true);
    int ready = 0;
    w.friends->RequestFriendsStatus([&] { ++ready; });
    EXPECT_FALSE(w.friends->IsFriendOnline("7")) << "the statuses are cleared first";
    const auto calls = w.CallsOf(FriendsManager::StatusProcedure);
    ASSERT_EQ(calls.size(), c.calls ? 1u : 0u);
    if (c.calls) {
      // With a call pending the callback must not have run yet; running early would show friends
      // as offline before their status is known.
      EXPECT_EQ(ready, 0);
      EXPECT_EQ(FriendsWorld::Serialized(calls[0]->KwArgs), R"({"friends":[7,9]})")
          << "ids that do not parse stay out";
      w.AnswerLast(FriendsManager::StatusProcedure, c.answer);
    }
    // A failed call, a list where an object belongs and a missing result all end the wait as a
    // good answer does. They differ in that Ada then stays offline from the reset above.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(w.friends->IsFriendOnline("7"), c.adaOnline);
    EXPECT_FALSE(w.friends->IsFriendOnline("9"));
    // A request that finds friends but no joined connection also asks for one, so that a later
    // request can succeed.
    if (c.friends && !c.joined) {
      EXPECT_GT(w.fake->ConnectCalls, 0);
    }
  }
}

// The manager keeps one status callback, not one for each request. A caller whose request is
// followed by another before the answer comes is therefore never called back.
TEST(FriendsManagerStatus, ANewRequestReplacesTheCallbackOfOneStillWaiting) {
  FriendsWorld w;
  w.friends->AddNewCustomFriend(Player("7", "Ada"));
  w.fake->SetJoined(true);
  int first = 0, second = 0;
  w.friends->RequestFriendsStatus([&] { ++first; });
  w.friends->RequestFriendsStatus([&] { ++second; });
  // The connection's block-list request comes first.
  ASSERT_EQ(w.fake->Calls.size(), 3u);
  ASSERT_EQ(w.fake->Calls[1].Procedure, FriendsManager::StatusProcedure);
  // The older request is answered first, yet it runs the newer callback, because the stored one
  // was replaced by then. The answer to index 2 runs the same callback again, which gives 0 and 2.
  w.fake->Answer(1, std::nullopt, nullptr, DuelTest::Json(R"({"result": {"status": {"7": true}}})"));
  w.fake->Answer(2, std::nullopt, nullptr, DuelTest::Json(R"({"result": {"status": {"7": true}}})"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2) << "each answer runs the callback stored when it comes";
}

// A null result and an empty list mean different things: null says the text could not be read as
// an object of players, while entries of the wrong kind inside a good object are just left out.
TEST(SocialDataAnswer, ThePlayersAreKeyedByTheAnswersIdsAndWrongEntriesAreSkipped) {
  ModelTest::ScopedLogCapture logs;
  // Views the bytes of the text without copying them. The parameter lives until the call returns,
  // so the span is valid for as long as ReadAnswer runs.
  auto read = [](const std::string& text) {
    return SocialDataUsersRequest::ReadAnswer(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  };
  // Four entries give two players. "7" holds a text and "8" a list, so both are skipped; "10" is
  // an empty object and still counts as a player. The level comes as the text "12" and reads as
  // the number 12.
  auto players = read(
      R"({"9": {"name": "Zed", "id": "other", "level": "12", "avatar": "a1", "pic_url": "https://p/z.png",
                          "multiplayer_points": 40}, "7": "nobody", "8": [1], "10": {}})");
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[0]->ID, "9") << "the key wins over the entry's own id";
  EXPECT_EQ((*players)[0]->Name, "Zed");
  EXPECT_EQ((*players)[0]->Level, 12);
  EXPECT_EQ((*players)[0]->AvatarId, "a1");
  EXPECT_EQ((*players)[0]->PictureUrl, "https://p/z.png");
  EXPECT_EQ((*players)[0]->MultiplayerPoints, 40);
  EXPECT_EQ((*players)[1]->ID, "10");
  EXPECT_EQ(logs.log->Errors.size(), 1u) << "one line for the entries skipped";
  logs.log->Errors.clear();
  // Bad text as a whole is reported by the null result and not by the log, unlike the skipped
  // entries above. The last text breaks off in the middle of an object and must not yield the part
  // already read.
  for (const char* bad : {"", "not json", "[1, 2]", "\"text\"", "{\"7\": "}) EXPECT_FALSE(read(bad)) << bad;
  EXPECT_TRUE(logs.log->Errors.empty());
  // No ids give an empty text rather than a missing one, which the block list depends on when its
  // last player is unblocked.
  EXPECT_EQ(SocialDataUsersRequest::JoinIds({"7", "9"}), "7,9");
  EXPECT_EQ(SocialDataUsersRequest::JoinIds({}), "");
}

TEST(FriendsRows, TheGroupsAreOnlineFirstByNameEachUnderItsTitleOnlyWhenItHasFriends) {
  // The name serves as the id too, since the grouping looks at the name and the status.
  auto row = [](const std::string& name, bool online) {
    MultiplayerFriendCellData r;
    r.UserData = Player(name, name);
    r.IsOnline = online;
    return r;
  };
  // Writes a title row in brackets and a friend row by name, so that one string checks the order
  // and the place of the titles together. IsTitleEmpty tells the two kinds of row apart.
  auto text = [](const std::vector<MultiplayerFriendCellData>& rows) {
    std::string out;
    for (const auto& r : rows)
      out += (out.empty() ? "" : " ") + (r.IsTitleEmpty ? r.UserData->Name : "[" + r.Title + "]");
    return out;
  };
  // The third case is the full path: the rows arrive mixed, are split by status, sorted by name
  // inside each group, and get one title above each group. An empty input gives no titles at all.
  struct Case {
    std::vector<MultiplayerFriendCellData> rows;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {{row("bo", true), row("Ada", true)}, "[friends_online] Ada bo"},
      {{row("Cy", false), row("Al", false)}, "[friends_offline] Al Cy"},
      {{row("Cy", false), row("Zed", true), row("Al", false), row("Bea", true)},
       "[friends_online] Bea Zed [friends_offline] Al Cy"},
      {{}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text(MultiplayerFriendsListController::AddCategories(c.rows)), c.shown);
}

// The screens on a real stack from their shipped templates.
struct FriendsScreens : ScreenTest::ScreenFixture, FriendsWorld {
  // The 30 seconds are the inbox interval that the refresh test counts against; changing the value
  // moves all of its waits.
  DuelTest::DuelWorld world{R"({"globals": [{"key": "pvp_active", "value": true},
      {"key": "friends_refresh_interval_seconds", "value": 30}]})"};
  std::shared_ptr<Lanternfold::Login::FakeUserService> users =
      std::make_shared<Lanternfold::Login::FakeUserService>(4242);
  int refreshes = 0;
  // Counts the refreshes instead of fetching anything. The callback holds a pointer to the
  // fixture, so the inbox must not run after the fixture is gone.
  std::shared_ptr<InboxManager> inbox = std::make_shared<InboxManager>([this] { ++refreshes; });
  // Made in the constructor body and bound through a method, so the binding reads this member when
  // it is asked for and not when the lambda is stored.
  std::shared_ptr<FriendlyMatchManager> friendly;
  // A hook for a derived fixture. It has to be filled before Start, because the bindings read it
  // when they are set up.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;

  FriendsScreens() {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // Shares ownership with the stack's owner while pointing at the controller itself, so
            // no second owner tries to delete the controller.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      c.Bind<FriendsManager>().ToInstance(std::static_pointer_cast<FriendsManager>(friends));
      c.Bind<InboxManager>().ToInstance(inbox);
      c.Bind<FriendlyMatchManager>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return friendly; });
      if (moreBindings) moreBindings(c);
    };
    // Takes the same connection and friends manager as the rest of the fixture, so a challenge
    // sent from a friend row shows up among the calls of the fake.
    friendly = std::make_shared<FriendlyMatchManager>(
        FriendlyMatchManager::Services{{connection, world.player, world.game, users}, nullptr, friends});
  }
  void Start() {
    // Kept out of the constructor so that a derived fixture can set moreBindings first. Each test
    // that uses FriendsScreens directly must call it before pushing a screen.
    StartRoot();
    world.player->Sections.Register(world.duels);
  }
  template <class T>
  Ref<T> Push(const char* name) {
    // Returns the pushed view itself, whatever may lie on top of it afterwards. Settling and two
    // more frames let the rows be laid out before a test looks at them.
    auto view = UIStackControllerExtension::InstantiateAndPushView(*stack, Engyn::Resources::Load<T>(name));
    Settle();
    host.StepFrames(2);
    return view;
  }
  Ref<MultiplayerFriendsController> PushFriends() {
    return Push<MultiplayerFriendsController>(MultiplayerFriendsController::TemplateName);
  }
  template <class T>
  Ref<T> Top() {
    // Null when the stack is empty or when the top is another kind of screen, so an assertion on
    // the result also checks which screen is shown.
    auto top = stack->Top();
    return top ? Engyn::RefCast<T>(top->Controller) : Ref<T>();
  }
  // Turns seconds into frames of 1/60 second. Adding 0.5 before the cut to int rounds to the
  // nearest frame, so 29 seconds are 1740 frames even if the product comes out slightly low.
  void Seconds(double s) { host.StepFrames(static_cast<int>(s * 60 + 0.5), 1.0 / 60); }
  // Reads the rows of the list's data, not the holders on screen, so rows scrolled out of view
  // would count too.
  static std::string Shown(const MultiplayerFriendsListController& list) {
    std::string out;
    for (const auto& r : list.Rows())
      out += (out.empty() ? "" : " ") + (r.IsTitleEmpty ? r.UserData->Name : "[" + r.Title + "]");
    return out;
  }
};

TEST_F(FriendsScreens, TheListShowsTheFriendsByStatusAndTheSearchKeepsTheTitles) {
  Start();
  fake->SetJoined(true);
  friends->AddNewCustomFriend(Player("7", "Ana"));
  friends->AddNewCustomFriend(Player("8", "Dan"));
  friends->AddNewCustomFriend(Player("9", "Bob"));
  // Two wins and one loss against Dan give the 2 and the 1 read from his row below.
  friends->AddWin("8");
  friends->AddWin("8");
  friends->AddLoss("8");
  auto screen = PushFriends();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->List());
  EXPECT_TRUE(screen->Loading()->ActiveSelf()) << "loading until the statuses come";
  // Bob is missing from the answer and lands in the offline group, just as Dan does with an
  // explicit false.
  AnswerLast(FriendsManager::StatusProcedure, R"({"result": {"status": {"7": true, "8": false}}})");
  host.StepFrames(3);
  EXPECT_FALSE(screen->Loading()->ActiveSelf());
  EXPECT_TRUE(screen->FriendsList()->ActiveInHierarchy());
  EXPECT_FALSE(screen->ConnectInvitation()->ActiveSelf());
  EXPECT_EQ(Shown(*screen->List()), "[friends_online] Ana [friends_offline] Bob Dan");

  // Dan's row shows the duels against him, from the friend row template.
  const MultiplayerFriendsViewsHolder* dan = screen->List()->HolderOfItem(4);
  ASSERT_TRUE(dan && dan->View());
  EXPECT_FALSE(dan->IsTitle());
  EXPECT_EQ(dan->View()->WinsLabel()->Text(), "2");
  EXPECT_EQ(dan->View()->LosesLabel()->Text(), "1");
  const MultiplayerFriendsViewsHolder* title = screen->List()->HolderOfItem(2);
  ASSERT_TRUE(title);
  EXPECT_TRUE(title->IsTitle()) << "a title from the title template";

  // "an" is found in "Dan" but not in "Ana", which starts with a capital. The online title stays
  // although no friend is left under it.
  screen->OnSearch("an");
  EXPECT_EQ(Shown(*screen->List()), "[friends_online] [friends_offline] Dan")
      << "case-sensitive: Ana is not kept";
  screen->OnSearch("");
  EXPECT_EQ(Shown(*screen->List()), "[friends_online] Ana [friends_offline] Bob Dan");

  // A row's duel button challenges that friend from the friends list.
  dan = screen->List()->HolderOfItem(4);
  ASSERT_TRUE(dan && dan->View());
  dan->View()->OnClickPlay();
  const auto sends = CallsOf(OnlineFriendlyMatchConnectionManager::kSendProcedure);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0]->KwArgs->GetValue("opponent_id")->ToString(), "8");
}

TEST_F(FriendsScreens, WithoutFriendsTheScreenInvitesAndAFriendAddedShowsAtOnce) {
  Start();
  auto screen = PushFriends();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->ConnectInvitation()->ActiveSelf());
  EXPECT_FALSE(screen->NoFriends()->ActiveSelf());
  EXPECT_FALSE(screen->FriendsList()->ActiveSelf());
  // The screen is already open. The add raises the list change, the screen asks for the statuses,
  // and with no connection the answer comes at once with Ana offline.
  friends->AddNewCustomFriend(Player("7", "Ana"));
  host.StepFrames(2);
  EXPECT_TRUE(screen->FriendsList()->ActiveSelf()) << "offline: the status answers at once";
  EXPECT_EQ(Shown(*screen->List()), "[friends_offline] Ana");
}

// The meaning of Confirm depends on the dialog: with one button it blocks, with two it removes,
// and blocking moves to ConfirmSecondAction. A change to either layout has to keep the two in
// step.
TEST_F(FriendsScreens, TheDeleteDialogRemovesOrBlocksAndASocialFriendCanOnlyBeBlocked) {
  Start();
  friends->AddNewCustomFriend(Player("7", "Ana"));
  friends->AddNewCustomFriend(Player("8", "Dan"));
  // Only Dan becomes a social friend, so both dialogs can be compared on one screen.
  friends->Social.insert("8");
  auto screen = PushFriends();
  ASSERT_TRUE(screen);
  host.StepFrames(2);

  // The dialog is pushed on the stack, so it must settle before Top can find it. The friend is
  // dereferenced, so it must still exist at this point.
  screen->OnDeleteFriend(*friends->GetFriend("8"));
  Settle();
  auto dialog = Top<ConfirmationAvatarPopupController>();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->OneButtonContainer()->ActiveSelf()) << "a social friend: one button";
  EXPECT_FALSE(dialog->TwoButtonContainer()->ActiveSelf());
  EXPECT_EQ(dialog->NameLabel()->Text(), "Dan");
  dialog->Confirm();
  Settle();
  EXPECT_EQ(friends->BlockedUserIds(), std::vector<std::string>{"8"});
  EXPECT_EQ(Shown(*screen->List()), "[friends_offline] Ana") << "the row goes at once";

  // With Dan blocked, Bob brings the list back to two friends, one to remove and one to block.
  friends->AddNewCustomFriend(Player("9", "Bob"));
  host.StepFrames(2);
  screen->OnDeleteFriend(*friends->GetFriend("7"));
  Settle();
  dialog = Top<ConfirmationAvatarPopupController>();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->TwoButtonContainer()->ActiveSelf()) << "remove, or block";
  dialog->Confirm();
  Settle();
  EXPECT_FALSE(friends->GetFriend("7"));
  EXPECT_EQ(friends->BlockedUserIds(), std::vector<std::string>{"8"}) << "removed, not blocked";

  // Bob is the last one left: Ana was removed and Dan blocked. Blocking him empties the list, and
  // the screen falls back to the invitation.
  screen->OnDeleteFriend(*friends->GetFriend("9"));
  Settle();
  dialog = Top<ConfirmationAvatarPopupController>();
  ASSERT_TRUE(dialog);
  dialog->ConfirmSecondAction();
  Settle();
  EXPECT_EQ(friends->BlockedUserIds(), (std::vector<std::string>{"8", "9"}));
  EXPECT_TRUE(screen->ConnectInvitation()->ActiveSelf()) << "the last friend gone";
}

// Refreshing is tied to the screen being shown: opening it starts the interval and hiding it stops
// it, so no requests are made for an inbox nobody looks at.
TEST_F(FriendsScreens, TheInboxRefreshesEveryIntervalWhileTheScreenIsShownOnly) {
  Start();
  friends->AddNewCustomFriend(Player("7", "Ana"));
  auto screen = PushFriends();
  ASSERT_TRUE(screen);
  EXPECT_TRUE(inbox->AutoUpdating());
  // The waits keep clear of the 30 second marks: 29 is just short of the first, 31 is past it, and
  // 61 is past the second. The frames spent on opening the screen fit in that margin.
  Seconds(29);
  EXPECT_EQ(refreshes, 0);
  Seconds(2);
  EXPECT_EQ(refreshes, 1);
  Seconds(30);
  EXPECT_EQ(refreshes, 2);
  stack->Pop();
  Settle();
  EXPECT_FALSE(inbox->AutoUpdating());
  // More than three intervals pass, so a timer left running would show.
  Seconds(95);
  EXPECT_EQ(refreshes, 2) << "none once hidden";
}

// Addresses every request to the local back end as player "42" with a session.
class LoopbackEndpoint : public Engyn::Object, public Lanternfold::Login::ILoginEndpoint {
 public:
  // Keeps a reference to the back end, which must outlive the endpoint; the fixture below declares
  // the back end first for that reason.
  explicit LoopbackEndpoint(const LocalBackend& backend)
      : _backend(backend), _base(backend.BaseUrl() + "/") {}
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  // The address comes from the back end and not from _base, so SetBaseUrl changes what BaseUrl
  // reports but not where a request goes. The POST set here does not settle the social data
  // request, which the back end logs as a GET.
  void SetupHttpRequest(Lanternfold::Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(_backend.Url("42", "dev", uri));
    req.SetMethod(Lanternfold::Network::HttpRequest::MethodType::POST);
    req.AddQueryParam("session_id", "s-42");
  }

 private:
  const LocalBackend& _backend;
  std::optional<std::string> _base;
};

struct BlockListLoopback : FriendsScreens {
  // The process id and the test name keep runs side by side from sharing one account file.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("mg-blocklist-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Stays empty until the constructor body, because the folder has to exist before the store is
  // opened in it.
  std::unique_ptr<Lanternfold::Network::Testing::AccountStore> accounts;
  std::unique_ptr<LocalBackend> backend = std::make_unique<LocalBackend>();
  // Built on references to the back end and the accounts, so it has to be released before the
  // accounts are.
  std::unique_ptr<Lanternfold::Network::Testing::SocialDataRoute> route;
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scopedTransport{transport};
  // Nothing drives the client's coroutines in the background; they move when Until or Answered
  // calls Frame.
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<Lanternfold::Network::EngynWebRequestHttpClient> client =
      std::make_shared<Lanternfold::Network::EngynWebRequestHttpClient>(runner);
  std::shared_ptr<LoopbackEndpoint> endpoint = std::make_shared<LoopbackEndpoint>(*backend);

  // The order matters: folder, store, route, player data, then the bindings, and Start last so
  // that the container sees the client and the endpoint. Players 7 and 9 exist here; 8 is left out
  // for the test of an unknown id.
  BlockListLoopback() {
    std::filesystem::create_directories(folder);
    accounts = std::make_unique<Lanternfold::Network::Testing::AccountStore>(
        folder / Lanternfold::Network::Testing::AccountStore::FileName);
    route = std::make_unique<Lanternfold::Network::Testing::SocialDataRoute>(*backend, *accounts);
    route->SetSocialData("7", R"({"name": "Zed", "level": 4})");
    route->SetSocialData("9", R"({"name": "Amy", "avatar": ""})");
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::Network::IHttpClient>().ToInstance(client);
      c.Bind<Lanternfold::Login::ILoginEndpoint>().ToInstance(endpoint);
    };
    Start();
  }
  // Takes things down from the user to the used: first the client, then the back end that answers
  // it, then the route and the store. The folder goes last, once its file is released, and with an
  // error code so that a failed removal cannot throw out of the destructor.
  ~BlockListLoopback() override {
    client->Dispose();
    backend->Stop();
    route.reset();
    accounts.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Runs coroutines, network and screen in turn on the test's own thread until the condition
  // holds. It is tested before the first pass, so a condition already true costs no frame, and
  // again after the loop, so one met on the last pass still counts. Twenty seconds bound a hang; a
  // normal run ends much sooner.
  bool Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(5));
      host.Step();
    }
    return done();
  }
  // Until the back end answered that many requests and the client handed the answers over: the
  // back end counts an answer before it is sent, so the client's current connection must end too.
  bool Answered(size_t requests) {
    // The count runs from the start of the back end and is not reset, so a test asks for 1, then
    // 2, then 3.
    const bool answered = Until([&] { return backend->Answered() >= requests && !client->Pumping(); });
    // A few more frames carry the finished answer through the waiting coroutines to the screen.
    // They run after a timeout too, which does no harm since the result was taken before.
    for (int i = 0; i < 5; ++i) {
      runner->Frame();
      host.Step();
    }
    return answered;
  }
  static std::string Names(const BlockListListController& list) {
    std::string out;
    for (const auto& r : list.Rows()) out += (out.empty() ? "" : " ") + r.UserData->Name;
    return out;
  }
  Ref<BlockListViewController> PushBlockList() {
    return Push<BlockListViewController>(BlockListViewController::TemplateName);
  }
};

TEST_F(BlockListLoopback, TheBlockedPlayersAreFetchedByIdAndShownByName) {
  // The connection is not joined, so both blocks are kept locally. The fetch still works because
  // it goes over HTTP and not through the connection.
  friends->BlockUserId("7", "friends_list", "");
  friends->BlockUserId("9", "friends_list", "");
  auto screen = PushBlockList();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(Answered(1));
  host.StepFrames(2);
  const auto log = backend->Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, SocialDataUsersRequest::Url);
  // The back end's parsed parameter shows the ids as "7,9"; the raw query is checked too, because
  // the comma must travel as %2C.
  EXPECT_EQ(log[0].queryParams.at("internal_ids"), "7,9");
  EXPECT_NE(log[0].query.find("internal_ids=7%2C9"), std::string::npos)
      << "the ids go encoded: " << log[0].query;
  EXPECT_EQ(log[0].status, 200);
  // The ids went out as 7 and 9, so the rows are ordered by name and not in the order of the
  // request.
  EXPECT_EQ(Names(*screen->List()), "Amy Zed");
  EXPECT_FALSE(screen->LoadingView()->ActiveSelf());
  const BlockListViewsHolder* first = screen->List()->HolderOfItem(0);
  ASSERT_TRUE(first && first->View());
  EXPECT_EQ(first->View()->NameLabel()->Text(), "Amy");

  // Unblocking Amy tells the back end and fetches the rest again.
  fake->SetJoined(true);
  // Presses the button as a player would. The connection was joined just before, since without it
  // the unblock would send nothing.
  first->View()->UnblockButton()->OnClick().Invoke();
  const auto unblocks = CallsOf(FriendsManager::UnblockProcedure);
  ASSERT_EQ(unblocks.size(), 1u);
  EXPECT_EQ(FriendsWorld::Serialized(unblocks[0]->KwArgs), R"({"unblocked_user_id":9})");
  ASSERT_TRUE(Answered(2));
  host.StepFrames(2);
  EXPECT_EQ(backend->Log().back().queryParams.at("internal_ids"), "7");
  EXPECT_EQ(Names(*screen->List()), "Zed");

  // The last one: an empty list is asked for, and the answer shows no row.
  screen->List()->HolderOfItem(0)->View()->UnblockButton()->OnClick().Invoke();
  ASSERT_TRUE(Answered(3));
  host.StepFrames(2);
  EXPECT_EQ(backend->Log().back().queryParams.at("internal_ids"), "");
  EXPECT_EQ(Names(*screen->List()), "");
}

// A usable object shows the players it holds and ends the loading, even if some are missing or
// malformed. A failed request or text that is not an object leaves no rows and keeps the loading
// view up.
TEST_F(BlockListLoopback, AMissingPlayerAFailureOrABadAnswerNeverBreaksTheList) {
  struct Case {
    const char* name;
    std::optional<BackendReply> reply;  // none: the route's own answer
    const char* rows;
    bool loading;
  };
  const std::vector<Case> cases = {
      {"an id the back end does not know", std::nullopt, "Zed", false},
      {"a failed answer", LocalBackend::JsonReply(500, R"({"error":{"code":500}})"), "", true},
      {"a body that is no JSON", BackendReply{200, "OK", "{\"7\": {\"name\""}, "", true},
      {"a JSON list", LocalBackend::JsonReply(200, "[1, 2]"), "", true},
      {"entries of the wrong kind", LocalBackend::JsonReply(200, R"({"7": {"name": "Zed"}, "8": 5})"), "Zed",
       false},
  };
  // 7 is known to the route and 8 is not, so the route's own answer gives Zed alone.
  friends->BlockUserId("7", "friends_list", "");
  friends->BlockUserId("8", "friends_list", "");
  // Counts across the cases because the back end's count does too: the fifth case waits for five
  // answers.
  size_t requests = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the push, since opening the screen is what sends the request.
    if (c.reply) backend->Script(SocialDataUsersRequest::Url, *c.reply);
    auto screen = PushBlockList();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Answered(++requests));
    host.StepFrames(2);
    EXPECT_EQ(Names(*screen->List()), c.rows);
    EXPECT_EQ(screen->LoadingView()->ActiveSelf(), c.loading);
    // Closing the screen makes the next case open a new one, which sends exactly one request of
    // its own and carries over no rows.
    stack->Pop();
    Settle();
  }
}

}  // namespace
