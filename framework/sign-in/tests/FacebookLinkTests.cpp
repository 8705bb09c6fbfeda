// The "fb" link over the Facebook service and the scripted client: its state, its link data,
// friends and names, the photo file, the installer, and a whole link against the local back end
// whose log must never show the token.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeRestarter.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/login/LinkingService.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/User.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "framework/sign-in/facebook/EngynFacebook.hpp"
#include "framework/sign-in/facebook/FacebookInstaller.hpp"
#include "framework/sign-in/facebook/FacebookLink.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"
#include "platform/sign-in/FakeFacebookClient.hpp"

namespace Lanternfold::Facebook {
namespace {

using Engyn::SignIn::FakeFacebookClient;
using Login::LinkState;

// Drives the "fb" link from the scripted client up through the real service, and at the end
// through the linking service to a local back end over HTTP. Script gives the client one account,
// two friends and this token; the fixture joins client, service, runner and link, and gathers the
// link's reports in one list. Without a delay the client answers inside the call, so most tests
// read results straight away; the others step frames by hand until the work is done. The last test
// searches the captured log for this token, so its text must be distinctive enough not to turn up
// there by chance.
constexpr const char* kToken = "fb-secret-token-5150";

// Neither friend has a picture address, and both are marked as silhouettes. Ash has a texture and
// Birch has none, which gives the photo test one friend whose picture loads and one who is
// answered with "No picture for 8".
void Script(FakeFacebookClient& client) {
  client.User = {"42", "Fern Moss", true, false, "", Engyn::Texture2D::Create(20, 20)};
  client.Friends = {{"7", "Ash", true, true, "", Engyn::Texture2D::Create(20, 20)},
                    {"8", "Birch", false, true, "", nullptr}};
  client.Token.Text = kToken;
}

// The order of the members matters: the folder comes before the app that is created on its path,
// and the client before the service built over it. They are destroyed in reverse, so the folder
// outlives the app.
struct FacebookLinkTest : ::testing::Test {
  Engyn::Testing::TempFolder folder{"fblink"};
  Engyn::Testing::ScopedApp app{Engyn::App::Headless(folder.Path())};
  std::shared_ptr<FakeFacebookClient> client = std::make_shared<FakeFacebookClient>();
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<EngynFacebook> fb = std::make_shared<EngynFacebook>(client);
  std::shared_ptr<FacebookLink> link;
  std::vector<LinkState> states;

  // The paths are kept for the whole process while each test has its own temporary folder, so they
  // are reset before Init and again in the destructor. Otherwise a test could go on using the
  // folder of the one before.
  FacebookLinkTest() {
    IO::PathsManager::ResetForTests();
    IO::PathsManager::Init();
    Script(*client);
    fb->SetRunner(runner);
    MakeLink(true);
  }
  ~FacebookLinkTest() override {
    link->Dispose();
    IO::PathsManager::ResetForTests();
  }
  // Replaces the link but keeps the service. The old link is disposed first, because its delegate
  // writes to the same list and one login could otherwise be reported twice.
  void MakeLink(bool withUi) {
    if (link) link->Dispose();
    link = std::make_shared<FacebookLink>(withUi);
    link->SetFacebook(fb);
    link->Init();
    link->AddStateChangeDelegate([this](LinkState s) { states.push_back(s); });
  }
  // Returns the answer as it stands when the call ends; a login that has not answered by then
  // comes back as the error "unanswered". Use it only while DelayFrames is 0: the callback writes
  // to a local variable, which is gone once this method has returned.
  OptionalError LinkLogin() {
    OptionalError out = Base::Error("unanswered");
    link->Login([&out](const OptionalError& err) { out = err; });
    return out;
  }
};

TEST_F(FacebookLinkTest, WithoutTheDialogOrATokenTheLoginSucceedsAndLinksNothing) {
  // Without the dialog and without a token the service answers with code 100, "Login needs ui.",
  // and changes no state, as the failure table of the service tests shows. The link turns that
  // answer into success, so a silent login at start-up does not show up as an error.
  MakeLink(false);
  EXPECT_FALSE(LinkLogin());
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(link->State(), LinkState::Disconnected);
  EXPECT_EQ(link->GetLinkData()->Count(), 0) << "no account: the linking service posts nothing";
  std::vector<Login::UserMapping> mappings;
  link->GetFriendsData(mappings);
  EXPECT_TRUE(mappings.empty());
}

TEST_F(FacebookLinkTest, TheStateIsReportedOnceWhenConnectingEnds) {
  client->DelayFrames = 1;
  std::optional<bool> connectingSeen;
  // A second delegate beside the fixture's. The optional stays empty if it never runs, so
  // comparing it with false below proves both that it ran and that connecting had already ended by
  // then.
  link->AddStateChangeDelegate([&](LinkState) { connectingSeen = fb->IsConnecting(); });
  OptionalError answer = Base::Error("unanswered");
  link->Login([&answer](const OptionalError& err) { answer = err; });
  // The limit of ten frames stops the loop if the client never finishes.
  for (int i = 0; i < 10 && client->Pending(); ++i) {
    client->Frame();
    // The frame that ends the login also delivers the report, so the list has to be empty only
    // while work is still pending.
    if (client->Pending()) {
      EXPECT_TRUE(states.empty()) << "not while connecting";
    }
  }
  EXPECT_FALSE(answer);
  EXPECT_EQ(states, std::vector<LinkState>{LinkState::Connected});
  EXPECT_EQ(connectingSeen, false);
  EXPECT_EQ(link->State(), LinkState::Connected);

  link->Logout();
  // The service completes a logout in a check that its runner drives, so a frame is run before the
  // Disconnected report is expected.
  runner->Frame();
  EXPECT_EQ(states, (std::vector<LinkState>{LinkState::Connected, LinkState::Disconnected}));

  // A cancelled dialog reaches the caller as it is.
  client->DelayFrames = 0;
  client->CancelNextLogin();
  answer = LinkLogin();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->Code, FacebookErrors::DialogCancelled);
  link->Dispose();
  // Taken after Dispose, so that a report from the next login would be the one thing able to
  // change it.
  const size_t before = states.size();
  (void)LinkLogin();
  EXPECT_EQ(states.size(), before) << "disposed: no longer listening";
}

TEST_F(FacebookLinkTest, LinkDataFriendsAndNamesOfTheSignedInAccount) {
  ASSERT_FALSE(LinkLogin());
  auto data = link->GetLinkData();
  EXPECT_EQ(data->Count(), 2);
  EXPECT_EQ(data->GetValue("external_id")->ToString(), "42");
  EXPECT_EQ(data->GetValue("fb_access_token")->ToString(), kToken);

  // The foreign mapping shows that friends are appended and the list is not replaced: 1 + 2 = 3,
  // with the friends at positions 1 and 2 in the client's order.
  std::vector<Login::UserMapping> mappings{{"x", "as"}};
  link->GetFriendsData(mappings);
  ASSERT_EQ(mappings.size(), 3u);
  EXPECT_EQ(mappings[1].Id, "7");
  EXPECT_EQ(mappings[2].Id, "8");
  EXPECT_EQ(mappings[2].Provider, "fb");

  Login::User own(12, std::vector<Login::UserMapping>{{"42", "fb"}}, nullptr);
  // The first "fb" id, 99, belongs to nobody and the second, 8, is Birch: a match has to try the
  // user's further ids and not stop at the first.
  Login::User friendUser(13, std::vector<Login::UserMapping>{{"99", "fb"}, {"8", "fb"}}, nullptr);
  // Here 7 is Ash's id but under the provider "as", so it must not match; the id counts only
  // together with "fb".
  Login::User stranger(14, std::vector<Login::UserMapping>{{"1000", "fb"}, {"7", "as"}}, nullptr);
  for (Login::User* user : {&own, &friendUser, &stranger}) link->UpdateUser(*user);
  EXPECT_EQ(own.GetName(""), "Fern Moss");
  EXPECT_EQ(friendUser.GetName(""), "Birch");
  EXPECT_EQ(stranger.GetName(""), std::nullopt);
  EXPECT_TRUE(link->IsFriend(own)) << "the signed-in account counts";
  EXPECT_TRUE(link->IsFriend(friendUser));
  EXPECT_FALSE(link->IsFriend(stranger));

  Login::LocalUser local;
  // Called twice on the same user because an update may be repeated: the id must still be listed
  // once.
  link->UpdateLocalUser(local);
  link->UpdateLocalUser(local);
  EXPECT_EQ(local.GetExternalIds("fb"), std::vector<std::string>{"42"});
  EXPECT_EQ(local.GetName("fb"), "Fern Moss");
}

TEST_F(FacebookLinkTest, ThePhotoIsWrittenWholeWhereTheUserAndSizeSayOrNotAtAll) {
  ASSERT_FALSE(LinkLogin());
  // The number in the file name is the game's user id, not the Facebook one. The two happen to be
  // equal here; in the table below, user 43 is linked to the Facebook id 7 and its file is
  // 43_128.png.
  const std::string expected = IO::PathsManager::TemporaryDataPath() + "/LFLoginFacebook/42_128.png";
  EXPECT_EQ(FacebookLink::PhotoPath(42, 128), expected);

  struct Case {
    const char* name;
    std::vector<Login::UserMapping> links;
    uint64_t id;
    std::string error;  // "" none; a prefix otherwise
    bool written;
  };
  // Having no usable "fb" id is not a failure: the call answers without an error and writes
  // nothing. An id whose picture cannot be loaded is one, and its message reaches the caller. An
  // empty id is treated like a missing one.
  const std::vector<Case> cases = {
      {"own account", {{"42", "fb"}}, 42, "", true},
      {"friend by the Graph picture", {{"7", "fb"}}, 43, "", true},
      {"no fb id", {{"1", "as"}}, 44, "", false},
      {"an empty fb id", {{"", "fb"}}, 45, "", false},
      {"no picture to load", {{"8", "fb"}}, 46, "No picture for 8", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new user for each row, so that a path recorded by an earlier row cannot satisfy a later
    // one.
    auto user = std::make_shared<Login::User>(c.id, c.links, nullptr);
    int calls = 0;
    OptionalError err;
    link->UpdateUserPhoto(user, 128, [&](const OptionalError& e) {
      ++calls;
      err = e;
    });
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(err ? err->Msg : "", c.error);
    const std::string path = FacebookLink::PhotoPath(c.id, 128);
    EXPECT_EQ(std::filesystem::exists(path), c.written);
    // The path is recorded on the user exactly when the file was written; a user without a file
    // must not point to one.
    EXPECT_EQ(user->GetPhotoPath("fb").value_or(""), c.written ? path : "");
  }

  // A file that cannot be written: the error once, nothing recorded, nothing half-written.
  const std::string blocked = FacebookLink::PhotoPath(50, 128);
  std::filesystem::create_directories(blocked);  // a folder where the file should go
  auto user = std::make_shared<Login::User>(50, std::vector<Login::UserMapping>{{"42", "fb"}}, nullptr);
  int calls = 0;
  OptionalError err;
  link->UpdateUserPhoto(user, 128, [&](const OptionalError& e) {
    ++calls;
    err = e;
  });
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(err);
  EXPECT_TRUE(err->Msg.starts_with("Could not write the file. ")) << err->Msg;
  EXPECT_FALSE(user->GetPhotoPath("fb"));
  // The earlier rows left 42_128.png and 43_128.png here, and the blocking folder itself ends in
  // .png too. An entry with another extension could only be a partly written file left behind.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(blocked).parent_path()))
    EXPECT_TRUE(entry.path().extension() == ".png") << "a leftover " << entry.path();
}

TEST(FacebookInstallerTest, TheSettingsChooseTheServiceAndTheLink) {
  Engyn::HeadlessHost host;
  struct Case {
    bool useEmpty, withClient, loginLink;
    bool engyn;
    size_t links;
  };
  // The first three columns are the input, the last two the expected result. The real service
  // needs a client and UseEmpty off, so the third row, with no client, falls back to the empty
  // service. The number of links follows LoginLink alone, whichever service is chosen.
  const Case cases[] = {
      {false, true, true, true, 1},  {true, true, true, false, 1},   {false, false, true, false, 1},
      {false, true, false, true, 0}, {true, false, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.useEmpty) + std::to_string(c.withClient) + std::to_string(c.loginLink));
    auto installer = Engyn::ScriptableObject::Create<FacebookInstaller>();
    installer->Settings.UseEmpty = c.useEmpty;
    installer->Settings.LoginLink = c.loginLink;
    installer->Settings.LoginWithUi = true;
    if (c.withClient) installer->Client = std::make_shared<FakeFacebookClient>();
    Dependency::DependencyContainer container;
    // The runner is bound before the installer runs, so that it is there when the container builds
    // a service that needs one.
    container.Bind<Utils::ICoroutineRunner>().ToInstance(std::make_shared<Utils::FrameCoroutineRunner>());
    installer->InstallBindings(container);
    for (const auto& init : container.ResolveList<Dependency::IInitializable>()) init->Initialize(container);
    auto service = container.Resolve<IFacebook>();
    ASSERT_TRUE(service);
    // Both types are tested, so a service of some third type would fail as well.
    EXPECT_EQ(dynamic_cast<EngynFacebook*>(service.get()) != nullptr, c.engyn);
    EXPECT_EQ(dynamic_cast<EmptyFacebook*>(service.get()) != nullptr, !c.engyn);
    const auto links = container.ResolveList<Login::ILink>();
    ASSERT_EQ(links.size(), c.links);
    if (links.empty()) continue;
    EXPECT_EQ(links[0]->Name(), "fb");
    // The container filled the service and ran Init: a state change reaches the listeners.
    std::vector<LinkState> states;
    links[0]->AddStateChangeDelegate([&](LinkState s) { states.push_back(s); });
    // Both services report one change here: the scripted client lets the login through, and the
    // empty service flips its flag to connected.
    service->Login({}, true);
    EXPECT_EQ(states.size(), 1u);
    std::dynamic_pointer_cast<FacebookLink>(links[0])->Dispose();
  }
}

// The whole road: the linking service logs the "fb" link in, posts its data to the local back
// end, and the log of it all never shows the token.
TEST(FacebookLinkLoopback, TheLinkPostsItsDataAndTheLogHoldsNoToken) {
  using namespace Network::Testing;
  auto sink = std::make_shared<Engyn::CollectingLogSink>();
  // Put in place before anything can log, so that the sink captures the whole run; the previous
  // sink comes back in the last line.
  auto previousSink = Engyn::Debug::SetSink(sink);
  auto transport = std::make_shared<Engyn::CurlTransport>();
  // While this object lives, web requests use the transport that the loop below polls.
  Engyn::ScopedWebTransport scoped{transport};
  auto runner = std::make_shared<Utils::FrameCoroutineRunner>();
  auto http = std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  Engyn::Testing::TempFolder folder{"fbloop"};
  {
    // The inner block ends the server and the services before the old sink returns, so what they
    // log on the way out still goes to the collecting sink.
    LocalBackend server;
    LoginRouteOptions options;
    options.dataFolder = folder.Path();
    LoginRoute route(server, options);
    LinkRoutes links(server);
    route.SetLoginDataFields([&](const std::string& userId) { return links.LoginDataFields(userId); });

    // One user service is shared by the login, the linking and the error handling: the id that the
    // login receives must be the one the linking works with.
    auto users = std::make_shared<Login::UserService>(nullptr);
    auto session = std::make_shared<Connectivity::FakeSessionWatcher>();
    auto errors = std::make_shared<Login::LoginErrorsManager>(nullptr, nullptr, users);
    auto login = std::make_shared<Login::LoginService>(Login::LoginService::LoginConfig{server.BaseUrl()});
    login->HttpClient = http;
    login->Users = users;
    login->SessionWatcher = session;
    login->SetErrorsManager(errors);
    auto linking = std::make_shared<Login::LinkingService>();
    linking->HttpClient = http;
    linking->SessionWatcher = session;
    linking->Users = users;
    linking->Restarter = std::make_shared<AppEvents::FakeRestarter>();
    linking->SetLoginService(login);
    linking->SetErrorsManager(errors);

    auto client = std::make_shared<FakeFacebookClient>();
    Script(*client);
    auto fb = std::make_shared<EngynFacebook>(client);
    fb->SetRunner(runner);
    fb->LoginPermissions() = {"public_profile", "user_friends"};
    auto link = std::make_shared<FacebookLink>(true);
    link->SetFacebook(fb);
    link->Init();
    // The link is added after it has its service and has run Init, so the linking service gets one
    // that can already report.
    linking->AddLink(link);

    // Runs the coroutines and then waits up to 20 ms for the network, over and over, until the
    // condition holds or 20 seconds have passed. The steady clock is unaffected by changes of the
    // system time. The condition is asked once more at the end, so success in the last round still
    // counts.
    auto frameUntil = [&](const std::function<bool()>& done) {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (!done() && std::chrono::steady_clock::now() < deadline) {
        runner->Frame();
        transport->PollFor(std::chrono::milliseconds(20));
      }
      return done();
    };
    bool loggedIn = false;
    // The player has to be logged in first, because the link is stored under the player's id, read
    // just below.
    login->Login([&](const OptionalError& err) {
      loggedIn = true;
      // The message is read only when the check fails, and then the error is there, so an empty
      // answer is not dereferenced.
      EXPECT_FALSE(err && err->HasError()) << err->Msg;
    });
    ASSERT_TRUE(frameUntil([&] { return loggedIn; }));
    const std::string player = std::to_string(users->UserId());

    bool linked = false;
    linking->LoginLinks([&](const OptionalError& err) {
      linked = true;
      EXPECT_TRUE(Base::Error::IsNullOrEmpty(err)) << err->Msg;
    });
    // Waits for both sides: the callback tells that the client is done, the owner that the back
    // end has stored account 42 for this player.
    ASSERT_TRUE(frameUntil([&] { return linked && links.Owner("fb", "42") == player; }));
    // The mapping request is awaited as well, so that the server's log already holds it when the
    // queries are searched for the token.
    ASSERT_TRUE(frameUntil([&] {
      for (const auto& r : server.Log())
        if (r.path == LinkRoutes::MappingPath) return true;
      return false;
    }));

    std::vector<BackendRequest> posted;
    // Exactly one post may reach the link route; a link sent twice would show up as a second
    // entry.
    for (const auto& r : server.Log())
      if (r.path == LinkRoutes::LinkPath) posted.push_back(r);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].form.at("provider_type"), "fb");
    EXPECT_EQ(posted[0].form.at("external_id"), "42");
    EXPECT_EQ(posted[0].form.at("fb_access_token"), kToken);
    EXPECT_TRUE(users->User()->HasLink("fb", std::string("42")));
    // The token belongs in the form of the link request, checked above, and must not appear in the
    // query of any request.
    for (const auto& r : server.Log()) EXPECT_EQ(r.query.find(kToken), std::string::npos) << r.path;

    // A failing login on the way logs its error too, still without the token.
    client->FailNext("me", std::string("graph refused token=") + kToken);
    // Asked of the service directly, not through the link. The client has no delay, so the failure
    // is in the log when the call returns.
    fb->Login({}, true);

    const std::string logged = sink->Text();
    // Finding the masked message first proves that the error was logged at all; the search for the
    // token below would also pass on an empty log.
    EXPECT_NE(logged.find("Login failed: 0: graph refused token=***"), std::string::npos) << logged;
    EXPECT_EQ(logged.find(kToken), std::string::npos) << logged;
    linking->Dispose();
    link->Dispose();
    http->Dispose();
  }
  Engyn::Debug::SetSink(previousSink);
}

}  // namespace
}  // namespace Lanternfold::Facebook
