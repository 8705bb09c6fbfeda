/*
 * Takes inbox entries from raw JSON to the tables of messages, invites and friendships, with the
 * manager's services injected as fakes. A test either hands a list straight to ParseMessages or
 * scripts an HTTP answer and calls RequestAllMessages; a successful answer also rebuilds the
 * tables and raises InboxUpdated once. Deleting and sending leave as commands in the fake queue.
 * The claimed ids live in the player model, where manager and test share them, and they keep a
 * deleted message hidden when the back end lists it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/InboxAddMessageCommand.hpp"
#include "game/social/InboxDeleteMessageCommand.hpp"
#include "game/social/InboxGetAllMessagesRequest.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/InboxMessageKinds.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using Lanternfold::Network::FakeHttpClient;
using SocialTest::Json;
using SocialTest::Text;
using Ids = std::vector<std::string>;
using MessageType = BaseInboxMessage::MessageType;

constexpr const char* kInboxUrl = "https://backend.test/query/inbox.message.get_all";

// The id "4242" is the one the inbox query must carry as user_id.
class FixedPlayerData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "4242"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return 1; }
  double LevelProgress() const override { return 0; }
};

// Keeps the order of the table, so comparing the result checks the order of filing as well as the
// content.
Ids IdsOf(const InboxTable& table) {
  Ids ids;
  for (const auto& msg : table.Values()) ids.push_back(msg->MessageId);
  return ids;
}

// Builds one back-end entry as JSON text. An empty type leaves message_type out altogether:
// Entry("i1", "") gives {"message_id": "i1", "creation_ts": 0, "payload": {}}. The arguments are
// pasted in without escaping, so a quote inside an id or type would break the JSON.
std::string Entry(const std::string& id, const std::string& type, int64_t ts = 0,
                  const std::string& more = "") {
  std::string payload = type.empty() ? "{" : R"({"message_type": ")" + type + "\"";
  // The comma is needed only when a message_type stands before the extra fields.
  if (!more.empty()) payload += (type.empty() ? "" : ", ") + more;
  payload += "}";
  return R"({"message_id": ")" + id + R"(", "creation_ts": )" + std::to_string(ts) + R"(, "payload": )" +
         payload + "}";
}

struct InboxWorld {
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<SocialTest::TestEndpoint> endpoint = std::make_shared<SocialTest::TestEndpoint>();
  std::shared_ptr<Lanternfold::Utils::FakeUpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<FixedPlayerData> playerData = std::make_shared<FixedPlayerData>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<InboxManager> inbox = std::make_shared<InboxManager>();
  ModelTest::ScopedLogCapture logs;
  int updates = 0;
  // Declared last, so it is destroyed first, before the manager and the counter its callback
  // writes to.
  Engyn::Subscription updated;

  // The claimed ids are given as JSON text. The default level 12 is above the minimum of 10 set
  // here, so a test that says nothing about levels has an inbox that is open to the player.
  explicit InboxWorld(const std::string& claimed = "[]", int32_t level = 12) {
    SocialTest::SetGlobals(*game, R"("inbox_enabled": true, "inbox_min_level": 10)");
    LanguagesProgressionData::Records records;
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    records.emplace_back("en", record);
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    d.Resources = std::make_shared<ResourcePool>();
    d.PlayerLinks = std::make_shared<PlayerLinks>();
    d.InboxHistoryData = std::make_shared<InboxHistoryData>(Json(R"({"claimed_messages": )" + claimed + "}"));
    player->Init(std::move(d));
    // The player model is initialised before it is handed over, so its claimed ids are in place
    // when the manager first parses a list.
    Lanternfold::Dependency::ObjectPtr provided[] = {queue,     http,       endpoint, scheduler,
                                                     appEvents, playerData, game,     player};
    Lanternfold::Dependency::ServiceDependency::Populate(*inbox, provided);
    // Subscribed after the wiring, so updates counts only what the test itself causes.
    updated = inbox->InboxUpdated().Subscribe([this] { ++updates; });
  }
  void Parse(const std::string& list) { inbox->ParseMessages(*Json(list)->AsList()); }
  // A reference to the live list in the player model, not a copy: it shows what the manager added
  // or dropped since.
  Ids& Claimed() { return player->Features.GetInboxHistoryData()->ClaimedInboxMessages; }
  // The ids of the remove commands in the order they were queued, repeats included; other commands
  // are passed over.
  Ids Removes() const {
    Ids ids;
    for (const auto& c : queue->Commands)
      if (c.Cmd->Name() == InboxDeleteMessageCommand::TypeName)
        ids.push_back(c.Cmd->Arguments()->AsDic()->GetValue("message_id")->ToString());
    return ids;
  }
};

TEST(InboxMessages, EachKindReadsItsPayloadAndWritesItBack) {
  auto data =
      Json(Entry("m1", "REWARD", 77, R"("title_key": "t", "subject_key": "s", "accept_button_key": "a",
                                               "source": "", "rewards": {"gold": 50, "hints": 0, "lives": -3})"))
          ->AsDic();
  // The constructor takes the whole entry for the id and time, and the payload for the rest.
  RewardInboxMessage reward(*data, *data->Get("payload")->AsDic());
  EXPECT_EQ(reward.MessageId, "m1");
  EXPECT_EQ(reward.CreationTs, 77);
  EXPECT_EQ(reward.Source, "customer_support") << "an empty source";
  EXPECT_EQ(reward.Rewards.Count(), 1) << "amounts not above 0 are skipped";
  EXPECT_EQ(reward.Rewards.Get("gold"), 50);
  // What is written back is the cleaned content, not the text received: the empty source has
  // become customer_support, and of 50, 0 and -3 only the 50 is left.
  EXPECT_EQ(Text(reward.CreatePayload()),
            R"({"message_type":"REWARD","title_key":"t","subject_key":"s","accept_button_key":"a",)"
            R"("source":"customer_support","rewards":{"gold":50}})");
  // Wrong kinds do not fail the reading: the list in place of rewards gives none, the object in
  // place of the time gives 0.
  auto other = Json(R"({"payload": {"source": "promo", "rewards": [1]}, "creation_ts": {"x": 1}})")->AsDic();
  RewardInboxMessage promo(*other, *other->Get("payload")->AsDic());
  EXPECT_EQ(promo.Source, "promo");
  EXPECT_TRUE(promo.Rewards.IsEmpty()) << "rewards of the wrong kind";
  EXPECT_EQ(promo.CreationTs, 0);

  // Serialize wraps the payload with the id and time. A message made on the device has neither
  // yet, so they are written as empty and 0.
  EXPECT_EQ(
      Text(InviteInboxMessage("99").Serialize()),
      R"({"creation_ts":0,"message_id":"","payload":{"message_type":"INVITE","invited_user_id":"99"}})");
  EXPECT_EQ(Text(FriendshipInboxMessage("7").CreatePayload()),
            R"({"message_type":"FRIENDSHIP","friend_user_id":"7"})");
  EXPECT_EQ(Text(TestInboxMessage("Hi", "There").CreatePayload()),
            R"({"message_type":"TEST","title":"Hi","subject":"There"})");
  auto survey = Json(Entry("s1", "SURVEY", 1, R"("url": "https://q.test/?u={0}", "title_key": 5)"))->AsDic();
  SurveyInboxMessage s(*survey, *survey->Get("payload")->AsDic());
  // The {0} mark stays in the address as received; reading the message does not fill it in.
  EXPECT_EQ(s.Url, "https://q.test/?u={0}");
  // The number 5 is accepted as a text key.
  EXPECT_EQ(s.TitleTid, "5");
}

TEST(InboxMessages, CommandsAndTheQueryCarryTheirArguments) {
  InviteInboxMessage invite("99");
  auto tags = Json(R"(["a"])")->AsList();
  InboxAddMessageCommand add("12", invite, tags);
  EXPECT_EQ(add.Name(), "inbox.message.add");
  EXPECT_EQ(
      Text(add.Arguments()),
      R"({"receiver_user_id":"12","tags":["a"],"payload":{"message_type":"INVITE","invited_user_id":"99"}})");
  EXPECT_EQ(Text(InboxDeleteMessageCommand("m1").Arguments()), R"({"message_id":"m1"})");
  EXPECT_EQ(InboxDeleteMessageCommand("m1").Name(), "inbox.message.remove");

  SocialTest::TestEndpoint endpoint;
  InboxGetAllMessagesRequest request("4242", endpoint);
  // Url() holds the query as well, so the user id shows up both here and in QueryParams().
  EXPECT_EQ(request.Request()->Url(), std::string(kInboxUrl) + "?user_id=4242");
  EXPECT_EQ(request.Request()->Method(), Lanternfold::Network::HttpRequest::MethodType::GET);
  EXPECT_EQ(request.Request()->QueryParams()->GetValue("user_id")->ToString(), "4242");

  // A null source gives an empty history, as for a player without a saved one.
  InboxHistoryData history(nullptr);
  history.ClaimedInboxMessages = {"a", "a"};
  EXPECT_EQ(Text(history.Serialize()), R"({"claimed_messages":["a","a"]})") << "claimed twice, kept twice";
}

TEST(InboxManager, FilesEachEntryByItsTypeAndLogsTheRest) {
  InboxWorld w;
  // Types match in any letter case, and a number in text works too: "reward", "Reward" and "5" are
  // filed under Messages, "2" under Invites. "7" matches no kind, and neither does the near miss
  // "rewards".
  w.Parse("[" + Entry("i1", "") + "," + Entry("r1", "reward") + "," + Entry("r2", "Reward") + "," +
          Entry("r3", "5") + "," + Entry("s1", "SURVEY") + "," + Entry("t1", "test") + "," +
          Entry("f1", "FRIENDSHIP") + "," + Entry("i2", "2") + "," + Entry("x1", "INVALID") + "," +
          Entry("x2", "7") + "," + Entry("x3", "rewards") + "," + Entry("r1", "SURVEY") + "," +
          Entry("f1", "") + ", 42, null]");
  EXPECT_EQ(IdsOf(w.inbox->Messages()), (Ids{"r1", "r2", "r3", "s1", "t1"}));
  EXPECT_EQ(IdsOf(w.inbox->Invites()), (Ids{"i1", "i2"})) << "no type is an invite";
  EXPECT_EQ(IdsOf(w.inbox->Friendship()), (Ids{"f1"}));
  // An id is unique across all three tables. The second r1 is a survey, and the second f1 has no
  // type and would be an invite, yet both are refused because the id is already filed.
  EXPECT_EQ(w.inbox->Messages().Find("r1")->Type(), MessageType::REWARD) << "the first of a duplicate";
  // The errors follow the order of the list, and positions count from 0: fifteen entries were
  // given, so 42 is at 13 and null at 14.
  const Ids expected = {"The message with ID[x1] has an invalid type (INVALID)",
                        "The message with ID[x2] has an invalid type (7)",
                        "The message with ID[x3] has an invalid type (rewards)",
                        "Error: Duplicated message id: r1",
                        "Error: Duplicated message id: f1",
                        "The inbox entry at 13 is not a message",
                        "The inbox entry at 14 is not a message"};
  EXPECT_EQ(w.logs.log->Errors, expected);
  // One event for the whole list, not one per entry.
  EXPECT_EQ(w.updates, 1);
}

TEST(InboxManager, ClaimedMessagesArePurgedAndRemovedAgainOnEveryRebuild) {
  InboxWorld w(R"(["old", "r1"])");
  const std::string list =
      "[" + Entry("r1", "REWARD") + "," + Entry("r2", "REWARD") + "," + Entry("i1", "") + "]";
  w.Parse(list);
  EXPECT_EQ(IdsOf(w.inbox->Messages()), (Ids{"r2"}));
  // r1 was claimed earlier but is still listed, so its removal is queued again. Nothing is sent
  // for "old", which the list no longer holds.
  EXPECT_EQ(w.Removes(), (Ids{"r1"}));
  EXPECT_EQ(w.Claimed(), (Ids{"r1"})) << "a claimed id the full answer no longer holds is dropped";

  // Deleting does three things at once: the message leaves its table, a remove command is queued,
  // and the id joins the claimed ones.
  w.inbox->DeleteMessage("r2");
  EXPECT_TRUE(w.inbox->Messages().Values().empty());
  EXPECT_EQ(w.Removes(), (Ids{"r1", "r2"}));
  EXPECT_EQ(w.Claimed(), (Ids{"r1", "r2"}));
  EXPECT_EQ(w.updates, 1) << "a claim raises nothing";

  // The back end still lists both: hidden again, and removed again.
  w.Parse(list);
  EXPECT_TRUE(w.inbox->Messages().Values().empty());
  EXPECT_EQ(IdsOf(w.inbox->Invites()), (Ids{"i1"}));
  // A removal is repeated at each rebuild for as long as the back end lists the id, so the command
  // may reach it more than once for the same message.
  EXPECT_EQ(w.Removes(), (Ids{"r1", "r2", "r1", "r2"}));
  EXPECT_EQ(w.Claimed(), (Ids{"r1", "r2"}));

  w.inbox->SendMessage(FriendshipInboxMessage("7"), "12", nullptr);
  // Four removals and this one sent message.
  ASSERT_EQ(w.queue->Commands.size(), 5u);
  // Null tags are written as an empty list.
  EXPECT_EQ(
      Text(w.queue->Commands.back().Cmd->Arguments()),
      R"({"receiver_user_id":"12","tags":[],"payload":{"message_type":"FRIENDSHIP","friend_user_id":"7"}})");
}

TEST(InboxManager, TheQueryRebuildsOnSuccessAndAFailureChangesNothing) {
  InboxWorld w(R"(["gone"])");
  w.http->On(kInboxUrl, 200, "[" + Entry("r1", "REWARD") + "," + Entry("i1", "") + "]");
  w.inbox->RequestAllMessages();
  ASSERT_EQ(w.http->Requests().size(), 1u);
  EXPECT_EQ(w.http->Requests()[0]->QueryParams()->GetValue("user_id")->ToString(), "4242");
  EXPECT_EQ(IdsOf(w.inbox->Messages()), (Ids{"r1"}));
  EXPECT_EQ(w.updates, 1);

  struct Case {
    const char* why;
    int32_t status;
    std::string body;
  };
  // Status 0 with no body plays a request that got no answer. In both cases the old messages stay
  // and no event is raised.
  for (const Case& c : {Case{"server error", 500, "[]"}, Case{"transport", 0, ""}}) {
    w.http->On(kInboxUrl, c.status, c.body);
    w.inbox->RequestAllMessages();
    EXPECT_EQ(IdsOf(w.inbox->Messages()), (Ids{"r1"})) << c.why;
    EXPECT_EQ(w.updates, 1) << c.why;
  }
  // A successful answer that is no list, or an object's values.
  int expectedUpdates = 1;
  // Each round first puts r1 back, since on an inbox already empty the checks below would prove
  // nothing. That makes two events a round: the count goes from 1 to 3, 5, 7 and 9.
  for (const char* body : {"[]", "12", "not json", "{\"a\": " /* cut */}) {
    w.Parse("[" + Entry("r1", "REWARD") + "]");
    ++expectedUpdates;
    w.http->On(kInboxUrl, 200, body);
    w.inbox->RequestAllMessages();
    ++expectedUpdates;
    EXPECT_TRUE(w.inbox->Messages().Values().empty()) << body;
    EXPECT_TRUE(w.inbox->Invites().Values().empty()) << body;
    EXPECT_EQ(w.updates, expectedUpdates) << body;
  }
  // An object is read by its values, in the order written, and its keys play no part.
  w.http->On(kInboxUrl, 200, "{\"x\": " + Entry("t1", "TEST") + ", \"y\": " + Entry("t2", "TEST") + "}");
  w.inbox->RequestAllMessages();
  EXPECT_EQ(IdsOf(w.inbox->Messages()), (Ids{"t1", "t2"}));
}

TEST(InboxManager, TheInboxIsActiveBySettingLevelAndShownMessagesOnly) {
  struct Case {
    const char* why;
    int32_t level;
    std::string list;
    bool active;
  };
  // Level 10 against a minimum of 10 shows that the limit itself is included. Only the Messages
  // table counts: invites and friendships alone leave the inbox inactive even at level 30.
  const Case cases[] = {
      {"a reward at the minimum level", 10, "[" + Entry("r1", "REWARD") + "]", true},
      {"below the minimum level", 9, "[" + Entry("r1", "REWARD") + "]", false},
      {"invites and friendships only", 30, "[" + Entry("i1", "") + "," + Entry("f1", "FRIENDSHIP") + "]",
       false},
      {"nothing", 30, "[]", false},
  };
  for (const Case& c : cases) {
    InboxWorld w("[]", c.level);
    w.Parse(c.list);
    EXPECT_EQ(w.inbox->IsInboxActiveAndHasMessages(), c.active) << c.why;
  }
  InboxWorld off;
  // The setting changes after the manager is wired and still takes effect, so it is not fixed at
  // the wiring.
  SocialTest::SetGlobals(*off.game, R"("inbox_enabled": false)");
  off.Parse("[" + Entry("r1", "REWARD") + "]");
  EXPECT_FALSE(off.inbox->IsInboxActiveAndHasMessages()) << "switched off";
}

TEST(InboxManager, TheRefreshKeepsOneRegistrationAndStopsAtARestart) {
  InboxWorld w;
  w.http->On(kInboxUrl, 200, "[]");
  EXPECT_FALSE(w.inbox->AutoUpdateEnabled());
  // -1 is the interval reported while the refresh is off.
  EXPECT_EQ(w.inbox->AutoUpdateIntervalSeconds(), -1);
  w.inbox->EnableAutoUpdate(30);
  // Enabling again replaces the interval and adds no second registration, which would ask the back
  // end twice.
  w.inbox->EnableAutoUpdate(10);
  ASSERT_EQ(w.scheduler->items.size(), 1u);
  EXPECT_EQ(w.scheduler->items[0].interval, 10);
  EXPECT_EQ(w.scheduler->items[0].mode, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled);
  EXPECT_EQ(w.inbox->AutoUpdateIntervalSeconds(), 10);
  w.scheduler->Tick();
  // Exactly one request after one tick, so neither call of EnableAutoUpdate asked at once.
  EXPECT_EQ(w.http->Requests().size(), 1u) << "each pass asks the back end";

  w.inbox->DisableAutoUpdate();
  // Switching off twice is allowed; the second call finds nothing to remove.
  w.inbox->DisableAutoUpdate();
  EXPECT_TRUE(w.scheduler->items.empty());
  EXPECT_FALSE(w.inbox->AutoUpdateEnabled());
  EXPECT_EQ(w.inbox->AutoUpdateIntervalSeconds(), -1);

  w.inbox->EnableAutoUpdate(5);
  // The restart event ends the refresh by itself, with no call of DisableAutoUpdate.
  w.appEvents->TriggerGameWillRestart();
  EXPECT_TRUE(w.scheduler->items.empty());
  EXPECT_FALSE(w.inbox->AutoUpdateEnabled());
}

}  // namespace
