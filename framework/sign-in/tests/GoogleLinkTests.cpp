// The "gp" link over the Play Games service and the scripted platform: its state, link data,
// friends and names, the calls it does not support, the installer, and the linking service
// against the local back end, which must never post for the empty service nor log the code.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeRestarter.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/login/LinkingService.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/User.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/sign-in/google/EmptyGoogle.hpp"
#include "framework/sign-in/google/EngynGoogle.hpp"
#include "framework/sign-in/google/GoogleInstaller.hpp"
#include "framework/sign-in/google/GooglePlayLink.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedPrefs.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/sign-in/FakePlayGamesPlatform.hpp"

namespace Lanternfold::Google {
namespace {

using Engyn::SignIn::FakePlayGamesPlatform;
using Login::LinkState;

// The fake platform hands this out as its auth code. The tests expect it as gp_access_token, then
// search the log and the request queries for the same text, so it must be a string that nothing
// else would contain.
constexpr const char* kCode = "gp-link-code-3141";

// Members initialise in declaration order, and the order matters: previousSink reads sink, and
// google takes platform. The log sink is swapped before the platform and the service are built, so
// whatever they log from then on is collected.
struct GoogleLinkTest : ::testing::Test {
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  std::shared_ptr<Engyn::CollectingLogSink> sink = std::make_shared<Engyn::CollectingLogSink>();
  // SetSink returns the sink it replaces. It is kept here so the destructor can put it back for
  // the tests that follow.
  std::shared_ptr<Engyn::ILogSink> previousSink = Engyn::Debug::SetSink(sink);
  std::shared_ptr<FakePlayGamesPlatform> platform = std::make_shared<FakePlayGamesPlatform>();
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  std::shared_ptr<EngynGoogle> google = std::make_shared<EngynGoogle>(platform);
  std::shared_ptr<GooglePlayLink> link;
  std::vector<LinkState> states;

  // Gives the service its scheduler before Init, then builds a link that signs in with the screen.
  // Tests that need a silent link or another service call MakeLink again.
  GoogleLinkTest() {
    platform->AuthCode = kCode;
    platform->FriendList = {{"g-7", "Ash", "", false, false, nullptr},
                            {"g-8", "Birch", "", false, false, nullptr}};
    google->SetScheduler(scheduler);
    google->Init();
    MakeLink(false);
  }
  // The link goes before the service it listens to, and the old sink comes back last, so log lines
  // from both Dispose calls still land in the collecting sink.
  ~GoogleLinkTest() override {
    link->Dispose();
    google->Dispose();
    Engyn::Debug::SetSink(previousSink);
  }
  // Replaces the fixture's link. A null service means the shared google, so a new link can be made
  // over a service that is already signed in.
  void MakeLink(bool silent, std::shared_ptr<IGoogle> service = nullptr) {
    if (link) link->Dispose();
    // Cleared after the old link's Dispose, so states holds only what the new link reports.
    states.clear();
    link = std::make_shared<GooglePlayLink>(silent);
    link->SetGoogle(service ? service : google);
    link->Init();
    // Added after Init, so a state the link picks up while starting is not recorded. A link that
    // starts connected therefore leaves states empty until the next change.
    link->AddStateChangeDelegate([this](LinkState s) { states.push_back(s); });
  }
  // Searches from the end because the platform records other calls too, such as its init. Returns
  // an empty string when no sign-in was asked for.
  std::string LastSignIn() const {
    for (auto it = platform->Calls.rbegin(); it != platform->Calls.rend(); ++it)
      if (it->starts_with("signin")) return *it;
    return "";
  }
  // Logs in and runs one frame, so the answer must come during the call or that frame. An empty
  // result means success, and the starting error keeps a callback that never ran from looking like
  // one.
  OptionalError LinkLogin() {
    OptionalError out = Base::Error("unanswered");
    link->Login([&out](const OptionalError& err) { out = err; });
    scheduler->Frame();
    return out;
  }
};

TEST_F(GoogleLinkTest, TheLinkSignsInWithTheScreenUnlessSilentAndReportsOnceItEnds) {
  EXPECT_EQ(link->Name(), "gp");
  EXPECT_EQ(link->State(), LinkState::Disconnected);
  // Holds the platform's answer back so the test can look at the link while the sign-in is still
  // open. AnswerSignIn below ends it by hand.
  platform->SignInAtOnce = false;
  OptionalError answer = Base::Error("unanswered");
  link->Login([&answer](const OptionalError& err) { answer = err; });
  EXPECT_EQ(LastSignIn(), "signin ui");
  scheduler->Frame();
  EXPECT_TRUE(states.empty()) << "nothing while signing in";
  platform->AnswerSignIn(true, "");
  scheduler->Frame();
  EXPECT_FALSE(answer);
  EXPECT_EQ(states, std::vector<LinkState>{LinkState::Connected});
  EXPECT_EQ(link->State(), LinkState::Connected);

  const size_t calls = platform->Calls.size();
  link->Logout();
  EXPECT_EQ(platform->Calls.size(), calls) << "the Play Games sign-in is left alone";
  EXPECT_EQ(link->State(), LinkState::Connected);

  // A link made while the service is signed in starts connected.
  platform->SignInAtOnce = true;
  MakeLink(true);
  EXPECT_EQ(link->State(), LinkState::Connected);
  // The logout goes to the service, not the link, so the change can reach states only through the
  // link listening to it. The earlier Connected was cleared by MakeLink, which leaves this single
  // entry.
  google->Logout({});
  EXPECT_EQ(states, std::vector<LinkState>{LinkState::Disconnected});
  EXPECT_FALSE(LinkLogin());
  EXPECT_EQ(LastSignIn(), "signin silent");

  // The service's error reaches the caller unchanged.
  google->Logout({});
  // Makes the sign-in fail with the reason "closed", which the service appends to its own text:
  // "Cannot connect to Google Play Games: closed".
  platform->FailNext("signin", "closed");
  const OptionalError failed = LinkLogin();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->Msg, "Cannot connect to Google Play Games: closed");
  EXPECT_EQ(link->State(), LinkState::Disconnected);
  // The fixture's destructor disposes this same link again, so Dispose has to tolerate a second
  // call.
  link->Dispose();
  // Counted after Dispose, so only changes caused by the login that follows could alter it. That
  // login's result is dropped because just the count matters.
  const size_t before = states.size();
  (void)LinkLogin();
  EXPECT_EQ(states.size(), before) << "disposed: no longer listening";
}

TEST_F(GoogleLinkTest, LinkDataFriendsAndNamesOfTheSignedInPlayer) {
  EXPECT_EQ(link->GetLinkData()->Count(), 0) << "no player yet: nothing to post";
  std::vector<Login::UserMapping> none;
  link->GetFriendsData(none);
  EXPECT_TRUE(none.empty()) << "no friends list yet";

  ASSERT_FALSE(LinkLogin());
  auto data = link->GetLinkData();
  EXPECT_EQ(data->Count(), 3);
  EXPECT_EQ(data->GetValue("gp_external_id")->ToString(), "g-1");
  EXPECT_EQ(data->GetValue("gp_user_name")->ToString(), "Fern Moss");
  EXPECT_EQ(data->GetValue("gp_access_token")->ToString(), kCode);

  // Starts with an entry from another provider to show that friends are appended and nothing is
  // replaced: one entry plus two friends makes three, with the friends at indexes 1 and 2 in the
  // platform's order.
  std::vector<Login::UserMapping> mappings{{"x", "fb"}};
  link->GetFriendsData(mappings);
  ASSERT_EQ(mappings.size(), 3u);
  EXPECT_EQ(mappings[1].Id, "g-7");
  EXPECT_EQ(mappings[2].Id, "g-8");
  EXPECT_EQ(mappings[2].Provider, "gp");

  // Three ways to match. own carries the signed-in player's id. friendUser has an unknown gp id
  // first and g-8 second, so the link must look past the first mapping. stranger has Ash's id g-7
  // but under fb, so the provider must match as well and no name is set.
  Login::User own(12, std::vector<Login::UserMapping>{{"g-1", "gp"}}, nullptr);
  Login::User friendUser(13, std::vector<Login::UserMapping>{{"zz", "gp"}, {"g-8", "gp"}}, nullptr);
  Login::User stranger(14, std::vector<Login::UserMapping>{{"g-7", "fb"}}, nullptr);
  for (Login::User* user : {&own, &friendUser, &stranger}) link->UpdateUser(*user);
  EXPECT_EQ(own.GetName(""), "Fern Moss");
  EXPECT_EQ(friendUser.GetName(""), "Birch");
  EXPECT_EQ(stranger.GetName(""), std::nullopt);

  Login::LocalUser local;
  link->UpdateLocalUser(local);
  // The second call is deliberate: the id list must still hold g-1 once, not twice.
  link->UpdateLocalUser(local);
  EXPECT_EQ(local.GetExternalIds("gp"), std::vector<std::string>{"g-1"});
  EXPECT_EQ(local.GetName("gp"), "Fern Moss");

  EXPECT_FALSE(link->IsFriend(friendUser)) << "not supported";
  int answers = 0;
  OptionalError photoError = Base::Error("unanswered");
  link->UpdateUserPhoto(std::make_shared<Login::User>(own), 64, [&](const OptionalError& err) {
    ++answers;
    photoError = err;
  });
  EXPECT_EQ(answers, 1) << "answered at once so the next link's photo is asked for";
  EXPECT_FALSE(photoError);
  // A copy of the log up to this point, taken after the login, the link data reads and the
  // unsupported calls. The check for the code at the end of the test uses this same copy.
  const std::string logged = sink->Text();
  EXPECT_NE(logged.find("Not Implementing Is Friend Yet"), std::string::npos) << logged;
  EXPECT_NE(logged.find("Not Implementing Update User Photo Yet"), std::string::npos) << logged;

  google->Logout({});
  EXPECT_EQ(link->GetLinkData()->Count(), 0) << "signed out";
  // A fresh user is needed because local already holds g-1 from the signed-in part.
  Login::LocalUser after;
  link->UpdateLocalUser(after);
  EXPECT_TRUE(after.GetExternalIds("gp").empty());
  EXPECT_EQ(logged.find(kCode), std::string::npos);
}

TEST_F(GoogleLinkTest, OverTheEmptyServiceTheLinkStaysDisconnectedAndHasNoData) {
  auto empty = std::make_shared<EmptyGoogle>();
  MakeLink(false, empty);
  const OptionalError err = LinkLogin();
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Msg, "Empty Google implementation");
  // The flag is true although the login just failed, so the link cannot take its state from
  // IsConnected alone. It reports Disconnected instead.
  EXPECT_TRUE(empty->IsConnected()) << "the empty service's own flag";
  EXPECT_EQ(states, std::vector<LinkState>{LinkState::Disconnected});
  EXPECT_EQ(link->State(), LinkState::Disconnected);
  EXPECT_EQ(link->GetLinkData()->Count(), 0);
  Login::LocalUser local;
  link->UpdateLocalUser(local);
  EXPECT_TRUE(local.GetExternalIds("gp").empty());
  Login::User debug(5, std::vector<Login::UserMapping>{{"DebugGoogleUserID", "gp"}}, nullptr);
  link->UpdateUser(debug);
  EXPECT_EQ(debug.GetName(""), std::nullopt);
  // Made while the empty flag is set: still disconnected.
  MakeLink(false, empty);
  EXPECT_EQ(link->State(), LinkState::Disconnected);
}

TEST(GoogleInstallerTest, TheSettingsChooseTheServiceTheLinkAndItsSignIn) {
  Engyn::HeadlessHost host;
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  // The first five fields are inputs. engyn says whether the real service is expected rather than
  // the empty one, and links is the expected number of bound links.
  struct Case {
    bool useEmpty, withPlatform, loginLink, loginWithUi, download;
    bool engyn;
    size_t links;
  };
  // The real service needs both UseEmpty off and a platform, as in rows one, two and five. Row
  // three shows UseEmpty winning over a present platform, row four a missing platform falling back
  // to the empty service. The link count follows loginLink alone, whichever service is chosen.
  const Case cases[] = {
      {false, true, true, true, false, true, 1},  {false, true, true, false, true, true, 1},
      {true, true, true, true, false, false, 1},  {false, false, true, true, false, false, 1},
      {false, true, false, true, false, true, 0}, {true, false, false, false, false, false, 0},
  };
  for (const auto& c : cases) {
    // Names the failing row by its five inputs as digits; the first row prints 01110.
    SCOPED_TRACE(std::to_string(c.useEmpty) + std::to_string(c.withPlatform) + std::to_string(c.loginLink) +
                 std::to_string(c.loginWithUi) + std::to_string(c.download));
    auto installer = Engyn::ScriptableObject::Create<GoogleInstaller>();
    // Checks the defaults on each new installer, before the row's values overwrite them.
    EXPECT_FALSE(installer->Settings.UseEmpty);
    EXPECT_TRUE(installer->Settings.LoginLink);
    EXPECT_TRUE(installer->Settings.LoginWithUi);
    EXPECT_FALSE(installer->Settings.DownloadAchievementsOnLogin);
    installer->Settings.UseEmpty = c.useEmpty;
    installer->Settings.LoginLink = c.loginLink;
    installer->Settings.LoginWithUi = c.loginWithUi;
    installer->Settings.DownloadAchievementsOnLogin = c.download;
    installer->Settings.WebClientId = "web-client-9";
    // Stays null in rows without a platform. It is read only in the EngynGoogle branch, which no
    // such row expects to enter.
    std::shared_ptr<FakePlayGamesPlatform> platform;
    if (c.withPlatform) installer->Platform = platform = std::make_shared<FakePlayGamesPlatform>();
    Dependency::DependencyContainer container;
    auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
    // Bound before the initializables run, so the scheduler is there for the service to be filled
    // with.
    container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
    installer->InstallBindings(container);
    for (const auto& init : container.ResolveList<Dependency::IInitializable>()) init->Initialize(container);
    auto service = container.Resolve<IGoogle>();
    ASSERT_TRUE(service);
    // Null for the empty service, so this one cast drives both type checks and the block of checks
    // on the real service.
    auto* engyn = dynamic_cast<EngynGoogle*>(service.get());
    EXPECT_EQ(engyn != nullptr, c.engyn);
    EXPECT_EQ(dynamic_cast<EmptyGoogle*>(service.get()) != nullptr, !c.engyn);
    if (engyn) {
      EXPECT_EQ(platform->Calls, (std::vector<std::string>{"setup web-client-9", "init"}))
          << "the web client id first, then the service's start";
      EXPECT_EQ(engyn->DownloadAchievementsOnLogin, c.download);
      EXPECT_EQ(scheduler->items.size(), 1u) << "the scheduler was filled";
      EXPECT_EQ(container.Resolve<IGoogle>(), service) << "one service";
    }
    const auto links = container.ResolveList<Login::ILink>();
    ASSERT_EQ(links.size(), c.links);
    if (links.empty()) continue;
    EXPECT_EQ(links[0]->Name(), "gp");
    auto gp = std::dynamic_pointer_cast<GooglePlayLink>(links[0]);
    ASSERT_TRUE(gp);
    EXPECT_EQ(gp->LoginSilent(), !c.loginWithUi);
    // The container filled the service and ran Init: a state change reaches the listeners.
    std::vector<LinkState> states;
    gp->AddStateChangeDelegate([&](LinkState s) { states.push_back(s); });
    // Nobody has signed in, in any row, yet a logout on either service is reported once. That
    // makes it a cheap way to prove the link is listening.
    service->Logout({});
    EXPECT_EQ(states.size(), 1u);
    gp->Dispose();
  }
}

// The linking service over the local back end: the empty service's link posts nothing; the real
// one posts its three fields once, and no log line shows the code.
TEST(GoogleLinkLoopback, TheEmptyServiceNeverPostsAndTheRealOneKeepsTheCodeOutOfTheLog) {
  using namespace Network::Testing;
  Engyn::Testing::ScopedPrefs prefs{std::make_shared<Engyn::Prefs>()};
  auto sink = std::make_shared<Engyn::CollectingLogSink>();
  auto previousSink = Engyn::Debug::SetSink(sink);
  auto transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  auto runner = std::make_shared<Utils::FrameCoroutineRunner>();
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  auto http = std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  Engyn::Testing::TempFolder folder{"gploop"};
  {
    LocalBackend server;
    LoginRouteOptions options;
    options.dataFolder = folder.Path();
    LoginRoute route(server, options);
    LinkRoutes links(server);
    // Ties the two routes together: the login route asks the link routes for a user's fields by
    // user id.
    route.SetLoginDataFields([&](const std::string& userId) { return links.LoginDataFields(userId); });

    auto users = std::make_shared<Login::UserService>(nullptr);
    auto session = std::make_shared<Connectivity::FakeSessionWatcher>();
    auto errors = std::make_shared<Login::LoginErrorsManager>(nullptr, nullptr, users);
    auto login = std::make_shared<Login::LoginService>(Login::LoginService::LoginConfig{server.BaseUrl()});
    login->HttpClient = http;
    login->Users = users;
    login->SessionWatcher = session;
    login->SetErrorsManager(errors);
    // Drives the whole client by hand. Each pass runs the coroutines, then the scheduler, then
    // gives the transport up to 20 ms. It gives up after 20 seconds, and asks done once more at
    // the end so that work finished in the last pass still counts.
    auto frameUntil = [&](const std::function<bool()>& done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        runner->Frame();
        scheduler->Frame();
        transport->PollFor(std::chrono::milliseconds(20));
      }
      return done();
    };
    bool loggedIn = false;
    login->Login([&](const OptionalError& err) {
      loggedIn = true;
      // The message is streamed only when the check fails, and it can fail only when err holds an
      // error, so reading err->Msg is valid there.
      EXPECT_FALSE(err && err->HasError()) << err->Msg;
    });
    ASSERT_TRUE(frameUntil([&] { return loggedIn; }));
    // Reads the server's log afresh on each call and returns copies of the link posts, so it can
    // serve as a condition inside frameUntil.
    auto posted = [&] {
      std::vector<BackendRequest> out;
      for (const auto& r : server.Log())
        if (r.path == LinkRoutes::LinkPath) out.push_back(r);
      return out;
    };

    // Builds a new linking service and link for the given Google service, while the login, session
    // and users are shared, so both halves of the test act on the same logged-in user. The link
    // gets its service and runs Init before it is added. Both objects are returned because the
    // caller has to dispose both.
    auto makeLinking = [&](const std::shared_ptr<IGoogle>& service) {
      auto linking = std::make_shared<Login::LinkingService>();
      linking->HttpClient = http;
      linking->SessionWatcher = session;
      linking->Users = users;
      linking->Restarter = std::make_shared<AppEvents::FakeRestarter>();
      linking->SetLoginService(login);
      linking->SetErrorsManager(errors);
      auto link = std::make_shared<GooglePlayLink>(false);
      link->SetGoogle(service);
      link->Init();
      linking->AddLink(link);
      return std::make_pair(linking, link);
    };

    {
      auto [linking, link] = makeLinking(std::make_shared<EmptyGoogle>());
      bool answered = false;
      // The error is ignored: this half only needs to know that the round of links has ended.
      linking->LoginLinks([&](const OptionalError&) { answered = true; });
      ASSERT_TRUE(frameUntil([&] { return answered; }));
      // One more round trip to the back end: anything the link set off has been sent by then.
      bool again = false;
      login->Login([&](const OptionalError&) { again = true; });
      ASSERT_TRUE(frameUntil([&] { return again; }));
      EXPECT_TRUE(posted().empty()) << "no debug account is linked";
      EXPECT_EQ(link->State(), LinkState::Disconnected);
      EXPECT_FALSE(users->User()->HasLink("gp", std::string(EmptyGoogle::DebugUserId)));
      // Disposed before the real service's half starts, since that half reuses the same login and
      // users and counts every link post.
      linking->Dispose();
      link->Dispose();
    }

    auto platform = std::make_shared<FakePlayGamesPlatform>();
    platform->AuthCode = kCode;
    auto google = std::make_shared<EngynGoogle>(platform);
    google->SetScheduler(scheduler);
    google->Init();
    auto [linking, link] = makeLinking(google);
    bool answered = false;
    linking->LoginLinks([&](const OptionalError&) { answered = true; });
    // Waits for both the answer and the post, so the checks below do not depend on which of them
    // comes first.
    ASSERT_TRUE(frameUntil([&] { return answered && !posted().empty(); }));
    const auto sent = posted();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].form.at("provider_type"), "gp");
    EXPECT_EQ(sent[0].form.at("gp_external_id"), "g-1");
    EXPECT_EQ(sent[0].form.at("gp_user_name"), "Fern Moss");
    EXPECT_EQ(sent[0].form.at("gp_access_token"), kCode);
    // The code may travel in the form, as checked above, but must not appear in the query of any
    // request, login included.
    for (const auto& r : server.Log()) EXPECT_EQ(r.query.find(kCode), std::string::npos) << r.path;
    // Read after the post has reached the server, so the check covers whatever was logged while
    // signing in and sending.
    const std::string logged = sink->Text();
    EXPECT_EQ(logged.find(kCode), std::string::npos) << logged;
    linking->Dispose();
    link->Dispose();
    google->Dispose();
    http->Dispose();
  }
  // Restored after the inner block has closed, so lines logged while the server and the services
  // are torn down go to the collecting sink.
  Engyn::Debug::SetSink(previousSink);
}

}  // namespace
}  // namespace Lanternfold::Google
