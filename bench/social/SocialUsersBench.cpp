// The map's friends: placing 500 friends on the levels of a language and answering who stands on
// each of 5,000 levels; and a friends reply of 500 entries parsed and applied.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameSyncObserver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialConnectionController.hpp"
#include "game/social/SocialUsersManager.hpp"
#include "game/social/tests/SocialTestSupport.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

// A friends reply is driven through the real friends and social managers, with fakes for the
// network, the command queue and Facebook. World wires them together and scripts the reply, and
// Login raises the event that has it fetched and applied. Login must therefore run before levels
// are looked up. One benchmark logs in once and times placing and lookups; the other times the
// login itself.
constexpr int kFriends = 500;

struct World {
  // Declared first, so the host is built before the services below and destroyed after them.
  Engyn::HeadlessHost host;
  std::shared_ptr<SocialTest::ScriptedFacebook> facebook = std::make_shared<SocialTest::ScriptedFacebook>();
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::shared_ptr<SocialTest::SyncObserver> sync = std::make_shared<SocialTest::SyncObserver>();
  std::shared_ptr<Lanternfold::Network::FakeHttpClient> http =
      std::make_shared<Lanternfold::Network::FakeHttpClient>();
  std::shared_ptr<SocialTest::TestEndpoint> endpoint = std::make_shared<SocialTest::TestEndpoint>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<FriendsManager> friends = std::make_shared<FriendsManager>();
  // Stays null until the constructor body, because it is built from the Facebook fake and the
  // runner.
  std::shared_ptr<SocialConnectionController> controller;
  std::shared_ptr<SocialUsersManager> users = std::make_shared<SocialUsersManager>();

  World() {
    SocialTest::InitPlayer(*player, {{"en", 7000}, {"fr", 1}}, "Moss");
    friends->Read(*SocialTest::Json("{}")->AsDic());
    std::string reply = "{";
    for (int i = 0; i < kFriends; ++i) {
      // The login ties the two sources together: it names the friend in the Facebook list and is
      // the key of the same friend's entry in the reply. The ids start at 200000, so they cannot
      // be mistaken for logins.
      const std::string login = std::to_string(100000 + i);
      facebook->FriendList.emplace_back(login, "F" + login, true);
      // Levels 1 to 4,000 with some twice.
      const int level = 1 + (i * 8) % 4000;
      // For i = 1 this adds key 100001 with id 200001, name P100001, level 12 and progression en
      // 9, fr 2.
      reply += (i ? "," : "") + ("\"" + login + "\": {\"id\": \"" + std::to_string(200000 + i) +
                                 "\", \"name\": \"P" + login + "\", \"level\": " + std::to_string(level + 3) +
                                 ", \"progression\": {\"en\": " + std::to_string(level) + ", \"fr\": 2}}");
    }
    reply += "}";
    http->On("https://backend.test/query/social.data", 200, reply);
    SocialConnectionController::Dependencies in;
    in.Facebook = facebook;
    in.CoroutineRunner = runner;
    controller = std::make_shared<SocialConnectionController>(std::move(in));
    // Listed after the controller is made, since an earlier copy of that pointer would be null.
    Lanternfold::Dependency::ObjectPtr provided[] = {queue,   sync, runner,   controller, facebook,
                                                     friends, http, endpoint, game,       player};
    Lanternfold::Dependency::ServiceDependency::Populate(*users, provided);
  }
  // The social login's handler: the save and the friends reply, answered at once.
  void Login() {
    controller->OnLoginSuccess.Raise();
    // Empties the fake queue so that commands do not pile up over repeated logins.
    queue->Commands.clear();
  }
};

void BM_Place500AndAnswer5000Levels(benchmark::State& state) {
  World w;
  w.Login();
  // Checked before the loop: after SkipWithError the range-for runs no iterations, so no time is
  // reported for an empty map.
  if (w.friends->Friends().size() != kFriends) state.SkipWithError("the reply was not applied");
  for (auto _ : state) {
    w.users->CampaignLanguageChanged("en");
    int shown = 0;
    std::shared_ptr<SocialData> data;
    // The bool result is summed as 0 or 1. The reply puts friends on 500 of these 5,000 levels and
    // none above 3993, so the figure leans heavily on levels without a friend.
    for (int level = 1; level <= 5000; ++level) shown += w.users->TryGetSocialData(level, "en", data);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_Place500AndAnswer5000Levels)->Unit(benchmark::kMillisecond);

void BM_FriendsReply500(benchmark::State& state) {
  World w;
  for (auto _ : state) w.Login();
  // Checked after many logins, so it also shows that a repeated reply leaves 500 friends and does
  // not add them again.
  if (w.friends->Friends().size() != kFriends) state.SkipWithError("the reply was not applied");
}
BENCHMARK(BM_FriendsReply500)->Unit(benchmark::kMillisecond);

}  // namespace
