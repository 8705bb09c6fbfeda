/*
 * Gives the rankings and inbox tests one fixture: fakes whose public fields a test sets directly,
 * and the bindings that hand them to the controllers. SocialScreens fills its models and prepares
 * the bindings when it is built; Start then brings up the root screen and gives the inbox its own
 * dependencies. The fakes read their fields at the moment of the call, so a test can change
 * friends, connection or player name between two popups. Start has to come before a popup is
 * opened.
 */
#pragma once
// The rankings and inbox screens over a real stack and the shipped templates: friends and the
// player's social data set by the test, the local leaderboard and the inbox query over a fake
// client, a recording command queue and event tracker.
#include <memory>
#include <string>
#include <vector>

#include "framework/base/IPlayerData.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/FacebookAndSocialData.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/RankingTrackingManager.hpp"
#include "game/social/SocialData.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace SocialScreenTest {

using Lanternfold::Network::FakeHttpClient;
using SocialTest::Json;

// Tests register leaderboard answers under this address, so it has to match the one the rankings
// request ends up with.
inline constexpr const char* kLocalUrl = "https://backend.test/query/leaderboard.local";

class FriendsSocial : public ScreenTest::FakeSocial {
 public:
  std::shared_ptr<SocialData> LocalPlayerSocialData() override { return Local; }
  // Calls back before it returns, so code under test has its friends with no frame in between. An
  // empty action is ignored.
  void WithAllFriends(FriendsAction action) override {
    if (action) action(Friends);
  }
  bool HasFriends() override { return !Friends.empty(); }
  std::vector<FacebookAndSocialData> Friends;
  // Name and level agree with the player model and the NamedPlayer below, so a screen shows the
  // same player whichever of them it reads.
  std::shared_ptr<SocialData> Local = SocialTest::Player("42", "Moss", 12);
};

// Player data with fixed values except for the name. The id is "4242" while the social data uses
// "42", so a survey address built from the wrong one would show it.
class NamedPlayer : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "4242"; }
  std::string Name() const override { return PlayerName; }
  int32_t Level() const override { return 12; }
  double LevelProgress() const override { return 0; }
  // Tests empty or shorten this between two button presses to reach the popup that asks for a
  // name.
  std::string PlayerName = "Moss";
};

// Starts out disconnected; a test flips the flag before it opens the next popup.
class ConnectedFacebook : public Lanternfold::Facebook::EmptyFacebook {
 public:
  bool IsConnected() override { return Connected; }
  bool Connected = false;
};

struct SocialScreens : ScreenTest::ScreenFixture {
  std::shared_ptr<FriendsSocial> friendsSocial = std::make_shared<FriendsSocial>();
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> session =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<Lanternfold::ServerSync::FakeCommandQueue> queue =
      std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
  std::shared_ptr<NamedPlayer> playerData = std::make_shared<NamedPlayer>();
  std::shared_ptr<ConnectedFacebook> facebook = std::make_shared<ConnectedFacebook>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<InboxManager> inbox = std::make_shared<InboxManager>();

  SocialScreens() {
    // Puts the friends fake in the base fixture's slot for social data, through the same object
    // the tests fill.
    social = friendsSocial;
    // The limit of 50 comes back as the "limit" parameter of the leaderboard request. The inbox's
    // minimum level of 1 is well under the player's 12.
    SocialTest::SetGlobals(*game, R"("ranking_limit": 50, "inbox_enabled": true, "inbox_min_level": 1)");
    SocialTest::InitPlayer(*playerModel, {{"en", 12}}, "Moss");
    // Only stored here. The members are read when the function runs, not now. It captures this, so
    // the fixture has to outlive it.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      // Bound to a method so that the stack is looked up when a controller asks for it. The
      // returned pointer shares ownership with the stack's owner while pointing at the controller
      // itself.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
      c.Bind<Lanternfold::Network::IHttpClient>().ToInstance(http);
      c.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(session);
      c.Bind<Lanternfold::Login::ILoginEndpoint>().ToInstance(std::make_shared<SocialTest::TestEndpoint>());
      c.Bind<IRankingTrackingManager>().ToInstance(std::make_shared<RankingTrackingManager>(tracker));
      c.Bind<Lanternfold::ServerSync::ICommandQueue>().ToInstance(queue);
      c.Bind<Lanternfold::Base::IPlayerData>().ToInstance(playerData);
      c.Bind<Lanternfold::Facebook::IFacebook>().ToInstance(facebook);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<InboxManager>().ToInstance(inbox);
    };
  }
  // The inbox is bound as a finished instance, so its dependencies are filled in by hand. Tests
  // call this before they parse messages.
  void Start() {
    StartRoot();
    Lanternfold::Dependency::ObjectPtr provided[] = {queue, http, playerData, game, playerModel};
    Lanternfold::Dependency::ServiceDependency::Populate(*inbox, provided);
  }
  void AddFriend(const std::string& name, int64_t points, int32_t level = 5) {
    // The current count makes the id: f0, f1 and so on. Ids stay unique as long as friends are
    // only added.
    auto data = SocialTest::Player("f" + std::to_string(friendsSocial->Friends.size()), name, level);
    data->Points = points;
    // There is no Facebook user behind the entry, only game data.
    friendsSocial->Friends.emplace_back(std::nullopt, data);
  }
  // An answer of `rows` entries "P1".."Pn" (points falling from 5000) with the player at `position`.
  static std::string Answer(int rows, int position) {
    std::string ranking;
    // Row i gets id 100 + i, 5000 - 40 * i points and level i % 7. P1 has 4960 points, P50 has
    // 3000, and P7 is the first with level 0.
    for (int i = 1; i <= rows; ++i)
      ranking += std::string(i > 1 ? "," : "") + "\"" + std::to_string(100 + i) + R"(":{"name":"P)" +
                 std::to_string(i) + R"(","points":)" + std::to_string(5000 - 40 * i) + R"(,"level":)" +
                 std::to_string(i % 7) + "}";
    // The position is written as given and may lie beyond the rows, as with 120 in an answer of
    // 50.
    return R"({"ranking":{)" + ranking + R"(},"user":{"position":)" + std::to_string(position) + "}}";
  }
  template <class T>
  Engyn::Ref<T> Top() const {
    // When the stack holds no such controller the result is an empty Ref and not a failure, so
    // callers assert on it first.
    Engyn::Ref<T> found;
    return UIStackControllerExtension::TryGetStackedController(*stack, found) ? found : Engyn::Ref<T>();
  }
};

}  // namespace SocialScreenTest
