// A duel's match: the points won and lost (with the configuration's divisions by zero), the bot
// match, the server's match data and the sides' portraits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/model/LevelModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/tests/DuelTestSupport.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using DuelTest::DuelWorld;
using DuelTest::Json;
using PlayerMatchInfo = MatchInfo::PlayerMatchInfo;

// Builds a configuration in which only the help threshold and the soft limit vary. The win range
// of 10 to 30, the minimum loss of 5 and the minimum gain of 2 stay fixed, so the expected numbers
// in the table below depend on them.
std::string Trophies(int threshold, int softLimit) {
  return R"({"globals": [{"key": "min_trophy_win", "value": 10}, {"key": "max_trophy_win", "value": 30},
             {"key": "min_trophy_loss", "value": 5}, {"key": "min_trophy_gain", "value": 2},
             {"key": "help_win_trophies_threshold", "value": )" +
         std::to_string(threshold) + R"(}, {"key": "trophy_max_soft_limit", "value": )" +
         std::to_string(softLimit) + "}]}";
}

// Makes an opponent for whom only the name and the matchmaking points matter. The points go in as
// the fourth argument; the empty strings leave the side without a picture to download.
std::shared_ptr<PlayerMatchInfo> Side(const std::string& name, int64_t points) {
  return std::make_shared<PlayerMatchInfo>(name, 1, 0, points, "", "", "", "");
}

// Each row builds its own world, because set-up changes the stored points and a shared world would
// carry one row's loss into the next.
TEST(MatchInfoTest, MatchmakingPointsWonAndLost) {
  struct Case {
    const char* name;
    int threshold, softLimit;
    int32_t player;
    int64_t opponent;
    int32_t gain, loss;
  };
  // Rows can be checked against each other. An even pairing below the threshold gains 20, midway
  // between 10 and 30, while an opponent 150 points stronger gives the full 30. With even sides
  // the loss grows with the player's points: 0 at 0, 10 at 50 and 20 at the threshold of 100. The
  // last three rows make a divisor degenerate: a threshold of 0, then a span from threshold to
  // soft limit of 0 and of -60.
  const Case cases[] = {
      {"equal opponents", 100, 300, 50, 50, 20, 10},
      {"no points", 100, 300, 0, 0, 30, 0},
      {"a much stronger opponent", 100, 300, 50, 200, 30, 5},
      {"at the threshold: the loss rule", 100, 300, 100, 100, 20, 20},
      {"above it: the gain blended", 100, 300, 150, 150, 6, 20},
      {"past the soft limit: the full gain", 100, 300, 500, 500, 20, 20},
      {"threshold 0 with no points: no help step", 0, 300, 0, 0, 30, 0},
      {"soft limit at the threshold: the full gain", 100, 100, 150, 150, 20, 20},
      {"soft limit below the threshold", 100, 40, 150, 150, 20, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DuelWorld world(Trophies(c.threshold, c.softLimit));
    // The points must be set before the match is constructed, since the constructor copies them
    // into the player's side, as the assertion below confirms.
    world.duels->MatchMakingPoints = c.player;
    MatchInfo match(world.player);
    ASSERT_EQ(match.PlayerData()->MultiplayerPoints, c.player);
    match.SetOpponentData(Side("o", c.opponent));
    match.ComputeTrophiesModifications();
    EXPECT_EQ(match.MatchMakingPointGain(), c.gain);
    EXPECT_EQ(match.MatchMakingPointLoss(), c.loss);
    // Computing the changes already deducts the possible loss from the stored points. In the first
    // row 50 becomes 40 before any game is played, while the copy in the player's side is what the
    // match was built from.
    EXPECT_EQ(world.duels->MatchMakingPoints, c.player - c.loss) << "the loss is taken at set-up";
  }
}

// Four matches over three identities show the rotation wrapping. The position advances before it
// is used, so the first bot is "owl" and not "fox", and it outlives each match because it is kept
// in the world's models.
TEST(MatchInfoTest, BotMatchesTakeTheNextIdentityAndTheOwnPoints) {
  DuelWorld world(
      R"({"opponents": [{"name": "fox", "avatar": "a0", "tile": "t0"}, {"name": "owl"}, {"name": "elk"}],
                      "globals": [{"key": "min_trophy_win", "value": 10}, {"key": "max_trophy_win", "value": 30},
                                  {"key": "help_win_trophies_threshold", "value": 100},
                                  {"key": "max_trophies", "value": 1000}]})");
  // Bot matches take their board from the loaded levels; with none loaded the level model stays
  // null, as the next test shows.
  world.LoadLevels(3);
  std::vector<std::string> names;
  for (bool forced : {false, true, false, false}) {
    // Set-up takes the loss out of these points, so they are restored on each pass. Otherwise the
    // later bots would copy a smaller number than the 50 expected below.
    world.duels->MatchMakingPoints = 50;
    MatchInfo match(world.player);
    match.PlayWithBot(forced);
    names.push_back(match.OpponentData()->Name);
    EXPECT_EQ(match.TypeOfOpponent(),
              forced ? MatchInfo::OpponentType::FORCED_BOT : MatchInfo::OpponentType::BOT);
    // The id tells the two kinds of bot apart: -1 for a forced one and 0 for an ordinary one.
    EXPECT_EQ(match.OpponentUserId(), forced ? -1 : 0);
    EXPECT_TRUE(match.IsBot());
    EXPECT_EQ(match.OpponentData()->MultiplayerPoints, 50);
    EXPECT_EQ(match.OpponentData()->Points, 10);
    EXPECT_EQ(match.OpponentData()->Level, 12);
    // The bot copies the player's 50 points, so the pairing is even and the gain is the midpoint
    // of 10 and 30. PlayWithBot computes this itself, with no separate call.
    EXPECT_EQ(match.MatchMakingPointGain(), 20) << "an even balance";
    ASSERT_NE(match.LevelModel(), nullptr);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"owl", "elk", "fox", "owl"}));
}

// With no identities the opponent is still created, with an empty name, so callers may read
// OpponentData after PlayWithBot. The level model has no such guarantee and has to be checked for
// null.
TEST(MatchInfoTest, ABotMatchWithoutIdentitiesOrBoardsStillSetsUp) {
  DuelWorld world;
  MatchInfo match(world.player);
  match.PlayWithBot(false);
  ASSERT_NE(match.OpponentData(), nullptr);
  EXPECT_EQ(match.OpponentData()->Name, "");
  EXPECT_EQ(match.LevelModel(), nullptr);
  EXPECT_EQ(world.duels->BotId(), 0);
}

TEST(MatchInfoTest, TheServersMatchDataAndItsBadForms) {
  DuelWorld world(Trophies(100, 300));
  world.duels->MatchMakingPoints = 50;
  MatchInfo match(world.player);
  // The letters and the board sit at the top level here, with no "data" object around them, so the
  // level has to be read from the notification itself.
  match.MatchFound(*Json(R"({"match_id": "m7", "seed": 42, "opponent_user_id": 123456,
      "opponent_social_data": {"name": "Ada", "level": 30, "points": 9, "multiplayer_points": 50,
                               "avatar": "", "pic_url": "", "custom_tile": "t", "custom_background": "b"},
      "letters": ["c", "a", "t"], "board": [["c", "a", "t"]]})"));
  EXPECT_EQ(match.MatchId(), "m7");
  EXPECT_EQ(match.RandomSeed(), 42);
  EXPECT_EQ(match.TypeOfOpponent(), MatchInfo::OpponentType::REAL);
  EXPECT_EQ(match.OpponentUserId(), 123456);
  ASSERT_NE(match.OpponentData(), nullptr);
  EXPECT_EQ(match.OpponentData()->Name, "Ada");
  EXPECT_EQ(match.OpponentData()->Level, 30);
  EXPECT_EQ(match.OpponentData()->CustomTile, "t");
  ASSERT_NE(match.LevelModel(), nullptr);
  EXPECT_EQ(match.LevelModel()->Letters().size(), 3u) << "the level from the whole notification";
  EXPECT_EQ(match.LevelModel()->Level(), 12);
  // Both sides have 50 points under a threshold of 100, the same pairing as the first row of the
  // points table, so the loss is 10. MatchFound has computed it without a further call.
  EXPECT_EQ(match.MatchMakingPointLoss(), 10);

  MatchInfo bad(world.player);
  bad.SetOpponentData(Side("Friend", 0));
  // Fields of the wrong type fall back to defaults instead of failing: an object as the id gives
  // "" and a word as the seed gives 0. The message carries no social data, so the opponent set
  // beforehand is kept.
  bad.MatchFound(*Json(R"({"match_id": {"x": 1}, "seed": "many", "data": 5})"));
  EXPECT_EQ(bad.MatchId(), "");
  EXPECT_EQ(bad.RandomSeed(), 0);
  EXPECT_EQ(bad.OpponentData()->Name, "Friend") << "a friendly match keeps its opponent";
  EXPECT_EQ(bad.OpponentUserId(), 0) << "an empty id";

  MatchInfo odd(world.player);
  // Social data that is present but is an array still produces an opponent, only with an empty
  // name, so the pointer can be read.
  odd.MatchFound(*Json(R"({"opponent_user_id": "u-9", "opponent_social_data": [1]})"));
  EXPECT_EQ(odd.OpponentUserId(), 0) << "not a number";
  EXPECT_EQ(odd.OpponentData()->Name, "");
}

TEST(MatchInfoTest, SidesFromSocialDataAndBack) {
  SocialData data;
  data.ID = "77";
  data.Name = "Ada";
  data.Level = 9;
  data.Points = 123;
  data.MultiplayerPoints = 456;
  data.AvatarId = "owl";
  data.PictureUrl = "https://cdn.test/ada.png";
  data.CustomTile = "tile";
  // The conversion drops the picture's address and keeps the avatar and tile. The loss happens on
  // the way in, so the way back cannot restore it.
  PlayerMatchInfo side(data);
  EXPECT_EQ(side.Id, "77");
  EXPECT_EQ(side.PictureUrl, "") << "not copied";
  auto back = side.ToSocialData();
  EXPECT_EQ(back->ID, "77");
  EXPECT_EQ(back->Name, "Ada");
  EXPECT_EQ(back->Level, 9);
  EXPECT_EQ(back->Points, 123);
  EXPECT_EQ(back->MultiplayerPoints, 456);
  EXPECT_EQ(back->AvatarId, "owl");
  EXPECT_EQ(back->CustomTile, "tile");
  EXPECT_EQ(back->PictureUrl, "");

  // The player's own side is filled from the models when the match is constructed: name, points
  // and level from the player, matchmaking points from the duel model.
  DuelWorld world;
  world.duels->MatchMakingPoints = 33;
  MatchInfo match(world.player);
  EXPECT_EQ(match.PlayerData()->Name, "Moss");
  EXPECT_EQ(match.PlayerData()->Points, 70);
  EXPECT_EQ(match.PlayerData()->Level, 12);
  EXPECT_EQ(match.PlayerData()->MultiplayerPoints, 33);
  match.SetOpponent(data);
  EXPECT_EQ(match.OpponentData()->Name, "Ada");
}

// Encodes a real texture, so the download test feeds the decoder genuine PNG bytes of a chosen
// size.
std::string Png(int width, int height) {
  Engyn::Ref<Engyn::Texture2D> t = Engyn::Texture2D::Create(width, height);
  std::vector<uint8_t> bytes = t->EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

TEST(MatchInfoTest, PortraitDownloads) {
  Engyn::HeadlessHost host;
  auto web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(web);
  // The one-frame delay keeps this answer pending after the call returns, which the case of the
  // destroyed side further down relies on.
  web->On("https://cdn.test/small.png", Engyn::FakeWebResponse{.body = Png(4, 3), .delayFrames = 1});
  web->On("https://cdn.test/huge.png", Engyn::FakeWebResponse{.body = Png(1100, 1000)});
  web->On("https://cdn.test/page.html", Engyn::FakeWebResponse{.body = "<html>no picture</html>"});
  auto runner = Engyn::SceneObject::Create("Runner")->AddComponent<Lanternfold::Utils::EngynUpdateRunner>();
  struct Case {
    const char* url;
    bool portrait;
    size_t requests;
  };
  // An empty address must send no request at all. The oversized picture and the HTML page each
  // cost one request and are turned down only after the answer has come.
  const Case cases[] = {{"", false, 0},
                        {"https://cdn.test/small.png", true, 1},
                        {"https://cdn.test/huge.png", false, 1},
                        {"https://cdn.test/page.html", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The transport keeps its request list across cases, so each case counts from the length at
    // its start.
    const size_t before = web->Requests().size();
    PlayerMatchInfo side("n", 1, 0, 0, c.url, "", "", "");
    side.DownloadPlayerTexture({}, nullptr, runner.Get());
    // Five frames outlast the one-frame delay, so a portrait still missing now was refused and is
    // not merely late.
    host.StepFrames(5);
    EXPECT_EQ(web->Requests().size() - before, c.requests);
    EXPECT_EQ(static_cast<bool>(side.PlayerPortrait), c.portrait);
  }
  // A side gone before its picture arrives is left alone.
  {
    auto side = std::make_unique<PlayerMatchInfo>("n", 1, 0, 0, "https://cdn.test/small.png", "", "", "");
    side->DownloadPlayerTexture({}, nullptr, runner.Get());
  }
  // The side was destroyed at the end of the block above. These frames let the pending work run on
  // without it; there is nothing to assert, as the check is that stepping gets through.
  host.StepFrames(5);
  // A texture given becomes the portrait at once.
  PlayerMatchInfo given("n", 1, 0, 0, "https://cdn.test/small.png", "", "", "");
  auto texture = Engyn::Texture2D::Create(2, 2);
  // The side has an address as well, but the given texture wins, and no frame is stepped before
  // the check.
  given.DownloadPlayerTexture(texture, nullptr, runner.Get());
  EXPECT_EQ(given.PlayerPortrait, texture);
}

}  // namespace
