// The legal agreement's service: when the login data makes it show its popup, and what the
// accepted age's post sends and keeps of the answer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/login/UserAgreementService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/HttpRequest.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;

// Fixed app details for the fake device. The country "ES" is the value that comes back in the
// posted body.
class CountryAppInfo : public Engyn::Object, public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return "moss"; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return "1"; }
  std::string ShortVersion() override { return "1.0"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return "ES"; }
};

Attributes::AttrPtr<Attributes::Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// Has no trailing slash, whereas the agreement address continues with "/legal/agreement"; the
// slash between them must come from joining the two.
constexpr const char* kBase = "https://moss.test/api/v3";
constexpr const char* kAgreementUrl = "https://moss.test/api/v3/legal/agreement";

// Shares one set of fakes between the service and the test. The table tests call SetUp again for
// each row, which replaces endpoint, local user and service but keeps events and http. A replaced
// service must therefore stop reacting to events, and a later On for the same address must win
// over the earlier one.
struct Agreement : testing::Test {
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<FakeUserService> users = std::make_shared<FakeUserService>(42);
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<EmptyLoginService> endpoint;
  std::shared_ptr<UserAgreementService> service;
  std::vector<bool> shown;  // the skippable flag of each show

  void SetUp() override {
    // Needed because SetUp also runs by hand in the middle of a test, when shows of an earlier row
    // may still be listed.
    shown.clear();
    device->App = std::make_shared<CountryAppInfo>();
    endpoint = std::make_shared<EmptyLoginService>(std::string(kBase));
    users->Local = std::make_shared<LocalUser>();
    service = std::make_shared<UserAgreementService>(endpoint, users, events, http, device);
    service->ShowPopupCallback = [this](bool skippable) { shown.push_back(skippable); };
  }
};

TEST_F(Agreement, LoginDataDecidesWhenThePopupShows) {
  struct Case {
    const char* loginData;
    bool newUser;
    std::vector<bool> atGameLoaded;
    std::vector<bool> atTutorialEnd;
  };
  // Until it is accepted, the popup shows at both moments for an existing player: the first row
  // expects {false} at game load and {false} again at the tutorial's end. A missing or wrongly
  // typed entry counts as nothing to show.
  const std::vector<Case> cases = {
      {R"({"legal_agreement":{"display":true,"skippable":false}})", false, {false}, {false}},
      {R"({"legal_agreement":{"display":true,"skippable":true}})", false, {true}, {true}},
      // A new player sees it at the end of the main tutorial only.
      {R"({"legal_agreement":{"display":true,"skippable":true}})", true, {}, {true}},
      {R"({"legal_agreement":{"display":false,"skippable":true}})", false, {}, {}},
      {R"({"legal_agreement":{}})", false, {}, {}},
      {R"({})", false, {}, {}},
      {R"({"legal_agreement":"yes"})", false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loginData);
    // The framework has already run SetUp once before the body; this run gives the row its own
    // service and local user. Were the first row's service still listening, the second row would
    // see an extra false beside its true.
    SetUp();
    // Set before the login data is loaded, so the flag is in place whenever the service reads it.
    users->Local->IsNewUser = c.newUser;
    service->LoadUserData(Json(c.loginData));
    events->TriggerGameWasLoaded();
    EXPECT_EQ(shown, c.atGameLoaded);
    // Emptied between the two events so that the second check counts the tutorial's show alone.
    shown.clear();
    events->MainTutorialFinished().Run();
    EXPECT_EQ(shown, c.atTutorialEnd);
    shown.clear();
  }
}

TEST_F(Agreement, EveryLoginReadsTheStateAnew) {
  service->LoadUserData(Json(R"({"legal_agreement":{"display":true}})"));
  service->LoadUserData(Json(R"({"legal_agreement":{"display":true}})"));
  events->TriggerGameWasLoaded();
  EXPECT_EQ(shown.size(), 1u) << "a second login does not register twice";
  shown.clear();
  service->LoadUserData(Json(R"({"legal_agreement":{"display":false}})"));
  // Both moments that can show the popup are fired, so a registration left on either one would be
  // noticed.
  events->TriggerGameWasLoaded();
  events->MainTutorialFinished().Run();
  EXPECT_TRUE(shown.empty()) << "an earlier registration is removed";
  // Data that is not a dictionary changes nothing.
  service->LoadUserData(Json(R"({"legal_agreement":{"display":true}})"));
  // Neither an array nor null may clear the earlier display state or register again: one show is
  // expected after the three loads.
  service->LoadUserData(Json("[1]"));
  service->LoadUserData(nullptr);
  events->TriggerGameWasLoaded();
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Agreement, PostCarriesAgeUserAndCountry) {
  http->On(kAgreementUrl, 200, R"({"is_anonymous":false})");
  std::optional<bool> result;
  service->AcceptUserAgreement(25, [&](bool ok) { result = ok; });
  // An assert rather than an expect, because the next line takes the first request.
  ASSERT_EQ(http->Requests().size(), 1u);
  const Network::HttpRequest& req = *http->Requests()[0];
  EXPECT_EQ(req.Method(), Network::HttpRequest::MethodType::POST);
  // Compares just the start of the address, so anything appended after it, such as a query, does
  // not fail the test.
  EXPECT_EQ(req.Url().substr(0, std::string(kAgreementUrl).size()), kAgreementUrl);
  auto params = req.BodyParams();
  ASSERT_TRUE(params);
  // The keys are compared as a list, so their order counts too.
  EXPECT_EQ(params->Keys(), (std::vector<std::string>{"age", "user_id", "country"}));
  EXPECT_EQ(params->GetValue("age")->ToString(), "25");
  EXPECT_EQ(params->GetValue("user_id")->ToString(), "42");
  EXPECT_EQ(params->GetValue("country")->ToString(), "ES");
  // The optional tells a callback that did not run (empty) from one that reported false.
  EXPECT_EQ(result, true);
}

TEST_F(Agreement, AnswerDecidesWhetherItStaysRequired) {
  struct Case {
    int status;
    const char* body;
    bool accepted;
  };
  // Acceptance needs both a success status and a dictionary as the body. 399 still counts as
  // success and 403 does not, although both send the same body; 204 with an array fails on the
  // body alone.
  const std::vector<Case> cases = {
      {200, R"({"is_anonymous":true,"enable_facebook":false})", true},
      {399, R"({"is_anonymous":true})", true},
      {200, "accepted", false},  // success status, but not JSON
      {200, "", false},
      {204, "[1,2]", false},  // JSON, but not a dictionary
      {403, R"({"is_anonymous":true})", false},
      {475, "", false},
      {500, R"({"error":{"code":500}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    SetUp();
    // Starts as false while the accepted rows answer true, so a changed flag proves that the
    // answer was stored. The 403 row also answers true and must leave it false.
    users->Local->IsAnonymous = false;
    http->On(kAgreementUrl, c.status, c.body);
    service->LoadUserData(Json(R"({"legal_agreement":{"display":true,"skippable":false}})"));
    std::vector<bool> results;
    service->AcceptUserAgreement(30, [&](bool ok) { results.push_back(ok); });
    // Comparing the whole list also checks that the callback ran exactly once, on refusals as
    // well.
    EXPECT_EQ(results, std::vector<bool>{c.accepted});
    EXPECT_EQ(service->ShouldDisplayPopup(), !c.accepted);
    EXPECT_EQ(users->Local->IsAnonymous, c.accepted) << "the flags are stored only when accepted";
    events->TriggerGameWasLoaded();
    EXPECT_EQ(shown.size(), c.accepted ? 0u : 1u) << "a refused agreement shows again at the next load";
  }
}

TEST_F(Agreement, SecondAcceptWhileInFlightSendsNothing) {
  // NextFrame keeps the answer back until Update(), which leaves the first post in flight while
  // the second accept arrives.
  http->On(kAgreementUrl, 200, R"({"is_anonymous":false})", {}, Network::FakeHttpClient::Timing::NextFrame);
  std::vector<bool> results;
  service->AcceptUserAgreement(25, [&](bool ok) { results.push_back(ok); });
  // This accept joins the waiting post: the request count stays at 1, yet its callback is kept and
  // gets true along with the first.
  service->AcceptUserAgreement(25, [&](bool ok) { results.push_back(ok); });
  EXPECT_EQ(http->Requests().size(), 1u);
  EXPECT_TRUE(results.empty());
  http->Update();
  EXPECT_EQ(results, (std::vector<bool>{true, true})) << "both learn the one answer";
  // The finished answer must clear the in-flight state, or this accept would be swallowed and the
  // count would stay at 1. It also shows that a null callback is allowed.
  service->AcceptUserAgreement(25, nullptr);
  EXPECT_EQ(http->Requests().size(), 2u) << "once answered, a new accept posts again";
}

}  // namespace
