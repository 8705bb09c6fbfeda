/*
 * Drives the linking service through its whole cycle: a link connects, "user/link" is sent, and
 * the status decides between events with a friends refresh, a confirmation for the player, or a
 * reported error. Most tests share a fixture whose scripted client answers during the call, so
 * results can be checked on the next line. The service, the login service and the errors manager
 * work on one UserService, which is where account changes become visible. Two tests stand apart:
 * one runs the account change over real loopback HTTP, the other checks the wiring done by the
 * installer.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeRestarter.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/login/FakeLink.hpp"
#include "framework/login/LinkingService.hpp"
#include "framework/login/LoginInstaller.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeBackendEnvironment.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/storage/FileAttrStorage.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;
using Attributes::AttrPtr;
using Network::FakeHttpClient;
using Network::HttpRequest;
using Network::HttpResponse;
using Users = std::vector<std::shared_ptr<User>>;

// This constant does not get in the way of Base::Error: a name in front of "::" is looked up among
// namespaces and types, not variables.
constexpr const char* Base = "https://api.example/";

// The path of a back-end URL: after "/{uid}/{dev}/", without the query.
std::string PathOf(const std::string& url) {
  std::string rest = url.substr(std::string(Base).size());
  rest = rest.substr(rest.find('/') + 1);
  rest = rest.substr(rest.find('/') + 1);
  return rest.substr(0, rest.find('?'));
}

// Builds one user record as the back end sends it, with the id as a string. Record(11, "a") gives
// {"user_id":"11","linked_accounts":{"fb":"a"}}; an empty fbId leaves the linked accounts out.
std::string Record(uint64_t id, const std::string& fbId = "") {
  std::string out = R"({"user_id":")" + std::to_string(id) + R"(")";
  if (!fbId.empty()) out += R"(,"linked_accounts":{"fb":")" + fbId + R"("})";
  return out + "}";
}

// A linking service over a scripted back end: each path answers from its own queue (200 "[]"
// once the queue is empty) and every request is kept.
struct LinkingFixture : testing::Test {
  struct Answer {
    int status = 200;
    std::string body;
  };
  std::shared_ptr<FakeHttpClient> client = std::make_shared<FakeHttpClient>();
  // Shared by the login service, the linking service and the errors manager, so a change made
  // through one of them is seen by the others and by the tests.
  std::shared_ptr<UserService> users = std::make_shared<UserService>(nullptr);
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<AppEvents::FakeRestarter> restarter = std::make_shared<AppEvents::FakeRestarter>();
  std::shared_ptr<LoginErrorsManager> errors = std::make_shared<LoginErrorsManager>(nullptr, nullptr, users);
  std::shared_ptr<LoginService> login;
  std::shared_ptr<LinkingService> linking = std::make_shared<LinkingService>();
  // Keyed by the result of PathOf, such as "user/link/confirm". Answers are taken from the front
  // of the queue, so they are scripted in the order of the requests.
  std::map<std::string, std::deque<Answer>> answers;
  // Records the two new-link events as "before fb" and "after fb" in the order they are raised, so
  // one comparison checks both presence and order.
  std::vector<std::string> events;
  struct Reported {
    ErrorType type;
    std::string msg;
    AttrPtr<Attributes::Attr> data;
  };
  std::vector<Reported> reported;  // every error the manager heard of

  LinkingFixture() {
    login = std::make_shared<LoginService>(LoginService::LoginConfig{std::string(Base)});
    login->HttpClient = client;
    login->Users = users;
    login->SessionWatcher = session;
    login->SetErrorsManager(errors);
    // The tests reach into users->User() for its links, so a user has to exist before the first
    // link connects. It takes the id that the UserService already has.
    auto local = std::make_shared<LocalUser>();
    local->Id = users->UserId();
    users->SetUser(local);
    linking->HttpClient = client;
    linking->SessionWatcher = session;
    linking->Users = users;
    linking->Restarter = restarter;
    linking->SetLoginService(login);
    linking->SetErrorsManager(errors);
    client->On(Base, [this](const HttpRequest& request) {
      // operator[] creates an empty queue for a path nobody scripted, which then gets the default
      // answer. For a mapping request "[]" reads as a valid list without users.
      auto& queue = answers[PathOf(request.Url())];
      if (queue.empty()) return FakeHttpClient::MakeResponse(200, "[]");
      Answer a = queue.front();
      queue.pop_front();
      return FakeHttpClient::MakeResponse(a.status, a.body);
    });
    // One handler listens to both error events of the manager, so a test sees a report whichever
    // of the two it comes through. Tests that must tell them apart subscribe on their own.
    auto keep = [this](ErrorType type, const Base::Error& err, const AttrPtr<Attributes::Attr>& data) {
      reported.push_back({type, err.Msg, data});
    };
    errors->LoginError() += keep;
    errors->LinkingError() += keep;
    linking->NewLinkBeforeFriends() +=
        [this](const std::shared_ptr<ILink>& l) { events.push_back("before " + l->Name()); };
    linking->NewLinkAfterFriends() +=
        [this](const std::shared_ptr<ILink>& l) { events.push_back("after " + l->Name()); };
  }
  // The handlers capture the fixture. Disposing in the destructor's body lets the links go while
  // the event list, the answers and the other members still exist.
  ~LinkingFixture() override { linking->Dispose(); }

  // Adds one answer behind those already waiting for the path. An answer that no request takes
  // stays there for the next request, even in a later case of the same test.
  void Script(const std::string& path, int status, std::string body = "") {
    answers[path].push_back({status, std::move(body)});
  }
  // Counts from the start of the test, not from the current case. Tests that loop over cases
  // therefore note the size before acting and compare the difference.
  std::vector<std::shared_ptr<HttpRequest>> Sent(const std::string& path) const {
    std::vector<std::shared_ptr<HttpRequest>> out;
    for (const auto& r : client->Requests())
      if (PathOf(r->Url()) == path) out.push_back(r);
    return out;
  }
  // Registers a fake provider with a recognisable access token, so a test can search requests,
  // error data and logs for it. The caller keeps the link to connect it, disconnect it or make it
  // fail.
  std::shared_ptr<FakeLink> AddLink(std::string externalId = "100") {
    auto link = std::make_shared<FakeLink>(std::move(externalId), "secret-fb-token");
    linking->AddLink(link);
    return link;
  }
  // The {provider: count} of a mapping request's "ids".
  static std::map<std::string, int> IdCounts(const HttpRequest& request) {
    std::map<std::string, int> out;
    // "ids" is itself JSON text inside a form field, an object with one list per provider.
    // {"fb":["1","3"],"lf":["2"]} gives fb 2 and lf 1.
    auto parsed = Attributes::JsonAttrParser().ParseString(request.GetParamText("ids"));
    for (const auto& [provider, list] : *parsed->AsDic())
      out[std::string(provider)] = list->AsList()->Count();
    return out;
  }
};

// What "user/link" answers decides what follows: the events and a friends refresh, or an error.
TEST_F(LinkingFixture, TheLinkAnswerDecidesBetweenTheEventsAndAnError) {
  struct Case {
    int status;
    std::string error;  // empty: linked
    ErrorType type;
  };
  const std::vector<Case> cases = {
      {200, "", ErrorType::Link},
      {266, "", ErrorType::Link},
      {483, "Link data is invalid.", ErrorType::InvalidLinkData},
      {484, "Provider token is invalid.", ErrorType::InvalidProviderToken},
      {503, "Game is under maintenance.", ErrorType::MaintenanceMode},
      {408, "The connection timed out.", ErrorType::Connection},
      {475, "The connection could not be established.", ErrorType::Connection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // Drops the previous case's link, so that one link alone listens. The new-link handlers from
    // the fixture have to outlast Dispose, because the events are still expected afterwards.
    linking->Dispose();
    events.clear();
    reported.clear();
    // A case that linked leaves "100" under "fb" on the user. If it stayed, the next Connect would
    // find the link unchanged and send no request, and the scripted status would go unused.
    users->User()->Links.clear();
    auto link = AddLink();
    // The refresh needs at least one friend to ask for; this one produces exactly one mapping
    // request.
    link->FriendIds = {"7"};
    const size_t mappingsBefore = Sent("user/link/mapping").size();
    Script("user/link", c.status, "{}");
    link->Connect();
    if (c.error.empty()) {
      EXPECT_EQ(events, (std::vector<std::string>{"before fb", "after fb"}));
      EXPECT_TRUE(reported.empty());
      EXPECT_EQ(Sent("user/link/mapping").size(), mappingsBefore + 1) << "the friends are refreshed";
      EXPECT_TRUE(users->User()->HasLink("fb", std::string("100")));
    } else {
      EXPECT_TRUE(events.empty());
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_EQ(reported[0].type, c.type);
      EXPECT_EQ(reported[0].msg, c.error);
      // The error data carries the HTTP status, so a listener can tell apart two failures of the
      // same type, such as 408 and 475, which are both Connection.
      EXPECT_EQ(reported[0].data->AsDic()->GetValue("http_code")->ToInt(), c.status);
      EXPECT_EQ(Sent("user/link/mapping").size(), mappingsBefore);
    }
    link->Disconnect();
  }
  // The form: provider, then the link data in order, with the player's security token.
  auto first = Sent("user/link").at(0);
  EXPECT_EQ(first->GetParamText("provider_type"), "fb");
  EXPECT_EQ(first->GetParamText("external_id"), "100");
  EXPECT_EQ(first->GetParamText("fb_access_token"), "secret-fb-token");
  EXPECT_EQ(first->GetParamText("security_token"), users->SecurityToken());
  EXPECT_EQ(first->Url().find(users->SecurityToken()), std::string::npos) << "never in the URL";
}

// Two different reasons for silence. Without an external id there is nothing to link, so there are
// no events either. With an id that the user already has, the request is left out but the events
// and the friends refresh still follow.
TEST_F(LinkingFixture, NothingIsSentForEmptyLinkDataOrAnUnchangedLink) {
  auto link = AddLink("");
  link->Connect();
  EXPECT_TRUE(Sent("user/link").empty());
  EXPECT_TRUE(events.empty()) << "no account: no event";
  link->Disconnect();

  link->ExternalId = "100";
  // The external id comes first and the provider second. Both must match the link for it to count
  // as unchanged.
  users->User()->AddLink("100", "fb");
  link->FriendIds = {"7"};
  link->Connect();
  EXPECT_TRUE(Sent("user/link").empty()) << "the back end knows this link";
  EXPECT_EQ(events, (std::vector<std::string>{"before fb", "after fb"}));
  EXPECT_EQ(Sent("user/link/mapping").size(), 1u);
}

// Without a back end a new link is still announced, with no request sent. Confirming answers with
// an error, while a friends update answers with an empty list and no error.
TEST_F(LinkingFixture, WithoutABaseUrlTheEventsComeWithoutRequestsAndConfirmingIsNotSupported) {
  login->SetBaseUrl(std::nullopt);
  auto link = AddLink();
  link->FriendIds = {"7"};
  link->Connect();
  EXPECT_EQ(events, (std::vector<std::string>{"before fb", "after fb"}));
  EXPECT_TRUE(client->Requests().empty());
  std::optional<Base::Error> got;
  linking->ConfirmLink("t", LinkConfirmDecision::Keep,
                       [&](const std::optional<Base::Error>& err) { got = err; });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Msg, "Not supported");
  // The flag proves that the callback ran, since the expectations inside it would pass unnoticed
  // if it were never called.
  bool answered = false;
  linking->UpdateFriends({UserMapping("7", std::string("fb"))},
                         [&](const Users& list, const std::optional<Base::Error>& err) {
                           answered = true;
                           EXPECT_TRUE(list.empty());
                           EXPECT_FALSE(err);
                         });
  EXPECT_TRUE(answered);
}

// The arguments of one ConfirmLink event. Keeping the answer delegate lets a test reply after the
// handler has returned, and until then the confirmation stays open.
struct Raised {
  std::shared_ptr<ILink> link;
  LinkConfirmType type;
  AttrPtr<Attributes::Attr> data;
  ConfirmBackLinkDelegate answer;
};

// Waiting confirmations are raised one at a time, first in first out, each with the back end's
// own answer; none carries the provider's access token. A third one is not stranded.
TEST_F(LinkingFixture, ConfirmationsAreRaisedOneAtATimeWithTheirOwnAnswers) {
  std::vector<Raised> raised;
  linking->ConfirmLink() += [&](const std::shared_ptr<ILink>& l, LinkConfirmType t,
                                const AttrPtr<Attributes::Attr>& d, const ConfirmBackLinkDelegate& cbk) {
    raised.push_back({l, t, d, cbk});
  };
  auto a = AddLink("a");
  auto b = AddLink("b");
  auto c = AddLink("c");
  // The status selects the kind of question: 265 is LinkedToLoose, 267 is LinkedToLinked and 264
  // is LooseToLinked. The distinct tokens and names show later whether each confirmation kept its
  // own answer.
  Script("user/link", 265, R"({"confirm_link_token":"ta","user_info":{"name":"A"}})");
  Script("user/link", 267, R"({"confirm_link_token":"tb","user_info":{"name":"B"}})");
  Script("user/link", 264, R"({"confirm_link_token":"tc","user_info":{"name":"C"}})");
  a->Connect();
  b->Connect();
  c->Connect();
  // Three links have been answered with a question, but the second and third wait until the first
  // is closed.
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].type, LinkConfirmType::LinkedToLoose);

  const std::vector<std::pair<std::string, LinkConfirmType>> expected = {
      {"A", LinkConfirmType::LinkedToLoose},
      {"B", LinkConfirmType::LinkedToLinked},
      {"C", LinkConfirmType::LooseToLinked}};
  // Each answer sends its confirm request, gets the default reply at once and so raises the next
  // confirmation before returning. That is why i + 1 entries exist at the top of round i, and why
  // the count ends at 3.
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(raised.size(), i + 1);
    EXPECT_EQ(raised[i].type, expected[i].second);
    EXPECT_EQ(raised[i].data->AsDic()->Get("user_info")->AsDic()->GetValue("name")->ToString(),
              expected[i].first);
    EXPECT_EQ(raised[i].data->ToString().find("secret-fb-token"), std::string::npos);
    raised[i].answer(LinkConfirmDecision::Keep);
  }
  EXPECT_EQ(raised.size(), 3u);
  auto confirms = Sent("user/link/confirm");
  ASSERT_EQ(confirms.size(), 3u);
  EXPECT_EQ(confirms[0]->GetParamText("confirm_link_token"), "ta");
  EXPECT_EQ(confirms[1]->GetParamText("confirm_link_token"), "tb");
  EXPECT_EQ(confirms[2]->GetParamText("confirm_link_token"), "tc");
  // A second answer to a closed confirmation is ignored.
  raised[0].answer(LinkConfirmDecision::Change);
  EXPECT_EQ(Sent("user/link/confirm").size(), 3u);
}

// No handler is subscribed to ConfirmLink here, so nobody could ever answer. The service logs the
// link out once and sends no decision to the back end.
TEST_F(LinkingFixture, AConfirmationNobodyAnswersLogsTheLinkOut) {
  auto link = AddLink();
  Script("user/link", 265, R"({"confirm_link_token":"ta"})");
  link->Connect();
  EXPECT_EQ(link->LogoutCalls, 1);
  EXPECT_TRUE(Sent("user/link/confirm").empty());
}

// A bad confirmation answer is a parse error whose data holds the link data without its tokens.
TEST_F(LinkingFixture, AnUnreadableConfirmationAnswerIsReportedWithoutTheAccessToken) {
  int raisedCount = 0;
  linking->ConfirmLink() +=
      [&](const std::shared_ptr<ILink>&, LinkConfirmType, const AttrPtr<Attributes::Attr>&,
          const ConfirmBackLinkDelegate&) { ++raisedCount; };
  // Five ways to be unreadable: no JSON, an array in place of an object, no token, an empty token,
  // and a token of 513 characters, which is over the accepted length.
  const std::vector<std::string> bodies = {"not json", "[]", R"({"user_info":{}})",
                                           R"({"confirm_link_token":""})",
                                           R"({"confirm_link_token":")" + std::string(513, 'x') + R"("})"};
  for (const auto& body : bodies) {
    SCOPED_TRACE(body.substr(0, 30));
    linking->Dispose();
    reported.clear();
    auto link = AddLink();
    Script("user/link", 265, body);
    link->Connect();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].type, ErrorType::LinkParse);
    auto data = reported[0].data->AsDic();
    // The external id stays in the data so that the report can still be traced to an account at
    // the provider; the access token is checked both by key and by searching the whole text.
    EXPECT_EQ(data->GetValue("external_id")->ToString(), "100");
    EXPECT_FALSE(data->ContainsKey("fb_access_token"));
    EXPECT_EQ(data->ToString().find("secret-fb-token"), std::string::npos);
  }
  EXPECT_EQ(raisedCount, 0);
}

// The decision and the "user/link/confirm" answer: what is sent, what the link and the player
// become, and whether the game restarts.
TEST_F(LinkingFixture, TheDecisionAndItsAnswerDecideTheAccount) {
  // The id before any change. Cases that keep the account must end with it, and each round goes
  // back to it.
  const uint64_t me = users->UserId();
  struct Case {
    const char* name;
    LinkConfirmDecision decision;
    std::string answer;
    const char* sent;
    std::string error;
    bool restart;
    uint64_t userIdAfter;  // 0: a new one
    int logouts;
    int mappings;  // friend refreshes
  };
  // A change restarts the game when the answer names another id, as an object or as a bare number.
  // Naming the current id is treated like keeping the account. An id of 0 or a text reports an
  // error, clears the stored user and restarts, whereas an answer without an id reports the same
  // error but keeps the user and refreshes the friends.
  const std::vector<Case> cases = {
      {"cancel", LinkConfirmDecision::Cancel, "{}", "cancel", "", false, me, 1, 0},
      {"keep", LinkConfirmDecision::Keep, "{}", "keep", "", false, me, 0, 1},
      {"change to me", LinkConfirmDecision::Change, Record(me), "change", "", false, me, 0, 1},
      {"change to another", LinkConfirmDecision::Change, R"({"user_id":"4242"})", "change", "", true, 4242, 0,
       0},
      {"change to a bare id", LinkConfirmDecision::Change, "4343", "change", "", true, 4343, 0, 0},
      {"change to 0", LinkConfirmDecision::Change, R"({"user_id":0})", "change",
       "Confirm response did no contain a valid user id.", true, 0, 0, 0},
      {"change to text", LinkConfirmDecision::Change, R"({"user_id":"abc"})", "change",
       "Confirm response did no contain a valid user id.", true, 0, 0, 0},
      {"change without id", LinkConfirmDecision::Change, "{}", "change",
       "Confirm response did no contain a valid user id.", false, me, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    linking->Dispose();
    reported.clear();
    // The previous case may have moved the player to 4242 or 4343. Without going back, "change to
    // me" would name a different account and expect the wrong outcome.
    users->SetUserId(me);
    users->User()->Links.clear();
    restarter->Restarts = 0;
    const size_t confirmsBefore = Sent("user/link/confirm").size();
    const size_t mappingsBefore = Sent("user/link/mapping").size();
    std::vector<Raised> raised;
    // Dispose empties this event, so the handler has to be subscribed again for each case. Without
    // a subscriber the link would be logged out and no decision could be made.
    linking->ConfirmLink() += [&](const std::shared_ptr<ILink>& l, LinkConfirmType t,
                                  const AttrPtr<Attributes::Attr>& d, const ConfirmBackLinkDelegate& cbk) {
      raised.push_back({l, t, d, cbk});
    };
    auto link = AddLink();
    link->FriendIds = {"7"};
    Script("user/link", 265, R"({"confirm_link_token":"tok"})");
    // Queued before Connect because the confirm request is answered during the call that delivers
    // the decision.
    Script("user/link/confirm", 200, c.answer);
    link->Connect();
    ASSERT_EQ(raised.size(), 1u);
    raised[0].answer(c.decision);
    auto confirms = Sent("user/link/confirm");
    ASSERT_EQ(confirms.size(), confirmsBefore + 1);
    EXPECT_EQ(confirms.back()->GetParamText("decision"), c.sent);
    EXPECT_EQ(confirms.back()->GetParamText("security_token"), users->SecurityToken());
    EXPECT_EQ(restarter->Restarts, c.restart ? 1 : 0);
    // 0 stands for an id that can't be known beforehand, so that branch checks just that the
    // player is no longer the one from the start.
    if (c.userIdAfter != 0) {
      EXPECT_EQ(users->UserId(), c.userIdAfter);
    } else {
      EXPECT_NE(users->UserId(), me) << "the stored user was cleared";
    }
    EXPECT_EQ(link->LogoutCalls, c.logouts);
    EXPECT_EQ(Sent("user/link/mapping").size(), mappingsBefore + c.mappings);
    if (c.error.empty()) {
      EXPECT_TRUE(reported.empty());
    } else {
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_EQ(reported[0].type, ErrorType::LinkConfirmParse);
      EXPECT_EQ(reported[0].msg, c.error);
    }
    // The next login says whether the account changed, and why.
    auto form = [&] {
      std::string body;
      client->On(std::string(Base), [&](const HttpRequest& r) {
        body = r.GetParamText("link_change") + "/" + r.GetParamText("link_change_code");
        return FakeHttpClient::MakeResponse(500);
      });
      login->Login(nullptr);
      // The temporary script refers to the local body, so it must be gone before the lambda
      // returns. Clearing also removes the fixture's queue script, which is why that one is
      // installed again right after.
      client->ClearScripts();
      client->On(Base, [this](const HttpRequest& request) {
        auto& queue = answers[PathOf(request.Url())];
        if (queue.empty()) return FakeHttpClient::MakeResponse(200, "[]");
        Answer a = queue.front();
        queue.pop_front();
        return FakeHttpClient::MakeResponse(a.status, a.body);
      });
      return body;
    }();
    // 265 is the status that opened the confirmation. "change to another" gives "1/265"; "change
    // to 0" gives "0/0" although the game restarts, because no valid account was taken over.
    EXPECT_EQ(form, c.restart && c.userIdAfter != 0 ? "1/265" : "0/0");
    // Takes back the pending link change, so the next case's login form starts from "0/0" again.
    login->SetLinkState(0, false);
  }
}

TEST_F(LinkingFixture, ARejectedConfirmationClosesItWithoutTouchingTheLink) {
  std::vector<Raised> raised;
  linking->ConfirmLink() += [&](const std::shared_ptr<ILink>& l, LinkConfirmType t,
                                const AttrPtr<Attributes::Attr>& d, const ConfirmBackLinkDelegate& cbk) {
    raised.push_back({l, t, d, cbk});
  };
  auto a = AddLink("a");
  auto b = AddLink("b");
  Script("user/link", 265, R"({"confirm_link_token":"ta"})");
  Script("user/link", 267, R"({"confirm_link_token":"tb"})");
  // The refusal answers the first confirm request. The question is then closed without a logout, a
  // new-link event or a restart, and the queue moves on to the second link instead of getting
  // stuck.
  Script("user/link/confirm", 400, R"({"error":{"code":400,"msg":"nope"}})");
  a->Connect();
  b->Connect();
  raised.at(0).answer(LinkConfirmDecision::Change);
  EXPECT_EQ(a->LogoutCalls, 0);
  EXPECT_TRUE(events.empty()) << "not updated";
  EXPECT_EQ(restarter->Restarts, 0);
  ASSERT_EQ(raised.size(), 2u) << "the next one is raised";
  EXPECT_EQ(raised[1].link, b);
}

// Both obstacles are set at once to show the order of the checks. Each call reports to the
// callback once per failed check, so LoginLinks and LoginLink together give four messages, and the
// link's login is not called.
TEST_F(LinkingFixture, LinkingIsRefusedOfflineAndWhenImpersonatedInThatOrder) {
  auto link = AddLink();
  std::vector<std::string> got;
  auto keep = [&](const std::optional<Base::Error>& err) { got.push_back(err ? err->Msg : "none"); };
  session->SetSession(Connectivity::SessionMode::Offline);
  users->SetImpersonatedUserId(99);
  linking->LoginLinks(keep);
  linking->LoginLink(link, keep);
  EXPECT_EQ(got, (std::vector<std::string>{
                     "Linking disabled in Offline sessions", "Linking disabled for impersonated users",
                     "Linking disabled in Offline sessions", "Linking disabled for impersonated users"}));
  EXPECT_EQ(link->LoginCalls, 0);
  // A state change while impersonated is ignored.
  link->Connect();
  EXPECT_TRUE(client->Requests().empty());
  EXPECT_TRUE(events.empty());
}

// Refuses a single link, recognised by its address and not by its provider, since the fake links
// all share "fb". While rejected is null, each link passes.
struct RejectSecond : ILinkingRule {
  std::shared_ptr<ILink> rejected;
  bool ValidateLink(ILink& link) override { return &link != rejected.get(); }
};

// The chain goes on past a failing provider and a rejected link; LoginLink starts at its link.
TEST_F(LinkingFixture, TheLoginChainGoesOnPastFailuresAndRules) {
  auto a = AddLink("a");
  auto b = AddLink("b");
  auto c = AddLink("c");
  for (auto& l : {a, b, c}) l->ConnectOnLogin = false;
  auto rule = std::make_shared<RejectSecond>();
  rule->rejected = b;
  linking->AddLinkingRule(rule);
  // a fails, b is turned down by the rule and c logs in. The failure goes to the errors manager as
  // LinkLogin, while the final callback runs once and gets no error.
  a->FailNext(Base::Error("cancelled by the player"));
  int calls = 0;
  std::optional<Base::Error> last;
  linking->LoginLinks([&](const std::optional<Base::Error>& err) {
    ++calls;
    last = err;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(last);
  EXPECT_EQ(a->LoginCalls, 1);
  EXPECT_EQ(b->LoginCalls, 0);
  EXPECT_EQ(c->LoginCalls, 1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].type, ErrorType::LinkLogin);
  EXPECT_EQ(reported[0].msg, "cancelled by the player");
  EXPECT_EQ(reported[0].data->AsDic()->GetValue("provider_type")->ToString(), "fb");

  // The chain starts at b, which the rule still refuses, and goes on to c. a stands before the
  // starting point and keeps its count of 1.
  linking->LoginLink(b, nullptr);
  EXPECT_EQ(a->LoginCalls, 1);
  EXPECT_EQ(c->LoginCalls, 2) << "the links after it follow";
}

TEST_F(LinkingFixture, ALinkingErrorReachesTheServicesErrorEventAndLoginErrorsDoNot) {
  std::vector<ErrorType> seen;
  linking->ErrorEvent() +=
      [&](ErrorType t, const Base::Error&, const AttrPtr<Attributes::Attr>&) { seen.push_back(t); };
  auto link = AddLink();
  link->ConnectOnLogin = false;
  link->FailNext(Base::Error("no"));
  linking->LoginLinks(nullptr);
  // Linking is refused with InvalidLinkData. That error reaches the errors manager but not this
  // event, so the failed provider login remains the single entry in seen.
  Script("user/link", 483);
  link->Connect();
  EXPECT_EQ(seen, (std::vector<ErrorType>{ErrorType::LinkLogin}));
}

// Friends and users

TEST_F(LinkingFixture, MappingsGoInBlocksOneAtATime) {
  struct Case {
    int mappings;
    uint32_t block;
    std::vector<int> sent;
  };
  // 120 mappings in blocks of 50 go out as 50, 50 and 20. Exactly 100 make two requests with no
  // empty third one. A block size of 0 turns splitting off, and a list shorter than the block is
  // sent as it is.
  const std::vector<Case> cases = {
      {120, 50, {50, 50, 20}}, {100, 50, {50, 50}}, {120, 0, {120}}, {3, 50, {3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mappings) + " by " + std::to_string(c.block));
    linking->UserMappingsBlock = c.block;
    const size_t before = Sent("user/link/mapping").size();
    std::vector<UserMapping> mappings;
    for (int i = 0; i < c.mappings; ++i)
      mappings.emplace_back(std::to_string(i), std::string(i % 2 ? "fb" : "gp"));
    bool done = false;
    // The callback comes after the last block and not after each one, with the blocks sent in
    // turn.
    linking->UpdateFriends(mappings, [&](const Users&, const std::optional<Base::Error>& err) {
      done = true;
      EXPECT_FALSE(err);
    });
    EXPECT_TRUE(done);
    auto sent = Sent("user/link/mapping");
    ASSERT_EQ(sent.size() - before, c.sent.size());
    for (size_t i = 0; i < c.sent.size(); ++i) {
      // The mappings alternate between two providers, so a block's size is the sum of both lists.
      // operator[] gives 0 for a provider that is absent.
      auto counts = IdCounts(*sent[before + i]);
      EXPECT_EQ(counts["fb"] + counts["gp"], c.sent[i]);
      // Unlike "user/link" and "user/link/confirm", a mapping request carries no security token.
      EXPECT_FALSE(sent[before + i]->HasParam("security_token"));
    }
  }
  // The ids keep their order under their provider.
  HttpRequest req;
  // With blocks of two, the first request holds mappings "1" and "2". The third, although it is
  // also "fb", belongs to the next block and must not appear.
  linking->UserMappingsBlock = 2;
  ASSERT_TRUE(linking->SetupUserMappingsHttpRequest(
      req,
      {UserMapping("1", std::string("fb")), UserMapping("2", std::string("lf")),
       UserMapping("3", std::string("fb"))},
      0));
  EXPECT_EQ(req.GetParamText("ids"), R"({"fb":["1"],"lf":["2"]})");
  // One mapping fits into the first block, so nothing is left for the second and the method
  // returns false without a request to send.
  EXPECT_FALSE(linking->SetupUserMappingsHttpRequest(req, {UserMapping("1", std::string("fb"))}, 1));
}

TEST_F(LinkingFixture, AUserReturnedTwiceIsKeptOnceAtItsLastPlace) {
  // A link is needed for the name check below: "fb:b" comes from the link, not from the back end's
  // record.
  AddLink();
  // Three mappings in blocks of two make two requests. The first returns users 11 and 12, the
  // second returns 11 again, so 11 moves behind 12 and the friends end as 12, 11.
  linking->UserMappingsBlock = 2;
  Script("user/link/mapping", 200, "[" + Record(11, "a") + "," + Record(12, "b") + "]");
  Script("user/link/mapping", 200, "[" + Record(11, "a") + "]");
  std::vector<UserMapping> mappings = {{"a", "fb"}, {"b", "fb"}, {"c", "fb"}};
  Users got;
  linking->UpdateFriends(mappings, [&](const Users& list, const std::optional<Base::Error>&) { got = list; });
  ASSERT_EQ(users->Friends().size(), 2u);
  EXPECT_EQ(users->Friends()[0]->Id, 12u);
  EXPECT_EQ(users->Friends()[1]->Id, 11u);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(users->Friends()[0]->GetName("fb"), "fb:b") << "the links fill in their provider's data";
  // Refreshing known friends keeps each once.
  Script("user/link/mapping", 200, "[" + Record(12, "b") + "," + Record(11, "a") + "]");
  // Back to a single request for the whole list, which matches the single answer scripted above.
  linking->UserMappingsBlock = 0;
  linking->UpdateFriends(mappings, nullptr);
  EXPECT_EQ(users->Friends().size(), 2u);
  EXPECT_EQ(users->Users().size(), 2u) << "the selection went into the cache";
}

// A mapping answer is outside input: out of bounds, nothing of it is merged.
TEST_F(LinkingFixture, AnAnswerOutOfBoundsIsAParseErrorAndMergesNothing) {
  // One mapping per block allows at most two records in the answer, which makes the limit easy to
  // cross.
  linking->UserMappingsBlock = 1;
  // Holds three records, numbered 1 to 3: one more than a single mapping allows.
  std::string five = "[";
  for (int i = 1; i <= 3; ++i) five += (i > 1 ? "," : "") + Record(static_cast<uint64_t>(i));
  five += "]";
  // Besides the wrong shapes and the surplus record, there is a name of 4097 characters, an id of
  // 0 and a record without an id. The long name follows a valid user 5, which shows that the good
  // records before a bad one are dropped too.
  const std::vector<std::string> bodies = {
      "{}",
      "not json",
      five,
      "[" + Record(5) + R"(,{"user_id":"6","name":")" + std::string(4097, 'n') + R"("}])",
      R"([{"user_id":"0"}])",
      R"([{"no_id":1}])"};
  for (const auto& body : bodies) {
    SCOPED_TRACE(body.substr(0, 40));
    reported.clear();
    // Starts from no friends, so that an empty list afterwards proves that nothing was merged.
    users->SetFriends({});
    Script("user/link/mapping", 200, body);
    std::optional<Base::Error> got;
    linking->UpdateFriends({{"a", "fb"}},
                           [&](const Users&, const std::optional<Base::Error>& err) { got = err; });
    EXPECT_TRUE(got && got->HasError());
    EXPECT_TRUE(users->Friends().empty());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].type, ErrorType::UsersParse);
  }
  // Two records per mapping of the block are accepted.
  Script("user/link/mapping", 200, "[" + Record(1, "a") + "," + Record(2) + "]");
  std::optional<Base::Error> got;
  linking->UpdateFriends({{"a", "fb"}},
                         [&](const Users&, const std::optional<Base::Error>& err) { got = err; });
  EXPECT_FALSE(got);
  EXPECT_EQ(users->Friends().size(), 2u);
}

TEST_F(LinkingFixture, LookupsByIdAskOnlyForWhatIsNotCached) {
  // Has neither mappings nor a name; the lookup has to find it by its id alone.
  auto cached = std::make_shared<User>(77, std::nullopt, nullptr);
  users->SetUsers({cached});
  Users got;
  // The player's own id counts as known although it is not in the list set above. The result
  // follows the order of the ids asked for.
  linking->GetUsersById({77, users->UserId()},
                        [&](const Users& list, const std::optional<Base::Error>&) { got = list; });
  EXPECT_TRUE(client->Requests().empty()) << "all cached";
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]->Id, 77u);
  EXPECT_EQ(got[1]->Id, users->UserId());

  Script("user/link/mapping", 200, "[" + Record(88) + "]");
  // 77 is answered from the cache and 88 is requested, under the provider "lf", which stands for
  // the back end's own user ids. The caller still gets both users, in the order asked.
  linking->GetUsersById({77, 88}, [&](const Users& list, const std::optional<Base::Error>&) { got = list; });
  auto sent = Sent("user/link/mapping");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->GetParamText("ids"), R"({"lf":["88"]})");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]->Id, 88u);
  EXPECT_EQ(users->Users().back()->Id, 88u) << "the answer went into the cache";

  // By temporary id: only the cache, with the photos through the links.
  auto link = AddLink();
  // The unknown temporary id is left out of the result without an error, so two ids give one user.
  linking->GetUsersPhotosByTempId({cached->TempId, "unknown"}, 64,
                                  [&](const Users& list, const std::optional<Base::Error>&) { got = list; });
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->Id, 77u);
  EXPECT_EQ(link->PhotoRequests, (std::vector<std::string>{"77"}));
}

TEST_F(LinkingFixture, PhotosGoThroughEveryLinkAndTheLastErrorIsKept) {
  auto a = AddLink("a");
  auto b = AddLink("b");
  // One result per request, in order: a fails for user 1 and b for user 2. A failure stops
  // nothing, so both links are asked for both users. "b2 failed" comes last and replaces "a1
  // failed", and the whole list is handed back despite the errors.
  a->PhotoResults = {Base::Error("a1 failed"), std::nullopt};
  b->PhotoResults = {std::nullopt, Base::Error("b2 failed")};
  Users list = {std::make_shared<User>(1, std::nullopt, nullptr),
                std::make_shared<User>(2, std::nullopt, nullptr)};
  std::optional<Base::Error> got;
  Users back;
  linking->GetUsersPhotos(list, 32, [&](const Users& l, const std::optional<Base::Error>& err) {
    back = l;
    got = err;
  });
  EXPECT_EQ(a->PhotoRequests, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(b->PhotoRequests, (std::vector<std::string>{"1", "2"}));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->Msg, "b2 failed");
  EXPECT_EQ(back.size(), 2u);
}

TEST_F(LinkingFixture, ADisconnectDropsTheFriendsNoLinkKnows) {
  auto link = AddLink();
  link->FriendIds = {"a"};
  // User 1 is known to the link through "a"; user 2 is mapped to "b", which the link does not
  // list. Disconnecting removes user 2 and keeps user 1.
  users->SetFriends({std::make_shared<User>(1, std::vector<UserMapping>{{"a", "fb"}}, nullptr),
                     std::make_shared<User>(2, std::vector<UserMapping>{{"b", "fb"}}, nullptr)});
  link->Connect();
  link->Disconnect();
  ASSERT_EQ(users->Friends().size(), 1u);
  EXPECT_EQ(users->Friends()[0]->Id, 1u);
}

// A link can outlive the service, so Dispose has to take back the state handler that AddLink
// registered. It also empties ConfirmLink, which is why tests that dispose between cases subscribe
// again.
TEST_F(LinkingFixture, DisposeLetsTheLinksGo) {
  auto link = AddLink();
  EXPECT_EQ(link->StateHandlers(), 1u);
  linking->ConfirmLink() += [](const std::shared_ptr<ILink>&, LinkConfirmType,
                               const AttrPtr<Attributes::Attr>&, const ConfirmBackLinkDelegate&) {};
  linking->Dispose();
  EXPECT_EQ(link->StateHandlers(), 0u);
  EXPECT_TRUE(linking->ConfirmLink().Empty());
}

// The same account change as above, but with real requests to a local server. Nothing is answered
// during a call here; progress comes from running frames and polling the transport.
TEST(LinkingLoopback, ThePlayerTakesTheOtherAccountAndTheNextLoginCarriesTheChange) {
  using namespace Network::Testing;
  auto sink = std::make_shared<Engyn::CollectingLogSink>();
  // Collects the log output for the search at the end. The sink in use before is kept, because it
  // must be put back for the tests that follow.
  auto previous = Engyn::Debug::SetSink(sink);
  auto transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  auto runner = std::make_shared<Utils::FrameCoroutineRunner>();
  auto client = std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  // The process id keeps test runs that happen at the same time out of each other's folder; a
  // leftover from an earlier process with the same id is removed first.
  const auto folder =
      std::filesystem::temp_directory_path() / ("linking-loopback-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  {
    // Lives in an inner scope, so the server and its routes are gone before their data folder is
    // deleted. The routes are declared after the server they refer to and are therefore destroyed
    // before it.
    LocalBackend server;
    LoginRouteOptions options;
    options.dataFolder = folder;
    LoginRoute route(server, options);
    LinkRoutes links(server);
    // Lets the login answer include the accounts stored by the link routes. Without it the second
    // login would not bring back "fb-100".
    route.SetLoginDataFields([&](const std::string& userId) { return links.LoginDataFields(userId); });

    auto users = std::make_shared<UserService>(nullptr);
    auto session = std::make_shared<Connectivity::FakeSessionWatcher>();
    auto errors = std::make_shared<LoginErrorsManager>(nullptr, nullptr, users);
    auto login = std::make_shared<LoginService>(LoginService::LoginConfig{server.BaseUrl()});
    login->HttpClient = client;
    login->Users = users;
    login->SessionWatcher = session;
    login->SetErrorsManager(errors);
    auto restarter = std::make_shared<AppEvents::FakeRestarter>();
    auto linking = std::make_shared<LinkingService>();
    linking->HttpClient = client;
    linking->SessionWatcher = session;
    linking->Users = users;
    linking->Restarter = restarter;
    linking->SetLoginService(login);
    linking->SetErrorsManager(errors);
    auto link = std::make_shared<FakeLink>("fb-200", "secret-access");
    linking->AddLink(link);

    // Runs a frame, then waits up to 20 ms for network activity, until the condition holds or 20
    // seconds have passed. The condition is checked once more at the end, so a result from the
    // last poll still counts and a timeout returns false instead of hanging.
    auto frameUntil = [&](const std::function<bool()>& done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        runner->Frame();
        transport->PollFor(std::chrono::milliseconds(20));
      }
      return done();
    };
    auto runLogin = [&] {
      bool ended = false;
      login->Login([&](const std::optional<Base::Error>& err) {
        ended = true;
        // The message is evaluated when the expectation fails, and then err is known to hold a
        // value, so a successful login does not touch an empty optional.
        EXPECT_FALSE(err && err->HasError()) << err->Msg;
      });
      EXPECT_TRUE(frameUntil([&] { return ended; }));
    };

    runLogin();
    const std::string first = std::to_string(users->UserId());
    // The player's account already has another provider account.
    links.SetLink("fb", "fb-100", first);
    // The link was stored directly in the back end, so the client learns of it by logging in
    // again.
    runLogin();
    ASSERT_TRUE(users->User()->HasLink("fb", std::string("fb-100")));

    std::vector<Raised> raised;
    linking->ConfirmLink() += [&](const std::shared_ptr<ILink>& l, LinkConfirmType t,
                                  const AttrPtr<Attributes::Attr>& d, const ConfirmBackLinkDelegate& cbk) {
      raised.push_back({l, t, d, cbk});
    };
    // The provider logs in as "fb-200" while the player's account holds "fb-100" and nobody owns
    // "fb-200". That is the linked-to-loose case, so the back end asks before changing anything.
    linking->LoginLinks(nullptr);
    ASSERT_TRUE(frameUntil([&] { return !raised.empty(); }));
    EXPECT_EQ(raised[0].type, LinkConfirmType::LinkedToLoose);
    raised[0].answer(LinkConfirmDecision::Change);
    // The restart is the last visible step of the change, so once it is counted the new user id is
    // in place.
    ASSERT_TRUE(frameUntil([&] { return restarter->Restarts == 1; }));
    const std::string second = std::to_string(users->UserId());
    EXPECT_NE(second, first);
    EXPECT_EQ(links.Owner("fb", "fb-200"), second);

    // The restarted game logs in as the other account and says why.
    runLogin();
    std::vector<BackendRequest> logins;
    // Three logins are expected: the first one, the one that fetched "fb-100", and the one after
    // the change. The last must carry the new id and the reason 265, the one before it no change.
    for (const auto& r : server.Log())
      if (r.path == LocalBackend::LoginPath) logins.push_back(r);
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[2].userId, second);
    EXPECT_EQ(logins[2].form.at("link_change"), "1");
    EXPECT_EQ(logins[2].form.at("link_change_code"), "265");
    EXPECT_EQ(logins[1].form.at("link_change"), "0");
    EXPECT_TRUE(users->User()->HasLink("fb", std::string("fb-200")));

    // The secrets rode in the bodies only.
    const std::string token = users->SecurityToken();
    std::vector<std::string> paths;
    for (const auto& r : server.Log()) {
      paths.push_back(r.path);
      EXPECT_EQ(r.query.find(token), std::string::npos) << r.path;
      EXPECT_EQ(r.query.find("secret-access"), std::string::npos) << r.path;
      if (r.path == LinkRoutes::LinkPath || r.path == LinkRoutes::ConfirmPath) {
        EXPECT_EQ(r.form.at("security_token"), token);
      }
    }
    // One request each: the third login finds "fb-200" on the account and must not start linking
    // again.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/link"), 1);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "user/link/confirm"), 1);
    const std::string logged = sink->Text();
    EXPECT_EQ(logged.find(token), std::string::npos);
    EXPECT_EQ(logged.find("secret-access"), std::string::npos);
    // The linking service lets go of its link and requests first, then the client they ran through
    // is closed, both while the server is still there.
    linking->Dispose();
    client->Dispose();
  }
  Engyn::Debug::SetSink(previous);
  std::filesystem::remove_all(folder);
}

// The back-end login binds the linking service with every bound link and rule, in order.
TEST(LinkingInstaller, TheBackendLoginBindsTheLinkingServiceWithItsLinksAndSettings) {
  Dependency::DependencyContainer container;
  container.Bind<Network::IBackendEnvironment>().ToInstance(std::make_shared<Network::FakeBackendEnvironment>(
      Network::Environment{"local", "http://127.0.0.1:9/api/v3"}));
  container.Bind<Network::IHttpClient>().ToInstance(std::make_shared<FakeHttpClient>());
  container.Bind<Connectivity::ISessionWatcher>().ToInstance(
      std::make_shared<Connectivity::FakeSessionWatcher>());
  container.Bind<AppEvents::IRestarter>().ToInstance(std::make_shared<AppEvents::FakeRestarter>());
  const auto folder =
      std::filesystem::temp_directory_path() / ("linking-installer-" + std::to_string(::getpid()));
  container.Bind<Attributes::IAttrStorage>(std::string("persistent"))
      .ToInstance(std::make_shared<Attributes::FileAttrStorage>(folder.string()));
  auto first = std::make_shared<FakeLink>("1");
  auto second = std::make_shared<FakeLink>("2");
  // Two bindings of the same interface add up instead of replacing each other; the handler counts
  // below show that both links arrived.
  container.Bind<ILink>().ToInstance(first);
  container.Bind<ILink>().ToInstance(second);
  LoginInstaller installer;
  // Set before the bindings are installed, with values that the service is then expected to hold.
  installer.Settings.UserMappingsBlock = 20;
  installer.Settings.AutoupdateFriendsPhotoSize = 128;
  installer.InstallBindings(container);
  auto linking = container.Resolve<ILinkingService>();
  // The container hands out the interface, while the settings are fields of the concrete class.
  // The raw pointer borrows from linking, which must stay alive while it is used.
  auto* service = dynamic_cast<LinkingService*>(linking.get());
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->UserMappingsBlock, 20u);
  EXPECT_EQ(service->AutoUpdateFriendsPhotosSize, 128u);
  EXPECT_TRUE(service->Login() && service->ErrorsManager() && service->Restarter);
  // Exactly one handler per link: 0 would mean that the link was not added, and 2 that its state
  // changes would be handled twice.
  EXPECT_EQ(first->StateHandlers(), 1u);
  EXPECT_EQ(second->StateHandlers(), 1u);
  service->Dispose();
  std::filesystem::remove_all(folder);
}

}  // namespace
