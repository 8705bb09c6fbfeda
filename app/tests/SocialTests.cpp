// The social login's friends on the saga map, through the real start-up against the local back
// end: with the desktop sign-in profile's three friends, the connection controller logs in, the
// account is linked, the friends' social data is asked for by their social-login ids, and each
// friend stands on their level's node with their name and their avatar, or the default portrait.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "app/tests/MapSteps.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/tests/backend/LinkRoutes.hpp"
#include "framework/network/tests/backend/SocialFriendsRoute.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;
namespace Backend = Lanternfold::Network::Testing;

class Social : public Mossglyphs::Testing::BackendGame {
 protected:
  Social()
      : links(*server),
        friendsRoute(*server, Backend::SocialFriendsRoute::ReadFixture(
                                  Fixtures() + Backend::SocialFriendsRoute::FileName)) {}
  ~Social() override {
    game.reset();
    server->Stop();  // nothing reaches the routes once they go
  }
  static std::string Fixtures() { return std::string(MG_SOURCE_DIR) + "/app/tests/data/local-backend/"; }
  std::vector<Backend::BackendRequest> Requests(const std::string& path) const {
    std::vector<Backend::BackendRequest> out;
    for (const auto& r : server->Log())
      if (r.path == path) out.push_back(r);
    return out;
  }

  Backend::LinkRoutes links;
  Backend::SocialFriendsRoute friendsRoute;
};

TEST_F(Social, FriendsStandOnTheMapHeadless) {
  devSignIn = Fixtures() + "facebook-profile.json";
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  ASSERT_TRUE(driver.WaitForTitle());

  auto controller = Services::Resolve<IGameSocialConnectionController>();
  auto friends = Services::Resolve<FriendsManager>();
  ASSERT_TRUE(controller && friends);
  ASSERT_FALSE(controller->IsConnected());
  controller->Login(FacebookActionSource::Map);
  ASSERT_TRUE(StepUntil([&] { return controller->IsConnected() && friends->Friends().size() == 3; }))
      << friends->Friends().size() << " friends";

  const auto linked = Requests(Backend::LinkRoutes::LinkPath);
  ASSERT_FALSE(linked.empty()) << "the \"fb\" link reaches the back end";
  EXPECT_TRUE(links.Owner("fb", "100001")) << "the profile's account is tied to the player";
  const auto asked = Requests(Backend::SocialFriendsRoute::Path);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.front().method, "GET");
  EXPECT_EQ(asked.front().queryParams.at("external_ids"), "100002,100003,100004");
  EXPECT_EQ(asked.front().queryParams.at("provider"), "fb");

  // The map opened now binds its nodes with the friends in place.
  Engyn::Ref<MapViewController> map = OpenMapAtLevel(driver, 12);
  ASSERT_TRUE(map);
  game->Host().StepFrames(10);
  std::map<int32_t, Engyn::Ref<NodeUserPortraitController>> byLevel;
  for (const auto& node : map->GetSceneObject().GetComponentsInChildren<NodeUserPortraitController>(true))
    byLevel[node->LevelNumber()] = node;
  struct Case {
    int32_t level;
    const char* name;
    const char* portrait;  // the avatar's picture, or the default portrait
  };
  for (const Case& c : {Case{3, "Ash Lichen", "avatar_fox"}, Case{6, "Birch Fern", "avatar_owl"},
                        Case{9, "Cedar Bloom", "avatar_default"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(byLevel.count(c.level)) << "no node bound at level " << c.level;
    const auto& node = byLevel.at(c.level);
    EXPECT_TRUE(node->GetSceneObject().ActiveInHierarchy()) << "the friend's portrait is shown";
    ASSERT_TRUE(node->UserName());
    EXPECT_TRUE(node->UserName()->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(node->UserName()->Text(), c.name);
    ASSERT_TRUE(node->UserPhoto());
    ASSERT_TRUE(node->UserPhoto()->GetSprite()) << "a portrait in the frame";
    EXPECT_EQ(node->UserPhoto()->GetSprite()->Name(), c.portrait);
  }
  ASSERT_TRUE(byLevel.count(12));
  EXPECT_TRUE(byLevel.at(12)->GetSceneObject().ActiveInHierarchy()) << "the player's own node";
  EXPECT_FALSE(byLevel.count(4) && byLevel.at(4)->GetSceneObject().ActiveInHierarchy() &&
               byLevel.at(4)->DisplayingFakeUser())
      << "no made-up player once friends are in";
}

}  // namespace
