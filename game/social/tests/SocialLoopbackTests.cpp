/*
 * Runs the lookup of social friends end to end over a real HTTP connection to a back end started
 * by the test. A scripted Facebook supplies the friend list, SocialUsersManager asks for their
 * game data through the curl transport, and the answers end up in FriendsManager. The services are
 * wired by hand, then the test turns the frame loop until three friends are there or 20 seconds
 * have passed. Last, it checks the request as the back end logged it and the friends as both
 * managers report them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/SocialFriendsRoute.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameSyncObserver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialConnectionController.hpp"
#include "game/social/SocialUsersManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::Network::Testing::SocialFriendsRoute;

// Login endpoint that points every request it sets up at the local back end, with a fixed user and
// session.
class LoopbackEndpoint : public Engyn::Object, public Lanternfold::Login::ILoginEndpoint {
 public:
  // Keeps a reference and owns nothing, so the back end has to outlive the endpoint. In the test
  // it is declared earlier and is therefore destroyed later.
  explicit LoopbackEndpoint(const LocalBackend& backend)
      : _backend(backend), _base(backend.BaseUrl() + "/") {}
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  // Changes only what BaseUrl returns. SetupHttpRequest builds its address from the back end and
  // does not look at this value.
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Lanternfold::Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(_backend.Url("42", "dev", uri));
    // A starting value only: the users' query is expected in the back end's log as a GET, so the
    // method is replaced after this call.
    req.SetMethod(Lanternfold::Network::HttpRequest::MethodType::POST);
    req.AddQueryParam("session_id", "s-42");
  }

 private:
  const LocalBackend& _backend;
  std::optional<std::string> _base;
};

// The social login's three friends of the local back end's fixture profile, placed on the map.
TEST(SocialLoopback, TheFixtureFriendsComeFromTheBackEndOnePerLevel) {
  // Declared first and so destroyed last, after the services that run on its frames.
  Engyn::HeadlessHost host;
  ModelTest::ScopedLogCapture logs;
  auto backend = std::make_unique<LocalBackend>();
  SocialFriendsRoute route(*backend,
                           SocialFriendsRoute::ReadFixture(std::string(MG_SOURCE_DIR) +
                                                           "/app/tests/data/local-backend/social-data.json"));
  auto transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scopedTransport{transport};
  auto runner = std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  auto client = std::make_shared<Lanternfold::Network::EngynWebRequestHttpClient>(runner);
  auto endpoint = std::make_shared<LoopbackEndpoint>(*backend);
  auto facebook = std::make_shared<SocialTest::ScriptedFacebook>();
  facebook->Me = std::make_shared<Lanternfold::Facebook::FacebookUser>("100001", "Fern Moss", true);
  // Four friends are listed, but the last has no counterpart among the back end's users. That is
  // why the request below carries four ids while the loop waits for three friends.
  for (auto [id, name] : {std::pair{"100002", "Ash Lichen"}, std::pair{"100003", "Birch Fern"},
                          std::pair{"100004", "Cedar Bloom"}, std::pair{"100009", "Not In The Game"}})
    facebook->FriendList.emplace_back(id, name, true);
  facebook->Connected = true;
  facebook->SetInitializedFriends(true);
  auto player = std::make_shared<PlayerModel>();
  SocialTest::InitPlayer(*player, {{"en", 1}}, "Moss");
  auto game = std::make_shared<GameModel>();
  auto friends = std::make_shared<FriendsManager>();
  // Starts the manager from an empty state, so every friend counted later came from the answer.
  friends->Read(*SocialTest::Json("{}")->AsDic());
  SocialConnectionController::Dependencies in;
  in.Facebook = facebook;
  in.CoroutineRunner = runner;
  auto controller = std::make_shared<SocialConnectionController>(std::move(in));
  auto queue = std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  auto sync = std::make_shared<SocialTest::SyncObserver>();
  auto users = std::make_shared<SocialUsersManager>();
  Lanternfold::Dependency::ObjectPtr provided[] = {queue,   sync,   runner,   controller, facebook,
                                                   friends, client, endpoint, game,       player};
  // Needs all the provided objects to exist already. No later line asks for the lookup: from here
  // on the test only turns frames, so the wiring itself has to set it going.
  Lanternfold::Dependency::ServiceDependency::Populate(*users, provided);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Each turn advances the coroutines, gives the transport up to 5 ms and steps the host, since
  // the request, its answer and the code waiting for it move on in different places. Running out
  // of time also leaves the loop, so a lost answer shows up in the checks below and not as a hang.
  while (friends->Friends().size() < 3 && std::chrono::steady_clock::now() < deadline) {
    runner->Frame();
    transport->PollFor(std::chrono::milliseconds(5));
    host.Step();
  }
  const auto log = backend->Log();
  // Stops here when no request came in, because the next lines index the first entry.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].path, "query/social.data");
  // The ids go out in one request, joined in the order of the friend list, including the one that
  // will find no user.
  EXPECT_EQ(log[0].queryParams.at("external_ids"), "100002,100003,100004,100009");
  EXPECT_EQ(log[0].queryParams.at("provider"), "fb");
  struct Case {
    int32_t level;
    const char* name;
  };
  // The fixture puts each friend on a level of their own, so asking by level 3, 6 or 9 has just
  // one possible name.
  for (const Case& c : {Case{3, "Ash Lichen"}, Case{6, "Birch Fern"}, Case{9, "Cedar Bloom"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(users->GetUserName(c.level, "en", false), c.name);
  }
  // The friend known to Facebook as 100002 is stored under 200002, so a lookup by the Facebook id
  // is not the way in.
  EXPECT_EQ(friends->GetFriend("200002")->Name, "Ash Lichen") << "keyed by the back end's id";
  // The client goes before the back end it talks to.
  client->Dispose();
  backend->Stop();
}

}  // namespace
