/*
 * Feeds JSON tables to the collection's configuration and checks the models that come out:
 * regions, animals and milestones. Most tests pass small tables to Configure, in that order, and
 * then read the collections through the game model or the animal manager. They pin down defaults,
 * colour fallbacks, table order, dropped duplicates and the errors logged for them. The last one
 * parses the game's own configuration and checks that its tables agree with each other.
 */
#include <gtest/gtest.h>

#include "framework/io/FileUtils.hpp"
#include "game/collection/tests/CollectionTestSupport.hpp"
#include "game/collection/ui/PuzzleGridLayout.hpp"

namespace {

using namespace CollectionTest;
using Engyn::Color;
using Engyn::LogType;

using CollectionConfig = World;

// A missing or empty colour gives the default, while a text that cannot be parsed gives opaque
// grey, so bad data looks different from absent data.
TEST_F(CollectionConfig, AnimalColoursFallBackToTheDefaultOrGrey) {
  struct Case {
    const char* what;
    std::string row;
    Color color;
  };
  Color defaultColor, parsed;
  // The expected colours come from the same parser as the model's, so a parse failure has to stop
  // the test here before it compares unset colours.
  ASSERT_TRUE(Color::ParseHtml("#D4C3A3", defaultColor));
  ASSERT_TRUE(Color::ParseHtml("#12AB34", parsed));
  const std::vector<Case> cases = {
      {"absent", R"({"id":"a"})", defaultColor},
      {"empty", R"({"id":"a","color":""})", defaultColor},
      {"parsed", R"({"id":"a","color":"#12AB34"})", parsed},
      {"nonsense", R"({"id":"a","color":"nonsense"})", Color(0.5f, 0.5f, 0.5f, 1.f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AnimalDataModel(*Json(c.row)->AsDic()).Color(), c.color);
  }
}

// The scores are chosen to overflow a signed 32-bit integer, whose largest value is 2147483647:
// both 5000000000 and 3000000000 need the 64-bit type. The bare 7 that ends the region table is
// the row that is no dictionary.
TEST_F(CollectionConfig, RowsReadEveryKeyAndTheirDefaults) {
  Configure(
      R"([{"id":"r1","name":"n","desc":"d","bg_bundle":"bg","score":5000000000,"rq_lvl":6,"color":"#000000"},
                {"id":"r2","enabled":false}, {"id":"r3","enabled":true}, 7])",
      R"([{"id":"a1","rgid":"r1","name":"an","desc":"ad","bg_bundle":"pic","score":3000000000,"rq_lvl":4,
                 "order":2,"weight":10000}])",
      "[]");
  const auto& regions = game->RegionCollection()->RegionDataModels();
  ASSERT_EQ(Ids(regions.Values()), (std::vector<std::string>{"r1", "r2", "r3"}))
      << "a row that is no dictionary is skipped";
  const RegionDataModel& r1 = *regions.Find("r1");
  EXPECT_EQ(r1.DisplayName, "n");
  EXPECT_EQ(r1.Description, "d");
  EXPECT_EQ(r1.BackgroundBundle, "bg");
  EXPECT_EQ(r1.Score, 5000000000LL) << "above 2^31";
  EXPECT_EQ(r1.UnlockLevel, 6);
  EXPECT_EQ(r1.GetBackgroundColor(), Color::black());
  EXPECT_TRUE(r1.Enabled) << "no \"enabled\"";
  EXPECT_FALSE(regions.Find("r2")->Enabled);
  EXPECT_TRUE(regions.Find("r3")->Enabled);

  const AnimalDataModel& a1 = *game->AnimalCollection()->GetAnimalData("a1");
  EXPECT_EQ(a1.RegionId, "r1");
  EXPECT_EQ(a1.DisplayName, "an");
  EXPECT_EQ(a1.Description, "ad");
  EXPECT_EQ(a1.PictureBundle, "pic");
  EXPECT_EQ(a1.Score, 3000000000LL);
  EXPECT_EQ(a1.LevelRequired, 4);
  EXPECT_EQ(a1.SortOrder, 2);
  EXPECT_EQ(a1.Weight, 10000);
  EXPECT_TRUE(game->AnimalMilestoneCollection()->AnimalMilestoneDataModels().empty());
}

// Each table holds one repeated key: region "r1", animal "b" and milestone level 6. The later row
// is dropped whole and not merged, so "b" keeps region r1, score 1 and weight 3, and none of r2, 9
// and 7. That makes three dropped rows and three errors.
TEST_F(CollectionConfig, ARepeatedKeyKeepsTheFirstRowInTableOrder) {
  Configure(
      R"([{"id":"r2"},{"id":"r1","score":1},{"id":"r1","score":2}])",
      R"([{"id":"b","rgid":"r1","score":1,"weight":3},{"id":"a"},{"id":"b","rgid":"r2","score":9,"weight":7}])",
      R"([{"lvl":6,"rq_lvl":10,"rq_piece":20},{"lvl":1,"rq_lvl":5,"rq_piece":10},{"lvl":6,"rq_lvl":1,"rq_piece":1}])");
  EXPECT_EQ(Ids(game->RegionCollection()->RegionDataModels().Values()),
            (std::vector<std::string>{"r2", "r1"}));
  EXPECT_EQ(game->RegionCollection()->RegionDataModels().Find("r1")->Score, 1);
  EXPECT_EQ(Ids(animalManager->GetAllAnimals()), (std::vector<std::string>{"b", "a"}));
  const AnimalDataModel& b = *animalManager->GetAnimalData("b");
  EXPECT_EQ(b.RegionId, "r1");
  EXPECT_EQ(b.Score, 1);
  EXPECT_EQ(b.Weight, 3);
  const auto& milestones = game->AnimalMilestoneCollection()->AnimalMilestoneDataModels();
  ASSERT_EQ(milestones.size(), 2u);
  // Level 6 stands before level 1 because the rows keep the order of the table; nothing sorts them
  // by level.
  EXPECT_EQ(milestones.front().first, 6);
  EXPECT_EQ(milestones.Find(6)->RequiredPiece, 20);
  EXPECT_EQ(Logged(LogType::Error).size(), 3u) << "one line per dropped row";
}

// A lookup that finds nothing returns an empty result and logs the id, so callers have to check
// before they dereference it.
TEST_F(CollectionConfig, AnUnknownAnimalIsLoggedAndNone) {
  Configure("[]", R"([{"id":"a"}])", "[]");
  EXPECT_FALSE(game->AnimalCollection()->GetAnimalData("zebra"));
  EXPECT_TRUE(LoggedText(LogType::Error, "GetAnimalData error zebra"));
  EXPECT_TRUE(animalManager->GetAnimalData("a"));
}

TEST_F(CollectionConfig, RegionColoursAndItsLogText) {
  struct Case {
    std::string code;
    Color background;
  };
  Color parsed;
  ASSERT_TRUE(Color::ParseHtml("#12AB34", parsed));
  // The fallback written out by its channels, 249, 183 and 104 of 255, so a change to the model's
  // own constant shows up here.
  const Color orange(249 / 255.f, 183 / 255.f, 104 / 255.f, 1.f);
  for (const Case& c : std::vector<Case>{{"", orange}, {"nonsense", orange}, {"#12AB34", parsed}}) {
    SCOPED_TRACE(c.code);
    RegionDataModel region;
    region.ColorCode = c.code;
    // These compare with a tolerance, since the channels are fractions of 255 held as floats.
    EXPECT_NEAR(region.GetBackgroundColor().r, c.background.r, 1e-6);
    EXPECT_NEAR(region.GetBackgroundColor().g, c.background.g, 1e-6);
    EXPECT_NEAR(region.GetBackgroundColor().b, c.background.b, 1e-6);
    EXPECT_EQ(region.GetInfoGradientColor(), RegionDataModel::DEFAULT_BACKGROUND_COLOR)
        << "no key fills InfoColor";
    // The info colour has its own code: the background's ColorCode does not reach it, and both an
    // unset and an unreadable InfoColor end at the default.
    region.InfoColor = "nonsense";
    EXPECT_EQ(region.GetInfoGradientColor(), RegionDataModel::DEFAULT_BACKGROUND_COLOR);
    region.InfoColor = "#12AB34";
    EXPECT_EQ(region.GetInfoGradientColor(), parsed);
  }
  // The id contains a quotation mark. The log text has to escape it, or it would not parse back as
  // JSON and give the same id.
  RegionDataModel region(*Json(R"({"id":"r\"1","score":3})")->AsDic());
  auto text = Json(region.ToString());
  ASSERT_TRUE(text && text->IsDic()) << region.ToString();
  EXPECT_EQ(text->AsDic()->GetValue("RegionId")->ToString(), "r\"1");
  EXPECT_EQ(text->AsDic()->GetValue("Score")->ToLong(), 3);
  EXPECT_TRUE(text->AsDic()->GetValue("Enabled")->ToBool());
}

TEST_F(CollectionConfig, TheShippedTablesParse) {
  auto document = Json(
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json"));
  game->Parse(document->AsDic()->Get("config"));
  EXPECT_EQ(Ids(game->RegionCollection()->RegionDataModels().Values()),
            (std::vector<std::string>{"meadow", "wetland", "forest"}));
  const auto& animals = game->AnimalCollection()->AnimalDataModels();
  ASSERT_EQ(animals.size(), 9u);
  // Every animal has to name a region that exists in the shipped table; the id is printed to point
  // at the row that does not.
  for (const auto& [id, animal] : animals)
    EXPECT_TRUE(game->RegionCollection()->RegionDataModels().Contains(animal->RegionId)) << id;
  const auto& milestones = game->AnimalMilestoneCollection()->AnimalMilestoneDataModels();
  ASSERT_EQ(milestones.size(), 3u);
  EXPECT_EQ(milestones.Find(16)->RequiredPiece, 25);
  // The jigsaw is a square grid: a count that is no square leaves earned pieces without a cell.
  for (const auto& [level, milestone] : milestones) {
    // For the milestone of 25 pieces the side has to be 5, as 5 * 5 gives back 25. A count such as
    // 20 could not pass, because no whole side squares to it.
    const int32_t side = PuzzleGridLayout::Side(milestone->RequiredPiece);
    EXPECT_EQ(side * side, milestone->RequiredPiece) << "the milestone of level " << level;
  }
  EXPECT_TRUE(Logged(LogType::Error).empty());
}

}  // namespace
