/*
 * Checks that one configuration document, parsed through a game parser wired as in the fixture,
 * ends up in the right content models of a game. A shared JSON text holds a small table for each
 * feature, and the tests wrap it in an outer object, parse it and read the results back through
 * the game's accessors. Further tests follow patches applied to that configuration, a second parse
 * over the same game, and the game's initialization event and text form. Each test builds its own
 * game, so no parsed state passes from one to another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/collection/AnimalCollectionModel.hpp"
#include "game/collection/AnimalMilestoneCollectionDataModel.hpp"
#include "game/collection/RegionCollectionModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/map/MapConfig.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigPatchParser.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameModelRewardStacks.hpp"
#include "game/model/GameParser.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelsCustomizationConfig.hpp"
#include "game/model/MainScreenButtonCollectionModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RankedRewards.hpp"
#include "game/model/ResourceAchievementModelCollection.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/social/InviteRewardConfig.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/StoreParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace ModelTest {
namespace {

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}

// The game parser over the configuration parser the game's installer builds.
struct GameParserFixture {
  // Must stay the first member: members are initialized in declaration order, and both
  // configParser and parser read this pointer while they are being built.
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PiggyBankModel> piggyBank = std::make_shared<PiggyBankModel>();
  std::shared_ptr<ConfigParser> configParser =
      std::make_shared<ConfigParser>(game->Config(), std::make_shared<StoreParser>(game->Config()->Store()),
                                     std::make_shared<GoalsTypeModelParser>(),
                                     std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                                     std::make_shared<NotificationConfigParser>());
  GameParser parser{game, configParser, std::make_shared<ConfigPatchParser>()};
  GameParserFixture() {
    // Populate offers the piggy bank to the configuration model as a dependency. Doing it in the
    // constructor body means every member exists by then, and that it is done before a test can
    // call Parse.
    Lanternfold::Dependency::ObjectPtr provided[] = {piggyBank};
    Lanternfold::Dependency::ServiceDependency::Populate(*game->Config(), provided);
  }
  // The lookup result is dereferenced without a check, so ask only for keys the parsed
  // configuration holds with a numeric value, such as "a" or "b", and only after Parse.
  int64_t Global(std::string_view key) const { return game->Config()->GetGlobal(key)->AsValue()->ToLong(); }
};

// This is the value of "config", not a whole document; each test adds the outer braces. Row counts
// and order matter: the tests compare table sizes, and the patch paths reach "a" as entry 0 and
// "b" as entry 1 of the globals. Adding a row or moving those two means changing the expectations
// as well.
constexpr const char* kConfig = R"({
  "globals": {"globals": [{"key": "a", "value": 1}, {"key": "b", "value": 10},
                          {"key": "invite_friends_milestones", "value": [{"amount": 5}, {"amount": 3}]}]},
  "daily_puzzles_v2": {"config": [{"words_amount": 4, "reward_data": [1, 2, 3]}]},
  "resource_achievements": {"resource_achievements": [{"resource_type": "gold", "amount": 10, "reward": {"gold": 1}}]},
  "map_v3": {"map": [{"background_image": "forest", "ambiance_music": "birds"}]},
  "avatars_v3": {"avatars": [{"id": "owl", "texture": "owl.png"}, {"id": "fox", "texture": "fox.png"}]},
  "events": {"events": [{"id": "e1"}]},
  "multiplayer": {"config": {"bot_delay": 3}},
  "languages": {"languages": [{"id": "en", "config": "en_v1", "enabled_campaign": true}]},
  "spinning_wheel": {"themes": [{"id": "t1"}], "config": [{"key": "spins", "value": 2}]},
  "liveops_skin": [{"id": "s1"}, {"id": "s2"}],
  "regions": {"regions": [{"id": "r1"}, {"id": "r2"}]},
  "animals": {"animals": [{"id": "a1"}]},
  "infinite_content": {"infinite_content": [{"language": "en", "min_level": 100, "max_level": 900}]},
  "button_hud": {"button_hud": [{"id": "b1", "position": "TopLeft", "type": "Button"}]},
  "mainscreen_buttons": {"mainscreen_buttons": [{"id": "m1"}, {"id": "m2"}, {"id": "m3"}]},
  "animal_milestones": {"animal_milestones": [{"id": "am1"}]},
  "daily_goal": {"daily_goal_v2": [{"id": 1}, {"id": 2}],
                 "global": [{"key": "unlock_level", "value": 5}, {"key": "start_time", "value": "06:00"}]}
})";

TEST(GameParserTest, EachContentModelReadsItsOwnTable) {
  GameParserFixture f;
  auto manager = std::make_shared<LevelManager>();
  // Has to precede Parse, because models register with this manager as they are built and the
  // HandleTab calls at the end of the test rely on those registrations.
  f.game->SetLevelManager(manager);
  auto result = f.parser.Parse(Json(std::string(R"({"config": )") + kConfig + "}"));
  ASSERT_EQ(result, f.game);
  const GameModel& g = *f.game;
  EXPECT_EQ(f.Global("a"), 1);
  // The row's words_amount, 4, becomes the key and its reward_data the list stored under it.
  EXPECT_EQ(g.DailyPuzzles()->WordsPerReward().at(4), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(g.ResourceAchievements()->Achievements().size(), 1u);
  EXPECT_EQ(g.MapConfig()->GetCells().size(), 1u);
  // The single map row feeds two models: it counts as one cell above, and here its background
  // image is the key that finds its music.
  EXPECT_EQ(g.LevelsCustomizationConfig()->GetAmbianceMusic("forest"), "birds");
  // kConfig has no table named for these two, so only their existence is checked.
  EXPECT_TRUE(g.GameModelRewardStacks());
  EXPECT_TRUE(g.RankedRewards());
  EXPECT_EQ(g.Avatars()->AvatarsCollection().size(), 2u);
  // The milestones come from a global value, not from a table of their own; of the amounts 5 and
  // 3, the larger is expected.
  EXPECT_EQ(g.InviteRewardConfig()->MaxMilestone(), 5);
  EXPECT_EQ(g.EventsModel()->Rows().size(), 1u);
  EXPECT_EQ(g.MultiplayerModel()->Table()->Count(), 1);
  EXPECT_TRUE(g.LanguageModelCollection()->Get("en"));
  EXPECT_EQ(g.SpinningWheelModel()->Themes().size(), 1u);
  EXPECT_EQ(g.SpinningWheelModel()->Config()->GetValue("spins")->ToInt(), 2);
  EXPECT_EQ(g.EventsSkinsModel()->Rows().size(), 2u);
  EXPECT_EQ(g.RegionCollection()->RegionDataModels().size(), 2u);
  EXPECT_EQ(g.AnimalCollection()->AnimalDataModels().size(), 1u);
  // An assertion rather than an expectation, since the next line dereferences the same result.
  ASSERT_TRUE(g.InfiniteContent()->GetForLanguage("en"));
  EXPECT_EQ(g.InfiniteContent()->GetForLanguage("en")->MaxLevel, 900);
  EXPECT_EQ(g.ButtonHudCollection()->ButtonHudModels().size(), 1u);
  EXPECT_EQ(g.MainScreenButtonCollection()->ButtonModels().size(), 3u);
  EXPECT_EQ(g.AnimalMilestoneCollection()->AnimalMilestoneDataModels().size(), 1u);
  EXPECT_EQ(g.DailyGoalCollection()->DailyGoalDataModels().size(), 2u);
  // Read from the "global" list that sits beside the goals in the same table: "06:00" gives hour
  // 6.
  EXPECT_EQ(g.DailyGoalCollection()->StartTime.Hours(), 6);
  // The cast makes the call go through the provider interface, which must hand out the same object
  // as the game's own accessor.
  EXPECT_EQ(static_cast<const IInviteRewardConfigProvider&>(g).InviteRewardConfig(), g.InviteRewardConfig());

  // The daily puzzles and the duels registered their tabs with the level manager while built.
  manager->HandleTab(LevelManager::LevelType::MULTI_PLAYER, *LevelManager::TabContent(Json(R"([
      {"level_id": 1, "data": {"letters": ["a", "t"], "board": [["a", "t"]]}},
      {"level_id": 2, "data": {"letters": ["a", "t"], "board": [["a", "t"]]}}])")));
  EXPECT_EQ(g.MultiplayerModel()->Levels()->GetNumOfLevels(), 2);
  manager->HandleTab(LevelManager::LevelType::DAILY, *LevelManager::TabContent(Json(R"([
      {"year": 2025, "month": 1, "day": 15, "data": {"letters": ["a", "t"], "board": [["a", "t"]]}}])")));
  // The date is put together from the row's separate year, month and day, with January as 1 on
  // both sides.
  EXPECT_TRUE(g.DailyPuzzles()->GetPuzzleForDay(Lanternfold::Utils::DateTime(2025, 1, 15)));
}

TEST(GameParserTest, PatchesAndTheirFailures) {
  struct Case {
    const char* name;
    const char* patches;  // JSON, or nullptr for no "config_patches"
    // Expected globals after parsing. Unpatched they are 1 and 10, so any other value shows which
    // operation took effect.
    int64_t a, b;
  };
  // Operations run in order and stop at the first failure, with no rollback. In the third case "a"
  // becomes 2, the test compares 10 with 99 and fails, and "b" never reaches 30, which leaves 2
  // and 10.
  const Case cases[] = {
      {"no patches: the configuration as it is", nullptr, 1, 10},
      {"every operation applied", R"([{"op": "replace", "path": "/globals/globals/0/value", "value": 2},
          {"op": "replace", "path": "/globals/globals/1/value", "value": 20}])",
       2, 20},
      {"the second fails: the first stays, the third is not applied",
       R"([{"op": "replace", "path": "/globals/globals/0/value", "value": 2},
          {"op": "test", "path": "/globals/globals/1/value", "value": 99},
          {"op": "replace", "path": "/globals/globals/1/value", "value": 30}])",
       2, 10},
      {"an unknown operation fails", R"([{"op": "shuffle", "path": "/globals"},
          {"op": "replace", "path": "/globals/globals/0/value", "value": 2}])",
       1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps patched values from leaking into the next one.
    GameParserFixture f;
    std::string document = std::string(R"({"config": )") + kConfig;
    // The patches sit beside "config" in the document, yet their paths start inside it:
    // "/globals/globals/0/value", with no "/config" in front.
    if (c.patches) document += std::string(R"(, "config_patches": )") + c.patches;
    f.parser.Parse(Json(document + "}"));
    EXPECT_EQ(f.Global("a"), c.a);
    EXPECT_EQ(f.Global("b"), c.b);
  }

  GameParserFixture f;
  // Unlike the failed operations above, which merely end the patching, a malformed path makes
  // Parse itself throw.
  EXPECT_THROW(f.parser.Parse(Json(std::string(R"({"config": )") + kConfig + R"(, "config_patches": [
      {"op": "replace", "path": "/globals/globals/first/value", "value": 2}]})")),
               Engyn::FormatError)
      << "a list index that is not a number reaches the caller";
}

TEST(GameParserTest, AnEmptyConfigurationGivesEmptyModelsAndASecondParseReplacesThem) {
  GameParserFixture f;
  // Holds addresses for identity checks and the number of raises; the pointers own nothing and are
  // never dereferenced.
  std::vector<AttrDic*> raised;
  f.game->ParsingConfig().Add(
      [&raised](const AttrDic& config) { raised.push_back(const_cast<AttrDic*>(&config)); });
  // Kept in a variable so that the tree is still there when its "config" node is compared with the
  // recorded address.
  auto config = Json(R"({"config": {}})");
  f.parser.Parse(config);
  const GameModel& g = *f.game;
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], config->AsDic()->Get("config").get()) << "raised with the configuration itself";
  EXPECT_TRUE(g.LanguageModelCollection()->LanguageModels().empty());
  EXPECT_TRUE(g.Avatars()->AvatarsCollection().empty());
  EXPECT_FALSE(g.DailyPuzzles()->HasPuzzles());
  EXPECT_TRUE(g.RegionCollection()->RegionDataModels().empty());
  EXPECT_TRUE(g.InfiniteContent()->Models().empty());
  EXPECT_EQ(g.MapConfig()->GetCells().size(), 0u);
  EXPECT_TRUE(g.InviteRewardConfig()->InviteMilestoneRewards().empty());

  // Taken before the second parse to compare identities afterwards. Config and Player must
  // survive, and the fixture's configParser was itself built on that Config; the content models
  // are replaced, so code that keeps one across a parse is left with the old one.
  auto configModel = g.Config();
  auto player = g.Player();
  auto languages = g.LanguageModelCollection();
  auto daily = g.DailyPuzzles();
  auto duel = g.MultiplayerModel();
  f.parser.Parse(Json(std::string(R"({"config": )") + kConfig + "}"));
  EXPECT_EQ(g.Config(), configModel);
  EXPECT_EQ(g.Player(), player);
  EXPECT_NE(g.LanguageModelCollection(), languages);
  EXPECT_NE(g.DailyPuzzles(), daily);
  EXPECT_NE(g.MultiplayerModel(), duel);
  // The handler added before the first parse is still attached and ran once more.
  EXPECT_EQ(raised.size(), 2u);
}

TEST(GameModelTest, InitRaisesInitializedAndTheTextFormNamesBothModels) {
  GameModel game;
  int initialized = 0;
  // The handler gets the game itself, and the counter shows that a single Init raises the event
  // exactly once.
  game.Initialized().Add([&](GameModel& model) {
    EXPECT_EQ(&model, &game);
    ++initialized;
  });
  EXPECT_EQ(&game.Init(), &game);
  EXPECT_EQ(initialized, 1);
  // The expected text is assembled from the two models' own text forms, so changing either of
  // those does not break this check.
  EXPECT_EQ(game.ToString(), "[GameModel: Config=" + game.Config()->ToString() +
                                 ", Player=" + game.Player()->ToString() + "]");
  game.Dispose();
}

}  // namespace
}  // namespace ModelTest
