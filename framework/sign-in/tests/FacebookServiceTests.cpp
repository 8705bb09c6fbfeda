// The Facebook service over the scripted client: login, retries and failures, friends, photos,
// logout, the dialogs and queries, and the request records they fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "framework/sign-in/facebook/EngynFacebook.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/sign-in/FakeFacebookClient.hpp"

namespace Lanternfold::Facebook {
namespace {

using Engyn::SignIn::FakeFacebookClient;
using Person = FakeFacebookClient::Person;

// Runs the Facebook service against a scripted client and checks both what it answers and what it
// asked the client, which records its calls in order. The fixture counts state changes and offers
// two ways to log in: one returns the answer as it stands at once, the other an answer that fills
// in later. Time moves on two clocks: client frames advance the client's delayed work, while host
// steps run the service's runner and the downloads. The last three tests need no fixture; they
// cover the request records and the empty service.
struct FacebookService : ::testing::Test {
  Engyn::HeadlessHost host;
  std::shared_ptr<FakeFacebookClient> client = std::make_shared<FakeFacebookClient>();
  std::shared_ptr<EngynFacebook> fb = std::make_shared<EngynFacebook>(client);
  int states = 0;
  Engyn::Subscription sub = fb->StateChangeEvent().Subscribe([this] { ++states; });

  // The runner is a component in the host's scene, so the shared pointer refers to it without
  // owning it. The host is the first member and is destroyed last, after the service that uses the
  // runner.
  FacebookService() {
    auto runner = Engyn::SceneObject::Create("Runner")->AddComponent<Utils::EngynUpdateRunner>();
    fb->SetRunner(std::shared_ptr<Utils::ICoroutineRunner>(std::shared_ptr<void>(), runner.Get()));
    // The values of a person are id, name, uses the app, silhouette, picture address and texture.
    // Ash uses the app and has a real picture; Birch does not use it and has a silhouette, whose
    // address the service is expected to drop.
    client->User = {"42", "Fern Moss", true, false, "https://pics.test/42.png", nullptr};
    client->Friends = {{"7", "Ash", true, false, "https://pics.test/7.png", nullptr},
                       {"8", "Birch", false, true, "https://pics.test/silhouette.png", nullptr}};
    fb->LoginPermissions() = {"public_profile", "user_friends"};
  }

  // The count is kept apart from the error, because a success and a callback that never ran both
  // leave the error empty.
  struct Answer {
    int calls = 0;
    OptionalError err;
  };
  // The answer as it stands when the call returns; LoginLater's fills in later.
  Answer Login(bool withUi) { return *LoginLater(withUi); }
  // The callback holds its own share of the answer, so when it arrives frames after this call has
  // returned it still has somewhere to write.
  std::shared_ptr<Answer> LoginLater(bool withUi) {
    auto a = std::make_shared<Answer>();
    fb->Login(
        [a](const OptionalError& err) {
          ++a->calls;
          a->err = err;
        },
        withUi);
    return a;
  }
  // Counts the dialogs opened, retries included. The whole text is compared, so "logout" is not
  // counted.
  int LoginCalls() const {
    return static_cast<int>(std::count(client->Calls.begin(), client->Calls.end(), "login"));
  }
};

TEST_F(FacebookService, ALoginReadsTheProfileTokenAndFriendsThenTellsOnce) {
  const Answer a = Login(true);
  ASSERT_EQ(a.calls, 1);
  EXPECT_TRUE(Base::Error::IsNullOrEmpty(a.err));
  EXPECT_EQ(client->LastPermissions, (std::vector<std::string>{"public_profile", "user_friends"}));
  // The full list fixes the order: initialise, dialog, profile, friends. A further call, or a
  // changed field list, would fail here.
  EXPECT_EQ(client->Calls,
            (std::vector<std::string>{
                "init", "login", "graph GET me?fields=id,name,installed,picture.width(100).height(100)",
                "graph GET /me/friends?fields=id,name,installed,picture.width(100).height(100)"}));
  ASSERT_TRUE(fb->User());
  EXPECT_EQ(fb->User()->UserId, "42");
  EXPECT_EQ(fb->User()->Name, "Fern Moss");
  EXPECT_TRUE(fb->User()->UsesApp);
  EXPECT_EQ(fb->User()->AccessToken, "fake-access-token");
  EXPECT_EQ(fb->User()->PhotoUrl, "https://pics.test/42.png");
  // One change for the whole login, although the client was asked four times.
  EXPECT_EQ(states, 1);
  EXPECT_TRUE(fb->IsConnected());
  EXPECT_FALSE(fb->IsConnecting());
  EXPECT_TRUE(fb->HasPermissions({"user_friends"}));
  // Every permission in the list must be held; a single missing one makes the answer false.
  EXPECT_FALSE(fb->HasPermissions({"user_friends", "email"}));
  EXPECT_EQ(fb->User()->ToString().find("fake-access-token"), std::string::npos);

  // Already holding a token: no dialog, the profile is read again.
  const Answer again = Login(false);
  EXPECT_EQ(again.calls, 1);
  EXPECT_FALSE(again.err);
  // The count is still 1, the dialog of the first login: with a token in hand, a login without the
  // dialog succeeds instead of failing with "Login needs ui.".
  EXPECT_EQ(LoginCalls(), 1);
}

TEST_F(FacebookService, ConnectingLastsFromTheRequestToTheEndAndHidesTheClientsLogin) {
  // Each client step now takes two frames. Initialising ends after frame 2 and the dialog after
  // frame 4; the profile and the friends take the rest, for which the last loop allows up to eight
  // more.
  client->DelayFrames = 2;
  std::vector<std::pair<bool, bool>> seen;  // connected, connecting at each state change
  auto watch = fb->StateChangeEvent().Subscribe([&] {
    seen.push_back({fb->IsConnected(), fb->IsConnecting()});
  });
  const auto a = LoginLater(true);
  for (int i = 0; i < 2; ++i) client->Frame();  // initialised: the dialog opens
  EXPECT_TRUE(fb->IsConnecting());
  for (int i = 0; i < 2; ++i) client->Frame();  // logged in: the profile is being read
  EXPECT_TRUE(client->IsLoggedIn());
  // The client has a login by now, but the service must not call itself connected until the
  // profile and friends are read, or listeners would find no user.
  EXPECT_FALSE(fb->IsConnected()) << "still connecting";
  EXPECT_TRUE(seen.empty());
  for (int i = 0; i < 8 && client->Pending(); ++i) client->Frame();
  EXPECT_EQ(a->calls, 1);
  EXPECT_FALSE(a->err);
  // One entry, with connected already true and connecting already false: the flags are settled
  // before the listeners are told.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}}));
}

// Each row: what the client does, the answer, how many dialogs opened.
TEST_F(FacebookService, TheFailureTable) {
  // Code 0 with an empty message stands for no error. Failures from the Graph have code 0 too, so
  // the message is what tells them from success.
  struct Case {
    const char* name;
    std::function<void(FakeFacebookClient&)> script;
    bool withUi;
    int code;
    std::string msg;
    int logins;
    int stateChanges;
  };
  // A failed login call is tried again, which gives the third row two dialogs but one answer and
  // one state change. A closed dialog is the player's choice and is not retried, and neither are
  // failures of the profile or the friends. The first row never reaches the dialog and is the only
  // one without a state change.
  const std::vector<Case> cases = {
      {"no dialog and no token", [](FakeFacebookClient&) {}, false, 100, "Login needs ui.", 0, 0},
      {"dialog closed", [](FakeFacebookClient& c) { c.CancelNextLogin(); }, true, 101, "Login cancelled.", 1,
       1},
      {"client error, then fine", [](FakeFacebookClient& c) { c.FailNext("login", "net down"); }, true, 0, "",
       2, 1},
      {"profile error", [](FakeFacebookClient& c) { c.FailNext("me", "graph down"); }, true, 0, "graph down",
       1, 1},
      {"profile unreadable", [](FakeFacebookClient& c) { c.AnswerNext("me", "{not json"); }, true, 0,
       "Could not read the user json", 1, 1},
      {"profile without a name",
       [](FakeFacebookClient& c) { c.AnswerNext("me", R"({"id":"42","name":null})"); }, true, 0,
       "Could not read the user json", 1, 1},
      {"friends error", [](FakeFacebookClient& c) { c.FailNext("friends", "friends down"); }, true, 0,
       "friends down", 1, 1},
      {"friends unreadable", [](FakeFacebookClient& c) { c.AnswerNext("friends", "[1,"); }, true, 0,
       "Could not read the friends json", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a new client and a new service: retries are counted over the life of a
    // service, so a shared one would bring used-up retries into later rows.
    client = std::make_shared<FakeFacebookClient>();
    client->User = {"42", "Fern Moss", true, false, "", nullptr};
    fb = std::make_shared<EngynFacebook>(client);
    states = 0;
    // The old subscription belongs to the service just replaced, so the counter has to subscribe
    // to the new one.
    sub = fb->StateChangeEvent().Subscribe([this] { ++states; });
    c.script(*client);
    const Answer a = Login(c.withUi);
    ASSERT_EQ(a.calls, 1);
    EXPECT_EQ(a.err ? a.err->Code : 0, c.code);
    EXPECT_EQ(a.err ? a.err->Msg : "", c.msg);
    EXPECT_EQ(LoginCalls(), c.logins);
    EXPECT_EQ(states, c.stateChanges);
    EXPECT_FALSE(fb->IsConnecting());
    if (c.msg == "Could not read the user json") {
      EXPECT_FALSE(fb->User()) << "the user stays as it was";
    }
    if (c.msg == "Could not read the friends json") {
      // After an unreadable list the friends count as not loaded, which differs from an account
      // that simply has none.
      EXPECT_TRUE(fb->Friends().empty());
      EXPECT_FALSE(fb->InitializedFriends());
    }
  }
}

TEST_F(FacebookService, FailedLoginsAreRetriedWithTheDialogThreeTimesInTheServicesLife) {
  // Six failures are queued and five are used: the first login takes four, one attempt and three
  // retries, and the second takes one because the retries are spent.
  for (int i = 0; i < 6; ++i) client->FailNext("login", "flaky");
  const Answer first = Login(true);
  EXPECT_EQ(first.err ? first.err->Msg : "", "flaky");
  EXPECT_EQ(LoginCalls(), 4) << "the attempt and three retries";
  // One logout for each retry and none for the first attempt, so every retry starts from a
  // logged-out client.
  EXPECT_EQ(std::count(client->Calls.begin(), client->Calls.end(), "logout"), 3);
  const Answer second = Login(true);
  EXPECT_EQ(second.err ? second.err->Msg : "", "flaky");
  EXPECT_EQ(LoginCalls(), 5) << "no retries left";
  // One change for each login call, not for each attempt: 5 dialogs, 2 changes.
  EXPECT_EQ(states, 2);
}

TEST_F(FacebookService, FriendsAreDeduplicatedAndASilhouetteHasNoAddress) {
  // The same id again under another name. The first entry wins, so the name stays "Ash" and the
  // list stays at two.
  client->Friends.push_back({"7", "Ash again", true, false, "", nullptr});
  ASSERT_FALSE(Login(true).err);
  ASSERT_EQ(fb->Friends().size(), 2u);
  EXPECT_EQ(fb->Friends()[0].Name, "Ash");
  EXPECT_EQ(fb->Friends()[0].PhotoUrl, "https://pics.test/7.png");
  EXPECT_EQ(fb->Friends()[1].PhotoUrl, "") << "silhouette";
  EXPECT_FALSE(fb->Friends()[1].UsesApp);
  EXPECT_TRUE(fb->InitializedFriends());
  // An empty filter takes everyone; the ids are joined by commas in the order of the list.
  EXPECT_EQ(fb->GetFriendsIds({}), "7,8");
  EXPECT_EQ(fb->GetFriendsIds([](const FacebookUser& u) { return u.UsesApp; }), "7");

  // A refresh adds the new, keeps the known, never removes.
  client->Friends = {{"9", "Cedar", true, false, "", nullptr}, {"8", "Birch", false, true, "", nullptr}};
  int calls = 0;
  fb->RefreshFriends([&](const OptionalError& err) {
    ++calls;
    EXPECT_FALSE(err);
  });
  EXPECT_EQ(calls, 1);
  // 7 stays although the client no longer names it, 8 is not added twice, and 9 goes to the end,
  // even though the client listed it first.
  EXPECT_EQ(fb->GetFriendsIds({}), "7,8,9");
}

TEST_F(FacebookService, LogoutClearsUserAndFriendsAtThePerFrameCheck) {
  ASSERT_FALSE(Login(true).err);
  // For three frames the client goes on reporting the account after it was told to log out, so the
  // service has to wait and may not clear anything yet.
  client->LogoutFrames = 3;
  int calls = 0;
  fb->Logout([&](const OptionalError& err) {
    ++calls;
    EXPECT_FALSE(err);
  });
  EXPECT_EQ(calls, 0) << "the client still reports the account";
  EXPECT_EQ(fb->Friends().size(), 2u);
  // The client's frame comes before the host's step, so the service's check sees the client's
  // newest state in the same round.
  for (int i = 0; i < 3; ++i) {
    client->Frame();
    host.Step();
  }
  EXPECT_EQ(calls, 1);
  // Code that tests only for a null user would take a logged-out player for a signed-in one; the
  // empty id is the sign to look for.
  ASSERT_TRUE(fb->User());
  EXPECT_TRUE(fb->User()->UserId.empty()) << "an empty user, not none";
  EXPECT_TRUE(fb->Friends().empty());
  EXPECT_FALSE(fb->InitializedFriends());
  EXPECT_EQ(states, 2);
  // More frames must not repeat the answer: the check has to stop once the logout is done.
  host.StepFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(FacebookService, LoadPhotoAnswersOnceOnEveryPath) {
  auto web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(web);
  // A real encoded image, because the downloaded bytes have to decode into a texture.
  const std::vector<uint8_t> png = Engyn::Texture2D::Create(100, 100)->EncodeToPNG();
  web->On("https://pics.test/42.png", Engyn::FakeWebResponse{.body = std::string(png.begin(), png.end())});
  web->On("https://pics.test/7.png", Engyn::FakeWebResponse{.responseCode = 500});
  client->Friends.push_back({"9", "Cedar", true, false, "http://pics.test/9.png", nullptr});
  client->Friends.push_back({"10", "Dune", true, true, "", Engyn::Texture2D::Create(50, 50)});
  ASSERT_FALSE(Login(true).err);

  struct Case {
    const char* id;
    bool texture;
    const char* error;  // "" none, "*" any
    const char* graph;  // the Graph path asked, or ""
  };
  // A known address is the only source tried: when its download fails or it is refused, the Graph
  // is not asked instead. Without an address the Graph is asked, even for an id that is no friend.
  // The empty id is turned down before any request.
  const Case cases[] = {
      {"42", true, "", ""},                          // the user's known address
      {"7", false, "*", ""},                         // a friend's address, the download failing
      {"9", false, "Refused picture address.", ""},  // not https
      {"10", true, "", "10/picture"},                // a silhouette: the Graph picture
      {"unknown", false, "No picture for unknown", "unknown/picture"},
      {"", false, "Invalid userId", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Drops the calls of the login and of the row before, so that the list holds just what this
    // photo asked for.
    client->Calls.clear();
    int calls = 0;
    Engyn::Ref<Engyn::Texture2D> got;
    OptionalError err;
    fb->LoadPhoto(c.id, [&](const Engyn::Ref<Engyn::Texture2D>& t, const OptionalError& e) {
      ++calls;
      got = t;
      err = e;
    });
    // Gives a download time to finish. Paths that need none have answered by then too, and the
    // count below catches a second answer.
    host.StepFrames(4);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(static_cast<bool>(got), c.texture);
    if (std::string(c.error).empty())
      EXPECT_TRUE(Base::Error::IsNullOrEmpty(err));
    else if (std::string(c.error) == "*")
      EXPECT_TRUE(err && err->HasError());
    else
      EXPECT_EQ(err ? err->Msg : "", c.error);
    if (std::string(c.graph).empty()) {
      EXPECT_TRUE(client->Calls.empty());
    } else {
      EXPECT_EQ(client->Calls, std::vector<std::string>{std::string("graph GET ") + c.graph});
      // The whole map is compared, so an additional field sent with the picture request would fail
      // the test.
      EXPECT_EQ(client->LastFormFields,
                (std::map<std::string, std::string>{
                    {"height", "100"}, {"redirect", "1"}, {"type", "square"}, {"width", "100"}}));
    }
  }
}

TEST_F(FacebookService, DialogsAndPermissionsNeedALoginAndQueriesDoNot) {
  auto request = std::make_shared<FacebookAppRequest>("come play");
  auto post = std::make_shared<FacebookWallPost>("title", "text");
  std::vector<std::string> answers;
  auto onRequest = [&](FacebookAppRequest&, const OptionalError& e) { answers.push_back(e ? e->Msg : "ok"); };
  auto onPost = [&](FacebookWallPost&, const OptionalError& e) { answers.push_back(e ? e->Msg : "ok"); };
  auto onPermissions = [&](const std::vector<std::string>& p, const OptionalError& e) {
    answers.push_back(std::to_string(p.size()) + " " + (e ? e->Msg : "ok"));
  };
  fb->SendAppRequest(request, onRequest);
  fb->PostOnWallWithDialog(post, onPost);
  fb->AskForPermission("user_friends", onPermissions);
  EXPECT_FALSE(fb->HasPermissions({"public_profile"})) << "before any login";
  // With nothing asked for, nothing is missing, so the answer is true even before a login. The
  // empty service answers false to the same question.
  EXPECT_TRUE(fb->HasPermissions({}));
  // The cast makes a method value that the enum does not name, to show that it ends up as a GET
  // and not as some undefined request.
  auto query =
      std::make_shared<FacebookGraphQuery>("me/scores", static_cast<FacebookGraphQuery::MethodType>(7));
  client->GraphAnswers["me/scores"] = R"({"score":12})";
  fb->QueryGraph(query, [&](FacebookGraphQuery& q, const OptionalError& e) {
    answers.push_back(e ? e->Msg : "ok " + q.Response->GetValue("score")->ToString());
  });
  EXPECT_EQ(answers, (std::vector<std::string>{"Facebook is not logged in", "Facebook is not logged in",
                                               "0 Facebook is not logged in", "ok 12"}));
  EXPECT_EQ(client->Calls.back(), "graph GET me/scores") << "a method out of range is sent as GET";

  ASSERT_FALSE(Login(true).err);
  answers.clear();
  // The login granted "user_friends" but not "email". The answer carries two names and an error,
  // so a filled list is no sign of success; the error decides.
  fb->AskForPermissions({"user_friends", "email"}, onPermissions);
  request->Filter = FacebookAppRequest::FilterType::AppNonUsers;
  request->FilterGroups = {{"close", {"7"}}};
  request->ExcludeIds = std::vector<std::string>{};
  request->AdditionalData->SetValue("gift", "lives");
  fb->SendAppRequest(request, onRequest);
  // A cancelled post is reported as an error, yet the post id from the result is still stored, as
  // the check for "post-1" shows. An id therefore does not prove that something was posted.
  client->NextFeed.Cancelled = true;
  post->To = "me";
  fb->PostOnWallWithDialog(post, onPost);
  EXPECT_EQ(answers, (std::vector<std::string>{"2 User does not have the requested permissions.", "ok",
                                               "Post on wall cancelled."}));
  const auto& args = client->LastAppRequest;
  EXPECT_EQ(args.Message, "come play");
  EXPECT_FALSE(args.To) << "no recipients: none";
  EXPECT_FALSE(args.ExcludeIds) << "an empty exclusion list: none";
  // The chosen filter comes first and the group after it, so one request can carry both kinds.
  ASSERT_EQ(args.Filters.size(), 2u);
  EXPECT_EQ(args.Filters[0].Name, "app_non_users");
  EXPECT_TRUE(args.Filters[1].IsGroup);
  EXPECT_EQ(args.Filters[1].UserIds, std::vector<std::string>{"7"});
  EXPECT_EQ(args.Data, R"({"gift":"lives"})");
  EXPECT_EQ(request->RequestId, "req-1");
  // The request went out with no recipients; this list was filled from the result. One object thus
  // holds what was asked and, afterwards, what the player chose.
  EXPECT_EQ(request->To, std::vector<std::string>{"7"});
  EXPECT_EQ(client->LastFeed.To, "") << "\"me\" is the player's own feed";
  EXPECT_EQ(post->PostId, "post-1");

  // The dialog reports a cancel through this error code, with no cancel flag set. The service
  // answers with 101, the same code as a cancelled login, but with an empty message, so callers
  // must look at the code.
  client->NextAppRequest.RawResult = R"({"error_code":4201})";
  OptionalError cancelled;
  fb->SendAppRequest(std::make_shared<FacebookAppRequest>(),
                     [&](FacebookAppRequest&, const OptionalError& e) { cancelled = e; });
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(cancelled->Code, 101);
  EXPECT_EQ(cancelled->Msg, "");
  // The app id comes from the client and cannot be changed on this service; the empty service
  // ignores the same call.
  EXPECT_THROW(fb->SetAppId("123"), Engyn::NotSupportedError);
  EXPECT_EQ(fb->AppId(), "fake-app");
}

TEST(FacebookAppRequestResult, TheResultTable) {
  struct Case {
    const char* json;
    bool cancelled;
    std::vector<std::string> to;
    const char* id;
  };
  // Recipients come in three shapes: an array, a text with commas, and numbered keys. All three
  // drop repeats, and the text form drops empty parts too, so "3,4,,3" gives 3 and 4. The code
  // 4201 means cancelled as a number or as text, and it outweighs a "cancelled" of "false"; its
  // neighbour 4200 does not.
  const std::vector<Case> cases = {
      {R"({"request":"r1","to":["1","2"]})", false, {"1", "2"}, "r1"},
      {R"({"request":"r2","to":"3,4,,3"})", false, {"3", "4"}, "r2"},
      {R"({"to[0]":"5","to[1]":"5","to[2]":"6"})", false, {"5", "6"}, ""},
      {R"({"cancelled":true})", true, {}, ""},
      {R"({"cancelled":"false","error_code":4201})", true, {}, ""},
      {R"({"error_code":"4201"})", true, {}, ""},
      {R"({"error_code":4200})", false, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    FacebookAppRequest request;
    ASSERT_TRUE(request.SetResultUrl(c.json));
    EXPECT_EQ(request.RequestCancelled, c.cancelled);
    EXPECT_EQ(request.To, c.to);
    EXPECT_EQ(request.RequestId, c.id);
    // The result is kept as a whole as well, even when it names no recipients.
    EXPECT_EQ(request.ResultParams->Count() > 0, true);
  }
  FacebookAppRequest request;
  // The result has to be a JSON object: broken text and a valid array are both turned down by
  // returning false.
  EXPECT_FALSE(request.SetResultUrl("not json"));
  EXPECT_FALSE(request.SetResultUrl("[1]"));

  request.SetStringTo("11,12");
  EXPECT_EQ(request.StringTo(), "11,12");
  EXPECT_EQ(request.To.size(), 2u);
  // Empty text clears the list, and an empty list reads back as no value at all, not as empty
  // text.
  request.SetStringTo("");
  EXPECT_TRUE(request.To.empty());
  EXPECT_EQ(request.StringTo(), std::nullopt);
  EXPECT_FALSE(request.ArrayTo());
  // The return value tells whether the list has grown: commas alone add nothing, a new id does,
  // and the same id again does not.
  EXPECT_FALSE(request.AddTo(",,"));
  EXPECT_TRUE(request.AddTo("13"));
  EXPECT_FALSE(request.AddTo("13"));
  request.SetAskForObject("life");
  EXPECT_EQ(request.ActionType, "askfor");
  EXPECT_EQ(request.ObjectId, "life");
}

TEST(FacebookRecords, QueryFieldsPostActionsAndTextForms) {
  FacebookGraphQuery query("me/feed", FacebookGraphQuery::MethodType::POST);
  // The value contains characters that are special in a form. It must come out of the flat map
  // unchanged, so encoding it is left to whoever sends it.
  query.AddParam("message", "a&b=c d");
  auto nested = Attributes::MakeAttr<Attributes::AttrDic>();
  nested->SetValue("kind", "gift");
  // A nested dictionary is flattened into bracketed keys: "kind" inside "meta" becomes
  // "meta[kind]".
  query.Params->Set("meta", nested);
  query.AddParam("access_token", "secret-graph-token");
  EXPECT_EQ(query.FlatParams(),
            (std::map<std::string, std::string>{
                {"access_token", "secret-graph-token"}, {"message", "a&b=c d"}, {"meta[kind]", "gift"}}));
  EXPECT_FALSE(query.HasResponse());
  // The flat map above does hold the access token, since it is the data of the query. The text
  // form is meant for logs and must leave it out.
  const std::string text = query.ToString();
  EXPECT_TRUE(text.starts_with("[FacebookGraphQuery: Path=me/feed, Method=POST, Response={},Params="));
  EXPECT_EQ(text.find("secret-graph-token"), std::string::npos);

  FacebookWallPost post("n", "m");
  // Without actions the result is empty text and not "[]", so a caller can tell that there is
  // nothing to send.
  EXPECT_EQ(post.GetActionsJson(), "");
  post.AddAction("Play", "https://play.test/");
  post.AddAction("Gift", "https://gift.test/");
  EXPECT_EQ(post.GetActionsJson(),
            R"([{"name":"Play","link":"https://play.test/"},{"name":"Gift","link":"https://gift.test/"}])");
  EXPECT_EQ(post.ToString(),
            "[FacebookWallPost: To=, Picture=, Link=, Name=n, Caption=, Message=m, Description=, PostId=, "
            "Actions=[FacebookWallPostAction: Name=Play, Link=https://play.test/], "
            "[FacebookWallPostAction: Name=Gift, Link=https://gift.test/]]");

  // Two users are equal when their ids are: the first two differ in name and app flag and still
  // match, while the third shares both with the first but not the id. The hash has to agree for
  // equal users.
  FacebookUser a("1", "A", true), b("1", "B", false), c("2", "A", true);
  a.AccessToken = "tok";
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_TRUE(SameUser(nullptr, nullptr));
  EXPECT_FALSE(SameUser(std::make_shared<FacebookUser>(a), nullptr));
  // The token was set a few lines above and does not show up here.
  EXPECT_EQ(a.ToString(), "[FacebookUser: UserId=1, Name=A, UsesApp=true]");
}

TEST(EmptyFacebookService, NeverAvailableALoginFlipsAFlagAndRequestsAnswerAtOnce) {
  EmptyFacebook fb;
  std::vector<std::string> order;
  auto sub = fb.StateChangeEvent().Subscribe([&] { order.push_back(fb.IsConnected() ? "on" : "off"); });
  // The callback runs before the listeners, the reverse of the empty Apple service. The login
  // succeeds even without the dialog and the service then says it is connected while still not
  // available, so callers should ask for both.
  fb.Login([&](const OptionalError& e) { order.push_back(e ? "error" : "answer"); }, false);
  fb.Logout([&](const OptionalError& e) { order.push_back(e ? "error" : "answer"); });
  EXPECT_EQ(order, (std::vector<std::string>{"answer", "on", "answer", "off"}));
  EXPECT_FALSE(fb.IsAvailable());
  EXPECT_FALSE(fb.HasPermissions({}));
  ASSERT_TRUE(fb.User());
  EXPECT_TRUE(fb.User()->UserId.empty());
  // Each callback adds one only when it comes without an error and with nothing delivered, so 3
  // means that all three requests answered before returning.
  int answered = 0;
  fb.LoadPhoto("1",
               [&](const Engyn::Ref<Engyn::Texture2D>& t, const OptionalError& e) { answered += !t && !e; });
  fb.SendAppRequest(std::make_shared<FacebookAppRequest>(),
                    [&](FacebookAppRequest&, const OptionalError& e) { answered += !e; });
  fb.AskForPermissions({"email"}, [&](const std::vector<std::string>& p, const OptionalError& e) {
    answered += p.empty() && !e;
  });
  EXPECT_EQ(answered, 3);
  fb.SetAppId("ignored");
  EXPECT_EQ(fb.AppId(), "");
}

}  // namespace
}  // namespace Lanternfold::Facebook
