// The campaign map's look: node pictures, colours and scales, the player's node, and the made-up
// players shown to those who never connected to the social network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/modes/ui/StandardLevelMapModifier.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace CampaignTest;

// Answers from two independent sets that a test fills: RealUsers decides whether somebody stands
// on a level, Names whether a level has a name. A level may be in one set and not in the other,
// and the language argument changes nothing.
struct FakeSocialUsers : IGameSocialUserManager {
  void CampaignLanguageChanged(const std::string&) override {}
  bool IsPlayerInLevel(int32_t level, const std::string&) override { return RealUsers.count(level) > 0; }
  std::string GetUserName(int32_t level, const std::string&, bool) override {
    return Names.count(level) ? "friend" : "";
  }
  // Puts the level into the name, so a test can tell a made-up name from the "friend" of Names and
  // see which level was asked for.
  std::string GetFakeUserName(int32_t level) override { return "fake" + std::to_string(level); }
  bool ShouldDisplayUserName() override { return true; }
  std::set<int32_t> RealUsers;
  std::set<int32_t> Names;
};

// Reports a player who is not connected at the moment; a test switches only whether there was an
// earlier connection. The callbacks handed in are dropped, so no login or logout is ever
// signalled.
struct FakeConnection : IGameSocialConnectionController {
  bool IsConnected() const override { return false; }
  bool HasConnectedBefore() const override { return ConnectedBefore; }
  void RegisterOnLoginCallback(Callback, Callback) override {}
  void UnregisterOnLoginCallback(const Callback&, const Callback&) override {}
  void RegisterOnLogoutCallback(Callback, Callback) override {}
  void UnregisterOnLogoutCallback(const Callback&, const Callback&) override {}
  bool ConnectedBefore = false;
};

// Builds the collection from JSON with ids from a1 up to the count: Avatars(2) gives a1 and a2.
// The comma goes before each row but the first, and a count of 0 gives an empty list, which the
// case without avatars relies on.
std::shared_ptr<AvatarsModelCollection> Avatars(int count) {
  std::string rows;
  for (int i = 1; i <= count; ++i)
    rows += (i > 1 ? "," : "") + std::string(R"({"id":"a)") + std::to_string(i) +
            R"(","texture":"t","unlock_level":0})";
  return std::make_shared<AvatarsModelCollection>(*Json(R"({"avatars_v3":{"avatars":[)" + rows + "]}}"));
}

class MapLook : public ::testing::Test {
 protected:
  // Hands the fixture's own social, connection and player objects to the modifier. They are shared
  // by pointer, so a test may change RealUsers, Names or ConnectedBefore after the modifier is
  // built and the next question sees the change.
  StandardLevelMapModifier Modifier(int avatars = 10) {
    return StandardLevelMapModifier({social, connection, Avatars(avatars), player, Levels(20)});
  }
  // Members are built in the order of declaration and destroyed in reverse, so the host exists
  // before the initialiser of image creates its scene object, and it outlives the others. Keep it
  // first.
  Engyn::HeadlessHost host;
  std::shared_ptr<FakeSocialUsers> social = std::make_shared<FakeSocialUsers>();
  std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
  std::shared_ptr<PlayerModel> player = Player(7);
  Engyn::Ref<Engyn::Image> image = Engyn::SceneObject::Create("Portrait")->AddComponent<Engyn::Image>();
};

TEST_F(MapLook, FakeUsersStandOnTheirLevelsWithTheirAvatars) {
  StandardLevelMapModifier modifier = Modifier();
  struct Case {
    int32_t level;
    bool fake;
    const char* avatar;  // with 10 avatars
  };
  // With 10 avatars the id follows the level's last digit: 12 gives a2, 36 gives a6, and -4 counts
  // as 4. A last digit of 0 gives the first avatar, as for 50 and 0. The rows 54 and 104 repeat 4
  // in steps of 50. An id is returned even where no made-up user stands, as a5 for 55.
  const Case cases[] = {
      {4, true, "a4"},   {12, true, "a2"}, {24, true, "a4"},  {36, true, "a6"},
      {43, true, "a3"},  {54, true, "a4"}, {55, false, "a5"}, {50, false, "a1"},
      {104, true, "a4"}, {-4, true, "a4"}, {1, false, "a1"},  {0, false, "a1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(modifier.CanBeFakeUser(c.level, "en"), c.fake);
    EXPECT_EQ(modifier.TryDisplayFakeUser(c.level, "en", *image), c.fake);
    EXPECT_EQ(modifier.GetAvatarIdForFakeUser(c.level), c.avatar);
  }
  // A real user takes the made-up one's place.
  social->RealUsers = {12};
  EXPECT_FALSE(modifier.CanBeFakeUser(12, "en"));
  EXPECT_FALSE(modifier.TryDisplayFakeUser(12, "en", *image));
  // Without avatars there is no id and nothing is shown.
  StandardLevelMapModifier bare = Modifier(0);
  // Level 4 has a made-up user in the table above, so the empty id and the refusal come from the
  // missing avatars alone.
  EXPECT_EQ(bare.GetAvatarIdForFakeUser(4), "");
  EXPECT_FALSE(bare.TryDisplayFakeUser(4, "en", *image));
}

TEST_F(MapLook, TheFakeUsersAheadAndBehindALevel) {
  StandardLevelMapModifier modifier = Modifier();
  struct Case {
    bool next;
    int32_t from;
    bool shown;
    int32_t userLevel;
  };
  // Looking ahead starts after the given level, looking back starts on it: from 4 the next one is
  // 12, yet the previous one is 4 itself.
  const Case cases[] = {
      {true, 4, true, 12}, {true, 0, true, 4},   {true, 13, false, 24},  // 24 is past the 20 levels
      {false, 4, true, 4}, {false, 11, true, 4}, {false, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.next ? "next " : "previous ") + std::to_string(c.from));
    // No row expects -99, so a call that left userLevel alone would fail. The level is written
    // even when nothing is shown: 24 from 13 ahead, 0 from 3 behind.
    int32_t userLevel = -99;
    const bool shown = c.next ? modifier.TryDisplayNextFakeUser(c.from, *image, userLevel)
                              : modifier.TryDisplayPreviousFakeUser(c.from, *image, userLevel);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(userLevel, c.userLevel);
  }
}

TEST_F(MapLook, APlayerWhoConnectedOnceSeesNoFakeAvatarsAndFakeNamesOnlyOnFreeFakeLevels) {
  StandardLevelMapModifier modifier = Modifier();
  social->Names = {30};
  struct Case {
    bool connectedBefore;
    int32_t level;
    bool avatar;
    const char* name;
  };
  // A name known to the social service wins in both connection states, as 30 shows. Otherwise a
  // player who never connected gets a made-up name on 4 and 5 alike, while one who connected
  // before keeps it on 4 only, since no made-up user stands on 5.
  const Case cases[] = {
      {false, 4, true, "fake4"}, {false, 5, false, "fake5"}, {false, 30, false, "friend"},
      {true, 4, false, "fake4"}, {true, 5, false, ""},       {true, 30, false, "friend"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.connectedBefore ? " connected before" : ""));
    connection->ConnectedBefore = c.connectedBefore;
    EXPECT_EQ(modifier.TryDisplayFakeUser(c.level, "en", *image), c.avatar);
    EXPECT_EQ(modifier.GetUserName(c.level, "en", false), c.name);
  }
  connection->ConnectedBefore = true;
  // Level 4 is now taken by a real user who has no entry in Names, so "fake4" gives way to an
  // empty name.
  social->RealUsers = {4};
  EXPECT_EQ(modifier.GetUserName(4, "en", false), "");
}

TEST_F(MapLook, NodesByTypeAndStateAndThePlayersOwnNode) {
  StandardLevelMapModifier modifier = Modifier();
  auto data = Json("{}");
  LevelModelShared giant(*data, 3, LevelType::GIANT), normal(*data, 4, LevelType::NORMAL);
  std::vector<std::string> images;
  float scale = 0.f;
  modifier.DoWithNodeLevelImage(NodeState::Blocked, giant,
                                [&](const std::string& s) { images.push_back(s); });
  modifier.DoWithButtomImagePressed(NodeState::Playing, giant,
                                    [&](const std::string& s) { images.push_back(s); });
  modifier.DoWithNodeLevelImage(NodeState::Completed, normal,
                                [&](const std::string& s) { images.push_back(s); });
  EXPECT_EQ(images, (std::vector<std::string>{"giant_node", "giant_node_press", "normal_node"}));
  modifier.DoWithNodeScale(giant, [&](float s) { scale = s; });
  EXPECT_FLOAT_EQ(scale, 1.2f);
  modifier.DoWithNodeScale(normal, [&](float s) { scale = s; });
  EXPECT_FLOAT_EQ(scale, 1.f);
  EXPECT_EQ(StandardLevelMapModifier::GetImageName(LevelType::DAILY_PUZZLE), "daily_puzzle_node");

  // Level numbers stay legible on their nodes, open or locked: the label's colour against the
  // node's face (parchment, under the node's state tint) keeps a contrast of at least 4.5 : 1.
  auto luminance = [](const Engyn::Color& c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  // Blends a colour over an opaque one by its alpha. The label goes through this before it is
  // measured, or a half-transparent label would count at full strength.
  auto over = [](const Engyn::Color& top, const Engyn::Color& under) {
    auto mix = [&](float a, float b) { return a * top.a + b * (1.f - top.a); };
    return Engyn::Color{mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.f};
  };
  const Engyn::Color face{0xF5 / 255.f, 0xF1 / 255.f, 0xE6 / 255.f, 1.f};  // the node pictures' face
  for (NodeState state : {NodeState::Blocked, NodeState::Playing, NodeState::Completed}) {
    SCOPED_TRACE(static_cast<int>(state));
    Engyn::Color label;
    modifier.DoWithNodeColor(state, [&](const Engyn::Color& c) { label = c; });
    const Engyn::Color tint =
        state == NodeState::Blocked ? NodeStateController::KBlockNodeColor : Engyn::Color::white();
    // The tint multiplies channel by channel, so white leaves the face as it is.
    const Engyn::Color node{face.r * tint.r, face.g * tint.g, face.b * tint.b, 1.f};
    const float a = luminance(over(label, node)), b = luminance(node);
    // The brighter of the two goes on top, so the ratio is at least 1 for dark text on a light
    // node and for the reverse. Black on white would give 1.05 / 0.05 = 21.
    const float ratio = (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
    EXPECT_GE(ratio, 4.5f);
  }

  int calls = 0;
  auto count = [&](const std::string&) { ++calls; };
  modifier.DoWithEndPathImage(count);
  modifier.DoWithPortraitContainerImage(count);
  modifier.DoWithTimerBackground(count);
  modifier.DoWithTimerColor([&](const Engyn::Color&) { ++calls; });
  EXPECT_EQ(calls, 0) << "the campaign keeps these defaults";
  EXPECT_TRUE(modifier.ShowGameTypeReminders());
  EXPECT_FALSE(modifier.NeedToHideComingSoonText());

  std::string who;
  modifier.DoIfPlayer(
      7, "fr", [&] { who = "player"; }, [&] { who = "other"; });
  EXPECT_EQ(who, "player");
  modifier.DoIfPlayer(
      8, "en", [&] { who = "player"; }, [&] { who = "other"; });
  EXPECT_EQ(who, "other");
  // The variable still holds "other" from the call before, so finding it unchanged shows that the
  // second action did not step in for the absent first one.
  modifier.DoIfPlayer(7, "en", nullptr, [&] { who = "other again"; });  // an absent action is skipped
  EXPECT_EQ(who, "other");
}

}  // namespace
