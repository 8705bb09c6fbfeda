/*
 * Tests DonationsManager against a fake connection that supplies the services, the pushes and the
 * answers to calls. Joining with a "donations" object rebuilds the request list and logs the
 * manager in; without one it is reset and logged out. While logged in, pushes change the list and
 * raise a signal, and calls change it only once their answer succeeds. The fixture records signals
 * and callback results as text, so a test can compare whole sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/social-framework/DonationsManager.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

using namespace Lanternfold::Social;
using namespace Lanternfold::Social::ChatTest;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Base::Error;
using Action = DonationsManager::ActionType;

namespace {

// This is 2^53 + 1, the first whole number a double cannot hold. An id that passed through a
// double anywhere would come out as 9007199254740992 and fail the comparisons.
constexpr int64_t Me = 9007199254740993;

std::string Json(const AttrPtr<AttrDic>& dic) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(dic);
}

// Request d1 asks for 5 but has received 3 + 4 = 7, of which 1 + 2 = 3 are collected. The entry in
// the middle is not an object and must be skipped. The request "mine" belongs to the local user
// and has 7 given and 2 collected, so 5 are left to collect.
constexpr const char* Services = R"({"donations": {"stats": {"end_cooldown_ts": 4102444800},
  "donations": [
    {"requester_id": 42, "donation_id": "d1", "item_id": 3, "amount": 5, "type": "gem", "created_at": 1700000000,
     "metadata": {"slot": 1},
     "contributions": [{"contributor_id": 7, "amount_contributed": 3, "amount_collected": 1},
                       {"contributor_id": 8, "amount_contributed": 4, "amount_collected": 2}]},
    ["unreadable"],
    {"requester_id": 9007199254740993, "donation_id": "mine", "item_id": 1, "amount": 10, "type": "coin",
     "contributions": [{"contributor_id": 7, "amount_contributed": 7, "amount_collected": 2}]}
  ]}})";

class DonationsTest : public ::testing::Test {
 protected:
  // The user id and the fixed clock are in place before any test joins. Each signal is stored as
  // the action's number, a space and the payload as JSON.
  DonationsTest() {
    connection->User = static_cast<uint64_t>(Me);
    manager->Connection = connection;
    manager->Now = [] { return int64_t{1800000000}; };
    manager->Init();
    manager->DonationsSignal() += [this](Action action, const AttrPtr<AttrDic>& payload) {
      signals.push_back(std::to_string(static_cast<int>(action)) + " " + Json(payload));
    };
  }
  // Joining again replaces the requests with those in Services, so a test can call this to start
  // over.
  void LogIn() { connection->SetJoined(true, Dic(Services)); }
  // Turns the outcome into text, "ok" or the error's message, and appends it, so answers also
  // shows the order in which callbacks ran.
  DonationsManager::Callback Record() {
    return [this](const std::optional<Error>& error) {
      answers.push_back(Error::IsNullOrEmpty(error) ? "ok" : error->Msg);
    };
  }
  // Lists the requests as requester/uuid in the manager's own order.
  std::vector<std::string> Requests() const {
    std::vector<std::string> ids;
    for (const auto& r : manager->ItemsRequests())
      ids.push_back(std::to_string(r->RequesterId()) + "/" + r->RequestUuid());
    return ids;
  }

  // Declared first, so it is created before the manager and destroyed after it, and covers the
  // manager's whole life.
  ScopedLog log;
  std::shared_ptr<ChatConnection> connection = std::make_shared<ChatConnection>();
  std::shared_ptr<DonationsManager> manager = std::make_shared<DonationsManager>();
  std::vector<std::string> signals;
  std::vector<std::string> answers;
};

TEST_F(DonationsTest, TheServicesRebuildTheRequestsAndLogIn) {
  LogIn();
  ASSERT_TRUE(manager->IsLoggedIn());
  // Three entries arrive, but the unreadable one is left out without spoiling the rest.
  EXPECT_EQ(manager->NumRequests(), 2);
  // Counts contributions, not requests: two on d1 and one on "mine".
  EXPECT_EQ(manager->NumDonations(), 3);
  // A tick is 100 nanoseconds, so a time in seconds is multiplied by 10,000,000.
  EXPECT_EQ(manager->EndCooldownTs().Ticks(), 4102444800LL * 10'000'000);
  const auto first = manager->FindItemRequest(42, "d1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->TotalReceivedAmount(), 7);
  EXPECT_EQ(first->TotalCollectedAmount(), 3);
  EXPECT_EQ(first->GetContributedBy(8), 4);
  EXPECT_EQ(first->GetCollectedBy(8), 2);
  EXPECT_EQ(first->ToString(),
            "RequesterId:42\nRequestUuid:d1\nItemId:3\nAmount:5 - Received:7 - Collected:3");
  // The time prints as days.hours:minutes:seconds since 1970: 1700000000 seconds are 19675 days
  // and 80000 seconds, which is 22:13:20.
  EXPECT_EQ(first->ToStringExtended(),
            first->ToString() + "\nType: gem\nTimestamp: 19675.22:13:20\nMetadata: {\"slot\":1}");

  // A services object without donations resets and logs out.
  connection->SetJoined(true, Dic("{}"));
  EXPECT_FALSE(manager->IsLoggedIn());
  EXPECT_EQ(manager->NumRequests(), 0);
  EXPECT_EQ(manager->NumDonations(), 0);
  EXPECT_TRUE(manager->ItemsRequests().empty());
}

TEST_F(DonationsTest, PushesChangeTheRequestsWhileLoggedIn) {
  const std::string push700 =
      R"({"type": 700, "user_id": 8, "donation_id": "d2", "item_id": 4, "amount": 2, "donation_type": "gem", "ts": 1700000100})";
  // Sent before the login, so neither the list nor the signals may change. The same push counts
  // once logged in.
  connection->Notify(700, Dic(push700));
  EXPECT_TRUE(signals.empty()) << "logged out: ignored";

  LogIn();
  connection->Notify(700, Dic(push700));
  connection->Notify(700, Dic(R"({"user_id": 8, "donation_id": "d3", "donation_type": "coin"})"));
  connection->Notify(701, Dic(R"({"user_id": 9, "requester_id": 8, "donation_id": "d2", "amount": 2})"));
  EXPECT_EQ(manager->FindItemRequest(8, "d2")->TotalReceivedAmount(), 2);
  // The 3 contributions from the services plus the one just pushed.
  EXPECT_EQ(manager->NumDonations(), 4);
  connection->Notify(702, Dic(R"({"user_id": 8, "donation_id": "nope"})"));
  EXPECT_EQ(manager->NumRequests(), 4) << "nothing removed, the signal still raised";
  connection->Notify(702, Dic(R"({"user_id": 8, "donation_id": "d3"})"));
  connection->Notify(704, Dic(R"({"user_id": 8})"));
  EXPECT_EQ(Requests(), (std::vector<std::string>{"42/d1", std::to_string(Me) + "/mine", "8/d2"}));
  // Six pushes arrive after the login but only five signals: the 704 raises none.
  ASSERT_EQ(signals.size(), 5u);
  EXPECT_EQ(signals[0].substr(0, 2), "0 ");
  EXPECT_EQ(signals[2], R"(1 {"user_id":9,"requester_id":8,"donation_id":"d2","amount":2})");
  EXPECT_EQ(signals[3].substr(0, 2), "2 ");
}

TEST_F(DonationsTest, A703ForTheOwnIdRemovesThatTypeOfAnybodyAndForAnotherOnlyTheirs) {
  // The third case removes nothing, because user 8 has only a gem request, yet the signal is still
  // raised.
  struct Case {
    int64_t user;
    std::string type;
    std::vector<std::string> left;
  };
  const std::string mine = std::to_string(Me) + "/mine";
  const std::vector<Case> cases = {
      {Me, "gem", {mine, std::to_string(Me) + "/g2"}},  // own id: every gem request, whoever made it
      {42, "gem", {mine, "8/g1", std::to_string(Me) + "/g2"}},
      {8, "coin", {"42/d1", mine, "8/g1", std::to_string(Me) + "/g2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    // Each case starts from the two requests of the services; the two added below make four, with
    // gem requests from both 42 and 8.
    LogIn();
    manager->CreateItemRequest(8, "g1", 1, 1, "gem", {}, nullptr);
    manager->CreateItemRequest(Me, "g2", 1, 1, "chest", {}, nullptr);
    // Anything raised while setting up is dropped, so the count below covers the 703 alone.
    signals.clear();
    connection->Notify(
        703, Dic(R"({"user_id": )" + std::to_string(c.user) + R"(, "donation_type": ")" + c.type + "\"}"));
    EXPECT_EQ(Requests(), c.left);
    EXPECT_EQ(manager->NumRequests(), static_cast<int32_t>(c.left.size()));
    EXPECT_EQ(signals.size(), 1u);
  }
}

TEST_F(DonationsTest, CallsWhileLoggedOutAreRefusedWithTheirTexts) {
  std::shared_ptr<ItemRequest> made;
  // This callback also takes the new request, which must stay null when the call is refused.
  manager->RequestItem(1, 2, "gem", nullptr,
                       [&](const std::optional<Error>& error, std::shared_ptr<ItemRequest> r) {
                         answers.push_back(error->Msg);
                         made = r;
                       });
  manager->ContributeItem(42, "d1", 1, "gem", Record());
  manager->CollectItem(7, "d1", "gem", Record());
  manager->RemoveRequest("d1", "gem", Record());
  // Has no callback, so its refusal shows only in the log. That is why the log holds five texts
  // and the answers four.
  EXPECT_FALSE(manager->GetItemRequest(42, "d1"));
  const std::vector<std::string> texts = {
      "[DonationsManager] Trying to request an item when not logged in",
      "[DonationsManager] Trying to contribute to an item when not logged in",
      "[DonationsManager] Trying to collect an item when not logged in",
      "[DonationsManager] Trying to remove an item when not logged in"};
  EXPECT_EQ(answers, texts);
  EXPECT_FALSE(made);
  std::vector<std::string> logged = texts;
  logged.push_back("[DonationsManager] Trying to get an item when not logged in");
  EXPECT_EQ(log->Errors, logged);
  EXPECT_TRUE(connection->Calls.empty());
}

TEST_F(DonationsTest, CallsSendTheirArgumentsAndApplyTheAnswer) {
  LogIn();
  std::shared_ptr<ItemRequest> made;
  // The request is added to the list only when the answer succeeds. The id is generated on the
  // client, so the uuid sent must be the one the finished request carries.
  manager->RequestItem(6, 3, "gem", Dic(R"({"why": "build"})"),
                       [&](const std::optional<Error>& error, std::shared_ptr<ItemRequest> r) {
                         EXPECT_TRUE(Error::IsNullOrEmpty(error));
                         made = r;
                       });
  const auto& request = connection->Calls.at(0);
  EXPECT_EQ(request.Procedure, "donation.request");
  const std::string uuid = request.KwArgs->GetValue("donation_id")->ToString();
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_EQ(request.KwArgs->GetValue("user_id")->ToLong(), Me) << "a number here";
  // The own id goes out as a number here, while the collect call below sends it as a text.
  EXPECT_EQ(request.KwArgs->GetValue("user_id")->AttrValueType(),
            Lanternfold::Attributes::AttrValueType::LONG);
  Succeed(*connection, 0);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->RequesterId(), Me);
  EXPECT_EQ(made->RequestUuid(), uuid);
  // The time comes from the fixture's clock, since the answer carries none.
  EXPECT_EQ(made->Timestamp().Ticks(), 1800000000LL * 10'000'000);
  EXPECT_EQ(manager->NumRequests(), 3);

  // Collect: 7 given, 2 collected: 5 sent, and the answer takes the total from 2 to 7.
  manager->CollectItem(7, "mine", "coin", Record());
  // CollectItem takes the contributor, not an amount: it works out what is still uncollected and
  // sends it along with the own id as the requester.
  EXPECT_EQ(Json(connection->Calls.at(1).KwArgs),
            R"({"user_id":")" + std::to_string(Me) +
                R"(","contributor_id":7,"donation_id":"mine","amount":5,"type":"coin"})");
  Succeed(*connection, 1);
  const auto mine = manager->FindItemRequest(Me, "mine");
  EXPECT_EQ(mine->GetCollectedBy(7), 7);
  EXPECT_EQ(mine->TotalCollectedAmount(), 7);

  manager->ContributeItem(42, "d1", 4, "gem", Record());
  EXPECT_EQ(connection->Calls.at(2).KwArgs->GetValue("user_id")->ToString(), std::to_string(Me));
  // The refused contribution leaves no trace, so the same call can simply be repeated, and after
  // success the total is 4, not 8.
  connection->Answer(2, Error(3, "cooldown"));
  EXPECT_EQ(manager->FindItemRequest(42, "d1")->GetContributedBy(Me), 0) << "a failure changes nothing";
  manager->ContributeItem(42, "d1", 4, "gem", Record());
  Succeed(*connection, 3);
  EXPECT_EQ(manager->FindItemRequest(42, "d1")->GetContributedBy(Me), 4);

  manager->RemoveRequest("mine", "coin", Record());
  Succeed(*connection, 4);
  EXPECT_FALSE(manager->FindItemRequest(Me, "mine"));
  // One entry per Record callback: collect, the refused contribution, its repeat and the removal.
  // RequestItem used a callback of its own.
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "cooldown", "ok", "ok"}));
}

TEST_F(DonationsTest, ContributionsAreNotCappedAndCollectionsAreAtMostWhatWasGiven) {
  ItemRequest request(1, "r", 1, 5, "gem", {}, nullptr);
  request.AddContribution(7, 3);
  // Gifts from one contributor add up, and 3 + 4 = 7 is accepted although the request asked for 5.
  request.AddContribution(7, 4);
  EXPECT_EQ(request.GetContributedBy(7), 7);
  EXPECT_EQ(request.TotalReceivedAmount(), 7);
  // Asking for 10 collects only the 7 that were given.
  request.CollectContribution(7, 10);
  EXPECT_EQ(request.GetCollectedBy(7), 7);
  request.CollectContribution(8, 2);
  EXPECT_EQ(request.GetCollectedBy(8), 0) << "nothing given";
  EXPECT_EQ(request.TotalCollectedAmount(), 7);
}

TEST_F(DonationsTest, RequestsThatAreNotListedLogAndApplyNothing) {
  LogIn();
  // Collecting has to read the outstanding amount from the listed request. Without one it fails
  // before anything is sent, and the callback gets the same text as the log.
  manager->CollectItem(7, "absent", "gem", Record());
  EXPECT_TRUE(connection->Calls.empty()) << "no amount to send";
  const std::string notFound =
      "[DonationsManager] ItemRequest with uuid absent from user " + std::to_string(Me) + " not found";
  EXPECT_EQ(answers, std::vector<std::string>{notFound});

  // A contribution brings its own amount, so it is sent even for an unlisted request; the missing
  // request shows up only when the answer is applied.
  manager->ContributeItem(42, "absent", 1, "gem", Record());
  Succeed(*connection, 0);
  connection->Notify(701, Dic(R"({"user_id": 9, "requester_id": 42, "donation_id": "absent", "amount": 2})"));
  EXPECT_EQ(manager->NumDonations(), 3);
  // A 701 for an unknown request raises no signal, unlike a 702, which does.
  EXPECT_TRUE(signals.empty());
  EXPECT_EQ(log->Errors,
            (std::vector<std::string>{
                notFound, "[DonationsManager] ItemRequest with uuid absent from user 42 not found",
                "[DonationsManager] ItemRequest with uuid absent from user 42 not found"}));
}

TEST_F(DonationsTest, LoginCallsOnlyWhenLoggedOutAndReportsAnAnswerWithoutDonations) {
  // Services without donations leave the manager logged out, so that Login has something to do.
  connection->SetJoined(true, Dic("{}"));
  manager->Login(Record());
  ASSERT_EQ(connection->Calls.size(), 1u);
  EXPECT_EQ(connection->Calls[0].Procedure, "donation.login");
  EXPECT_EQ(connection->Calls[0].KwArgs->GetValue("user_id")->ToString(), std::to_string(Me));
  // The call itself succeeds, but its result has no donations. The callback gets an error and the
  // manager stays logged out, so the next Login sends again.
  Succeed(*connection, 0, Dic(R"({"result": {}})"));
  manager->Login(Record());
  Succeed(*connection, 1, Dic(std::string(R"({"result": )") + Services + "}"));
  EXPECT_TRUE(manager->IsLoggedIn());
  EXPECT_EQ(manager->NumRequests(), 2);
  // Already logged in, so the callback gets "ok" at once without a call: three answers for two
  // calls.
  manager->Login(Record());
  EXPECT_EQ(connection->Calls.size(), 2u) << "logged in: nothing sent";
  EXPECT_EQ(answers, (std::vector<std::string>{"[DonationsManager] Failed to process services while Login",
                                               "ok", "ok"}));
}

// The cooldown is the largest 64-bit number, and turning it into ticks would overflow. The result
// must stay positive and not wrap to a time in the past.
TEST_F(DonationsTest, BadFieldsReadEmptyAndHugeTimesHoldAtTheEnd) {
  connection->SetJoined(true, Dic(R"({"donations": {"stats": {"end_cooldown_ts": 9223372036854775807},
    "donations": [{"requester_id": "x", "amount": "many", "contributions": {"a": {"amount_contributed": 2}}}]}})"));
  ASSERT_TRUE(manager->IsLoggedIn());
  EXPECT_GT(manager->EndCooldownTs().Ticks(), 0);
  const auto& request = manager->ItemsRequests().at(0);
  // Text where a number belongs reads as 0, and the request is still kept.
  EXPECT_EQ(request->RequesterId(), 0);
  EXPECT_EQ(request->Amount(), 0);
  // The contributions come as an object with keys instead of a list, and its values are read all
  // the same. The entry names no contributor, so its amount of 2 is filed under id 0.
  EXPECT_EQ(request->GetContributedBy(0), 2);
}

TEST_F(DonationsTest, DisposeResetsAndStopsListening) {
  LogIn();
  manager->Dispose();
  EXPECT_FALSE(manager->IsLoggedIn());
  // Sends valid services once more. A manager that still listened would log in again.
  LogIn();
  EXPECT_FALSE(manager->IsLoggedIn());
}

}  // namespace
