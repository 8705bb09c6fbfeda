/*
 * Drives a real InviteManager, wired to a real game, inbox, friends list and tracking manager,
 * with fakes at the edges for app events, session, marketing, server queue and event tracker. A
 * test feeds in a referrer, a link or inbox messages, raises the events by hand, and reads what
 * came out: queued commands, tracked events, friends and the player's invite history. Marketing
 * referrals and friendship links act only once the game has loaded and the session is online, so
 * the order of calls inside a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/marketing/FakeMarketingTracker.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IShareConfigProvider.hpp"
#include "game/social/InboxAddMessageCommand.hpp"
#include "game/social/InboxDeleteMessageCommand.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/social/InviteManager.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/social/InviteTrackingManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Lanternfold::AppEvents::AppSource;
using Lanternfold::Connectivity::SessionMode;
using SocialTest::Json;
using SocialTest::Text;
using Texts = std::vector<std::string>;

// The tests also spell this id out inside expected payloads and links, such as "4242" and 04242,
// so changing it means changing those too.
constexpr const char* kOwnId = "4242";

class LocalPlayer : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return kOwnId; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return 7; }
  double LevelProgress() const override { return 0; }
};

// Nothing here raises Loaded: a test does it through the returned reference, and so chooses when
// the share settings arrive.
class FakeShareConfig : public Engyn::Object, public IShareConfigProvider {
 public:
  bool UseConfigLink() const override { return false; }
  const std::string& ConfigLink() const override { return _empty; }
  const std::string& ImageUrl() const override { return _empty; }
  const std::string& AppsFlyerChannel() const override { return _empty; }
  const std::string& AppsFlyerCampaign() const override { return Campaign; }
  int32_t MultiInviteGoal() const override { return 5; }
  Engyn::Event<>& Loaded() override { return _loaded; }
  std::string Campaign = "invite";

 private:
  std::string _empty;
  Engyn::Event<> _loaded;
};

// One inbox entry as text, without a trailing comma; several are joined with "," before they go to
// Messages. Values go in unescaped.
std::string InviteEntry(const std::string& messageId, const std::string& invited) {
  return R"({"message_id": ")" + messageId +
         R"(", "creation_ts": 1, "payload": {"message_type": "INVITE", )" + R"("invited_user_id": ")" +
         invited + R"("}})";
}

std::string FriendshipEntry(const std::string& messageId, const std::string& friendId) {
  return R"({"message_id": ")" + messageId +
         R"(", "creation_ts": 1, "payload": {"message_type": "FRIENDSHIP", )" + R"("friend_user_id": ")" +
         friendId + R"("}})";
}

// Declaration order matters. The log capture comes first, so it exists before the managers are
// built and outlives them. The tracking manager's initialiser uses tracker and playerData, which
// must stand above it. receivedSub comes last and is destroyed first, while the counter its
// callback writes to still exists. That callback holds this, so a world must stay where it was
// built.
struct InviteWorld {
  ModelTest::ScopedLogCapture logs;
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>(SessionMode::Online);
  std::shared_ptr<Lanternfold::Marketing::FakeMarketingTracker> marketing =
      std::make_shared<Lanternfold::Marketing::FakeMarketingTracker>();
  std::shared_ptr<FakeShareConfig> share = std::make_shared<FakeShareConfig>();
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<LocalPlayer> playerData = std::make_shared<LocalPlayer>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<InboxManager> inbox = std::make_shared<InboxManager>();
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  std::shared_ptr<InviteTrackingManager> tracking =
      std::make_shared<InviteTrackingManager>(tracker, playerData);
  std::shared_ptr<InviteManager> invites = std::make_shared<InviteManager>();
  int received = 0;
  Engyn::Subscription receivedSub;

  // Leaves the game not yet loaded, as the app events are for the test to raise. The referrer is
  // set on the marketing fake before the manager is wired to it. The default milestones sit at 1,
  // 3 and 5 invited players.
  explicit InviteWorld(const std::string& referrer = "",
                       const std::string& milestones = R"([{"amount": 1, "reward": {"gold": 10}},
                           {"amount": 3, "reward": {"gold": 30}}, {"amount": 5, "reward": {"gold": 50}}])") {
    if (!referrer.empty()) marketing->Conversion.Referrer = referrer;
    SocialTest::SetGlobals(*game, R"("invite_friends_milestones": )" + milestones);
    game->Parse(Json("{}"));
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>();
    d.Resources = std::make_shared<ResourcePool>();
    d.PlayerLinks = std::make_shared<PlayerLinks>();
    d.InviteHistory = std::make_shared<InviteHistoryModel>();
    game->Player()->Init(std::move(d));
    // The command queue is handed to the inbox and not to the invite manager, so the messages and
    // deletions the tests look for pass through the inbox.
    Lanternfold::Dependency::ObjectPtr forInbox[] = {queue, game, game->Player(), playerData};
    Lanternfold::Dependency::ServiceDependency::Populate(*inbox, forInbox);
    FriendsManager::Collaborators in;
    in.PlayerData = playerData;
    in.Http = std::make_shared<Lanternfold::Network::FakeHttpClient>();
    in.LoginEndpoint = std::make_shared<SocialTest::TestEndpoint>();
    friends->SetCollaborators(std::move(in));
    friends->Read(*Json("{}")->AsDic());
    Lanternfold::Dependency::ObjectPtr provided[] = {appEvents, session,    marketing, share,  tracking,
                                                     game,      playerData, inbox,     friends};
    Lanternfold::Dependency::ServiceDependency::Populate(*invites, provided);
    receivedSub = invites->PendingIndividualClaimsReceived().Subscribe([this] { ++received; });
  }

  void Messages(const std::string& entries) {
    inbox->ParseMessages(*Json("[" + entries + "]")->AsList());
    inbox->InboxUpdated().Raise();
  }
  void Load() { appEvents->TriggerGameWasLoaded(); }
  void Open(const std::string& link) {
    appEvents->SetSource(AppSource(std::string_view(link)));
    appEvents->RaiseOpenedFromSource();
  }
  InviteHistoryModel& History() { return *game->Player()->InviteHistory(); }
  Texts Friends() const { return friends->Model().CustomFriendIds(); }
  // "<receiver> <payload>" for each message sent.
  Texts Sent() const {
    Texts sent;
    // The queue holds deletions as well, so commands are picked by type name. Each text also has
    // the tags in the middle, as in 17 ["INVITE"] {...}.
    for (const auto& c : queue->Commands)
      if (c.Cmd->Name() == InboxAddMessageCommand::TypeName) {
        auto args = c.Cmd->Arguments()->AsDic();
        sent.push_back(args->GetValue("receiver_user_id")->ToString() + " " + Text(args->Get("tags")) + " " +
                       Text(args->Get("payload")));
      }
    return sent;
  }
  Texts Deleted() const {
    Texts ids;
    for (const auto& c : queue->Commands)
      if (c.Cmd->Name() == InboxDeleteMessageCommand::TypeName)
        ids.push_back(c.Cmd->Arguments()->AsDic()->GetValue("message_id")->ToString());
    return ids;
  }
  Texts Events() const {
    Texts events;
    for (const auto& e : tracker->Events) events.push_back(e.Name + " " + Text(e.Data));
    return events;
  }
};

// Both texts are for referrer 17: the message is addressed to 17 and names 4242 as the invited
// player. The ids are strings in the message but numbers in the event.
const std::string kInviteSent = R"(17 ["INVITE"] {"message_type":"INVITE","invited_user_id":"4242"})";
const std::string kAttribution =
    R"(invite.attribution {"referrer_player":{"user_id":17},"invited_player":{"user_id":4242}})";

TEST(InviteManagerReferral, AReferredInstallReportsItselfOnceWhenLoadedAndOnline) {
  InviteWorld w("17");
  EXPECT_TRUE(w.invites->IsReferredInstall());
  EXPECT_EQ(w.invites->ReferrerId(), "17");
  EXPECT_TRUE(w.Sent().empty()) << "not before the game has loaded";

  // The load comes while offline, so it must leave no trace: a referrer stored now would silence
  // the report that is due later.
  w.session->SetSession(SessionMode::Offline);
  w.Load();
  w.marketing->DataReceived().Raise({"fake", "{}"});
  EXPECT_TRUE(w.Sent().empty()) << "not offline";
  EXPECT_EQ(w.History().ReferrerId, "");

  w.session->SetSession(SessionMode::Online);
  // The marketing answer is examined again, now loaded and online, and the whole report goes out:
  // message, tracked event, friend and stored referrer.
  w.marketing->DataReceived().Raise({"fake", "{}"});
  EXPECT_EQ(w.Sent(), Texts{kInviteSent});
  EXPECT_EQ(w.Events(), Texts{kAttribution});
  EXPECT_EQ(w.Friends(), Texts{"17"});
  EXPECT_EQ(w.History().ReferrerId, "17");

  // The stored referrer keeps every later load and answer quiet.
  w.Load();
  w.marketing->DataReceived().Raise({"fake", "{}"});
  w.appEvents->TriggerGameWillRestart();
  w.Load();
  EXPECT_EQ(w.Sent().size(), 1u);
  EXPECT_EQ(w.tracker->Events.size(), 1u);
}

TEST(InviteManagerReferral, AReferrerThatIsNoOtherPlayersIdIsIgnored) {
  // An id must be a plain positive number that fits a signed 64-bit integer: 017 has a leading
  // zero, "17 " a trailing space, and 9223372036854775808 is one above the maximum. The player's
  // own id is refused as well. The load and the marketing answer both come by, yet only one error
  // is logged.
  for (const char* referrer : {"abc", "0", "-17", "017", kOwnId, "9223372036854775808", "17 "}) {
    SCOPED_TRACE(referrer);
    InviteWorld w(referrer);
    w.Load();
    w.marketing->DataReceived().Raise({"fake", "{}"});
    EXPECT_TRUE(w.Sent().empty());
    EXPECT_TRUE(w.Friends().empty());
    EXPECT_TRUE(w.tracker->Events.empty());
    EXPECT_EQ(w.History().ReferrerId, "");
    EXPECT_EQ(w.logs.log->Errors.size(), 1u) << "logged once";
  }
  // The admin road is held to the same rule.
  InviteWorld w;
  // First a malformed referrer, then one equal to the invited id: neither sends. With the second
  // argument left out, the invited player is the local one. This direct call does not wait for a
  // load, which never happens in this world.
  w.invites->TrackInviteInstall("x1", "55");
  w.invites->TrackInviteInstall("55", "55");
  EXPECT_TRUE(w.Sent().empty());
  w.invites->TrackInviteInstall("17");
  EXPECT_EQ(w.Sent(), Texts{kInviteSent});
}

TEST(InviteManagerReferral, AnOrganicInstallReportsNothing) {
  InviteWorld w;
  w.Load();
  w.marketing->DataReceived().Raise({"fake", "{}"});
  EXPECT_FALSE(w.invites->IsReferredInstall());
  EXPECT_EQ(w.invites->ReferrerId(), "");
  EXPECT_TRUE(w.queue->Commands.empty());
  EXPECT_TRUE(w.logs.log->Errors.empty());
}

TEST(InviteManagerClaims, WaitingInvitesJoinTheHistoryOnlyAtALoad) {
  InviteWorld w;
  w.Messages(InviteEntry("m1", "2001") + "," + InviteEntry("m2", "2002") + "," + InviteEntry("m3", kOwnId));
  EXPECT_EQ(w.History().InvitedPlayersCount(), 0);
  w.Load();
  EXPECT_EQ(w.received, 1);
  Texts players;
  for (const auto& entry : w.History()) players.push_back(entry.first);
  EXPECT_EQ(players, (Texts{"2001", "2002"})) << "the player's own id is no invited player";

  // m1 and m2 name players already in the history; only m4 brings someone new. The refresh leaves
  // the count at 2, the explicit update takes it to 3 and signals a second time, and the following
  // load finds nobody to add.
  w.Messages(InviteEntry("m1", "2001") + "," + InviteEntry("m2", "2002") + "," + InviteEntry("m4", "2003"));
  EXPECT_EQ(w.History().InvitedPlayersCount(), 2) << "an inbox refresh adds none";
  w.invites->UpdatePendingInvites();
  EXPECT_EQ(w.History().InvitedPlayersCount(), 3);
  EXPECT_EQ(w.received, 2);
  w.Load();
  EXPECT_EQ(w.History().InvitedPlayersCount(), 3);
}

TEST(InviteManagerClaims, EachDistinctInvitedPlayerIsClaimedOnceAndEveryMessageDeleted) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> messages;
    Texts paid;
  };
  // paid lists the distinct valid players in order of first appearance. In the mixed case the
  // messages name 2001, the player, 2001 and 2002, so two claims are paid but all four messages
  // go. With only unusable ids nothing is paid and the messages are still deleted.
  const Case cases[] = {
      {"two players", {{"m1", "2001"}, {"m2", "2002"}}, {"2001", "2002"}},
      {"two for one player", {{"m1", "2001"}, {"m2", "2001"}}, {"2001"}},
      {"own id and no id", {{"m1", kOwnId}, {"m2", "x"}, {"m3", ""}}, {}},
      {"mixed", {{"m1", "2001"}, {"m2", kOwnId}, {"m3", "2001"}, {"m4", "2002"}}, {"2001", "2002"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InviteWorld w;
    std::string entries;
    Texts ids;
    for (const auto& [id, invited] : c.messages) {
      entries += (entries.empty() ? "" : ",") + InviteEntry(id, invited);
      ids.push_back(id);
    }
    w.Messages(entries);
    EXPECT_EQ(w.invites->PendingIndividualClaimCount(), static_cast<int32_t>(c.paid.size()));
    EXPECT_EQ(w.invites->HasPendingIndividualClaim(), !c.paid.empty());

    w.invites->ClaimIndividuals();
    Texts events;
    for (const auto& id : c.paid)
      events.push_back(R"(invite.reward_claimed {"referrer_player":{"user_id":4242,"max_level":7},)"
                       R"("invited_player":{"user_id":)" +
                       id + "}}");
    EXPECT_EQ(w.Events(), events);
    EXPECT_EQ(w.Friends(), c.paid);
    EXPECT_EQ(w.Deleted(), ids);
    EXPECT_EQ(w.invites->PendingIndividualClaimCount(), 0);
    EXPECT_EQ(w.inbox->Invites().Count(), 0u);
    EXPECT_EQ(w.game->Player()->Resources().Count(), 0) << "the popup grants, not the claim";
  }
}

TEST(InviteManagerClaims, MilestonesFollowTheInvitedPlayersAndTheLastClaim) {
  InviteWorld w;
  auto amounts = [](const std::vector<std::shared_ptr<InviteReward>>& list) {
    std::vector<int32_t> out;
    for (const auto& m : list) out.push_back(m->InviteAmount());
    return out;
  };
  EXPECT_EQ(w.invites->CurrentMilestone()->InviteAmount(), 1);
  EXPECT_FALSE(w.invites->HasPendingMilestoneClaim());
  for (const char* id : {"1", "2", "3"}) w.History().AddInviteData(std::make_shared<InviteInboxMessage>(id));
  w.History().LastRewardMilestone = 1;
  // Three players reach milestones 1 and 3, but the last claim stands at 1, so only 3 is waiting.
  // The current milestone is the next one not yet reached, 5.
  EXPECT_EQ(amounts(w.invites->PendingMilestoneClaims()), std::vector<int32_t>{3});
  EXPECT_EQ(w.invites->CurrentMilestone()->InviteAmount(), 5);

  // Unlike the individual claims, this one grants its reward itself: 30 gold, with the last
  // claimed milestone moving from 1 to 3.
  w.invites->ClaimMilestone(*w.invites->PendingMilestoneClaims().front());
  EXPECT_TRUE(w.invites->PendingMilestoneClaims().empty());
  EXPECT_EQ(w.History().LastRewardMilestone, 3);
  EXPECT_EQ(w.game->Player()->Resources().Get("gold"), 30);
  EXPECT_EQ(w.Events(), Texts{R"(invite.milestone_claimed {"referrer_player":{"user_id":4242,"max_level":7},)"
                              R"("milestone":{"invited_players":3}})"});

  for (const char* id : {"4", "5"}) w.History().AddInviteData(std::make_shared<InviteInboxMessage>(id));
  EXPECT_EQ(amounts(w.invites->PendingMilestoneClaims()), std::vector<int32_t>{5});
  // Five players reach the top milestone, so none lies ahead and the result is null even though 5
  // is still unclaimed.
  EXPECT_EQ(w.invites->CurrentMilestone(), nullptr);
  EXPECT_EQ(w.invites->InviteRewardConfig()->MaxMilestone(), 5);
}

TEST(InviteManagerLinks, AFriendshipLinkWaitsForTheLoadTheShareSettingsAndTheSession) {
  InviteWorld w;
  const std::string sent = R"(77 ["FRIENDSHIP"] {"message_type":"FRIENDSHIP","friend_user_id":"4242"})";
  // Opened before the load, so the source has to be remembered; by the time 78 has been opened
  // online, both have been sent.
  w.Open("mossglyphs://open?campaign=invite&referrerUID=77");
  w.Load();
  EXPECT_TRUE(w.Sent().empty()) << "the share settings have not loaded";
  w.session->SetSession(SessionMode::Offline);
  w.share->Loaded().Raise();
  EXPECT_TRUE(w.Sent().empty()) << "offline";
  w.session->SetSession(SessionMode::Online);
  w.Open("mossglyphs://open?campaign=invite&referrerUID=78");
  EXPECT_EQ(w.Sent(),
            (Texts{sent, R"(78 ["FRIENDSHIP"] {"message_type":"FRIENDSHIP","friend_user_id":"4242"})"}))
      << "both sources, in arrival order";
  EXPECT_EQ(w.Friends(), (Texts{"77", "78"}));

  // A restart waits for both again; the source kept meanwhile is examined then.
  w.appEvents->TriggerGameWillRestart();
  w.Open("mossglyphs://open?campaign=invite&referrerUID=79");
  w.share->Loaded().Raise();
  EXPECT_EQ(w.Sent().size(), 2u);
  w.Load();
  EXPECT_EQ(w.Sent().size(), 3u);
  EXPECT_EQ(w.Friends(), (Texts{"77", "78", "79"}));
}

TEST(InviteManagerLinks, OnlyARecognisedLinkFromAnotherPlayerMakesFriends) {
  struct Case {
    const char* link;
    const char* sender;  // "" for none
  };
  // referrerUID wins when both parameters are there, and af_referrer_customer_id is the fallback.
  // A matching campaign is not enough: the sender must also be a well-formed id of someone else,
  // so 04242 fails for its leading zero, and %2B60, an encoded plus sign before 60, is refused
  // too.
  const Case cases[] = {
      {"mossglyphs://open?campaign=invite&af_referrer_customer_id=61&referrerUID=60", "60"},
      {"mossglyphs://open?campaign=invite&af_referrer_customer_id=61", "61"},
      {"mossglyphs://open?campaign=share&referrerUID=60", ""},
      {"mossglyphs://open?campaign=Invite&referrerUID=60", ""},
      {"mossglyphs://open?referrerUID=60", ""},
      {"mossglyphs://open?campaign=invite&referrerUID=4242", ""},
      {"mossglyphs://open?campaign=invite&referrerUID=0", ""},
      {"mossglyphs://open?campaign=invite&referrerUID=04242", ""},
      {"mossglyphs://open?campaign=invite&referrerUID=6x0", ""},
      {"mossglyphs://open?campaign=invite&referrerUID=%2B60", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    InviteWorld w;
    w.Load();
    w.share->Loaded().Raise();
    w.Open(c.link);
    const std::string sender = c.sender;
    EXPECT_EQ(w.Friends(), sender.empty() ? Texts{} : Texts{sender});
    EXPECT_EQ(w.Sent().size(), sender.empty() ? 0u : 1u);
    if (!sender.empty()) {
      // Three characters cover a two-digit sender and the space after it; a longer id in the table
      // would need a longer cut.
      EXPECT_EQ(w.Sent()[0].substr(0, 3), sender + " ");
    }
    // Dropped, not kept: a later check sends nothing more.
    w.share->Loaded().Raise();
    EXPECT_EQ(w.Sent().size(), sender.empty() ? 0u : 1u);
  }
}

TEST(InviteManagerLinks, AcceptedFriendshipsAddTheSenderAndAreDeleted) {
  InviteWorld w;
  // f1 names another player, who becomes a friend; f2 carries the player's own id and f3 no valid
  // one, so they add nobody, yet all three are deleted.
  w.Messages(FriendshipEntry("f1", "88") + "," + FriendshipEntry("f2", kOwnId) + "," +
             FriendshipEntry("f3", "x"));
  EXPECT_TRUE(w.Deleted().empty()) << "not before the game has loaded";
  w.session->SetSession(SessionMode::Offline);
  w.Load();
  EXPECT_TRUE(w.Deleted().empty()) << "not offline";
  w.session->SetSession(SessionMode::Online);
  w.inbox->InboxUpdated().Raise();
  EXPECT_EQ(w.Friends(), Texts{"88"});
  EXPECT_EQ(w.Deleted(), (Texts{"f1", "f2", "f3"}));
  EXPECT_EQ(w.inbox->Friendship().Count(), 0u);
}

TEST(InviteManagerHooks, NewAppEventsTakeTheHooksFromTheOld) {
  InviteWorld w;
  auto other = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  w.invites->SetAppEvents(other);
  // The invite waits in the inbox so that whichever load reaches the manager has something to
  // signal.
  w.Messages(InviteEntry("m1", "2001"));
  w.Load();
  EXPECT_EQ(w.received, 0) << "the old events no longer reach the manager";
  other->TriggerGameWasLoaded();
  EXPECT_EQ(w.received, 1);
  // Passing null must unhook the current object: its next load leaves the count at 1.
  w.invites->SetAppEvents(nullptr);
  other->TriggerGameWasLoaded();
  EXPECT_EQ(w.received, 1);
  // No expectation follows; the call only has to return with no app events set.
  w.invites->RequestPendingIndividualClaims();
}

}  // namespace
