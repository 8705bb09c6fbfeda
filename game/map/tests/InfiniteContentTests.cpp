// Infinite content: the rows per language, the fixed random orders the saves point into, the
// backgrounds they are played on, and the handlers of the infinite-content bundle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/model/IInfiniteLevelOrder.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/modes/infinite/InfiniteContentEndLevelSaveHandler.hpp"
#include "game/modes/infinite/InfiniteContentLevelProvider.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "game/modes/infinite/ui/InfiniteContentEndLevelPopupHandler.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace CampaignTest;
using Engyn::Random;

// Takes the JSON text of the row array and wraps it in the two nested objects, both named
// infinite_content, in which the collection looks for its rows.
std::shared_ptr<InfiniteContentModelCollection> Rows(const std::string& rows) {
  return std::make_shared<InfiniteContentModelCollection>(
      *Json(R"({"infinite_content":{"infinite_content":)" + rows + "}}"));
}

// Without a map there are no backgrounds to draw, which is enough for the tests on levels; the
// background tests pass "[]" as rows instead.
std::shared_ptr<InfiniteContentManager> Manager(const std::string& rows, std::shared_ptr<PlayerModel> player,
                                                std::shared_ptr<MapModel> map = nullptr,
                                                int32_t levelsPerBackground = 3) {
  return std::make_shared<InfiniteContentManager>(Rows(rows), std::move(map), std::move(player),
                                                  levelsPerBackground);
}

class InfiniteContent : public ::testing::Test {
 protected:
  bool LoggedError(std::string_view text) { return host.Log().Contains(Engyn::LogType::Error, text); }
  // Declared before the player, so the host exists while the player is built and is destroyed
  // after it.
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = Player();
};

TEST_F(InfiniteContent, RowsKeepTheirRangeOneRowPerLanguageAndLogTheBadOnes) {
  auto rows = Rows(R"([{"language":"en","min_level":100,"max_level":104},
                       {"language":"fr","min_level":7,"max_level":7},
                       {"language":"en","min_level":1,"max_level":9}])");
  ASSERT_EQ(rows->Models().size(), 2u);
  const InfiniteContentModel* en = rows->GetForLanguage("en");
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(en->MinLevel, 100);
  // Both ends belong to the range: 104 - 100 + 1 = 5.
  EXPECT_EQ(en->IndexSize(), 5);
  // A range of one level is logged and still kept; a repeated language keeps its first row.
  EXPECT_EQ(rows->GetForLanguage("fr")->IndexSize(), 1);
  EXPECT_TRUE(LoggedError("[Infinite Content] Invalid max/min levels for language fr"));
  EXPECT_TRUE(LoggedError("[Infinite Content] Repeated row for language en"));
  EXPECT_EQ(rows->GetForLanguage("de"), nullptr);
}

TEST_F(InfiniteContent, ARangeGivesTheSameOrderOnEveryRunAndWrapsAfterItsLast) {
  auto manager = Manager(R"([{"language":"en","min_level":100,"max_level":104}])", player);
  // Golden: saved indices point into this order, so it may never change.
  const std::vector<int32_t> golden = {104, 100, 101, 102, 103};
  std::vector<int32_t> played;
  int32_t index = 0;
  for (int play = 0; play < 6; ++play) {
    played.push_back(manager->GetLevelId("en", index));
    // Counts 0, 1, 2, 3, 4 and then returns to 0, so the sixth play repeats the first.
    index = manager->GetNextIndex("en", index);
  }
  EXPECT_EQ(std::vector<int32_t>(played.begin(), played.begin() + 5), golden);
  EXPECT_EQ(played[5], played[0]);
  // Sorted, the order must give the plain range, which shows that no level is missing or drawn
  // twice.
  std::vector<int32_t> sorted(golden);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int32_t>{100, 101, 102, 103, 104}));
  // A new manager (a new run) draws the same order.
  EXPECT_EQ(Manager(R"([{"language":"en","min_level":100,"max_level":104}])", player)->GetLevelId("en", 2),
            golden[2]);
}

// The fixed orders come from seeding the shared generator, so its state has to be put back after
// each use. Otherwise the game's other random draws would continue from the fixed seed.
TEST_F(InfiniteContent, SeededUsesLeaveTheGlobalSequenceAsItWas) {
  auto map = Map({{20, "bg_forest"}, {20, "bg_lake"}});
  auto manager = Manager(R"([{"language":"en","min_level":1,"max_level":50}])", player, map);
  Random::InitState(1234);
  const Random::State start = Random::GetState();
  // Draws the number that follows the start state, then rewinds; the same number must still come
  // next after the three calls below.
  const uint32_t expected = Random::NextUInt();
  Random::SetState(start);
  manager->GetLevelId("en", 3);
  manager->GetNextBackground(true);
  InfiniteContentManager::BuildRandomOrder(5, 5000);
  EXPECT_EQ(Random::NextUInt(), expected);
}

// The list is built from the chapters' pictures: five chapters here give three backgrounds, as
// bg_forest comes twice and one name is blank.
TEST_F(InfiniteContent, ABackgroundLastsTheConfiguredNumberOfNewLevelsAndEachNameComesOnce) {
  auto map = Map({{20, "bg_forest", "fx_leaves"},
                  {20, "bg_lake"},
                  {20, "bg_forest", "fx_leaves"},
                  {20, ""},
                  {20, "bg_hills"}});
  const auto list = InfiniteContentManager::BuildBackgrounds(*map);
  std::vector<std::string> names;
  for (const auto& b : list) names.push_back(b.Background);
  // The list comes in a shuffled order, so the names are sorted for the comparison; the later
  // checks use the list's own order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bg_forest", "bg_hills", "bg_lake"}));
  for (const auto& b : list)
    if (b.Background == "bg_forest") {
      EXPECT_EQ(b.Particles, "fx_leaves");
    }

  auto manager = Manager("[]", player, map, 3);
  std::vector<std::string> shown;
  // Four of the six calls are new levels. The first three use up the three allowed for list[0],
  // and the fourth moves on to list[1] and counts as its first level, hence index 1 and count 1
  // below.
  for (bool newLevel : {true, false, false, true, true, true})  // replays do not count
    shown.push_back(manager->GetNextBackground(newLevel).Background);
  EXPECT_EQ(shown, (std::vector<std::string>{list[0].Background, list[0].Background, list[0].Background,
                                             list[0].Background, list[0].Background, list[1].Background}));
  EXPECT_EQ(player->Display.CurrentRandomBackgroundIndex, 1);
  EXPECT_EQ(player->Display.CurrentRandomBackgroundCount, 1);
  // Past the last background the first comes again.
  player->Display.CurrentRandomBackgroundIndex = 2;
  // Index 2 is the last of three backgrounds and a count of 3 means it is used up, so the next new
  // level has to wrap to index 0.
  player->Display.CurrentRandomBackgroundCount = 3;
  EXPECT_EQ(manager->GetNextBackground(true), list[0]);
  // A map without pictures gives an empty background rather than indexing an empty list.
  EXPECT_EQ(Manager("[]", player, Map({{20, ""}}))->GetNextBackground(true), BackgroundData{});
}

TEST_F(InfiniteContent, AnIndexOutsideTheOrderIsRedrawnAndSaved) {
  auto manager = Manager(R"([{"language":"en","min_level":100,"max_level":104}])", player);
  // Five is the first index past an order of five levels. The last value is the smallest 32-bit
  // integer, written as a subtraction because 2147483648 does not fit an int.
  for (int32_t saved : {5, 4000, -1, -2147483647 - 1}) {
    SCOPED_TRACE(saved);
    player->SetNextRandomLevelIndex(saved);
    const int32_t level = manager->GetLevelId("en", saved);
    EXPECT_GE(level, 100);
    EXPECT_LE(level, 104);
    // GetLevelId gets the index by value and writes the new one to the player, so the save is
    // repaired while the level is looked up.
    const int32_t redrawn = player->NextRandomLevelIndex();
    EXPECT_GE(redrawn, 0);
    EXPECT_LT(redrawn, 5);
    // The saved index must lead to the level just returned; otherwise the player would find a
    // different level on coming back.
    EXPECT_EQ(manager->GetLevelId("en", redrawn), level);
  }
}

TEST_F(InfiniteContent, ALanguageWithoutLevelsOffersNone) {
  struct Case {
    const char* rows;
    const char* language;
  };
  // The last range spans 4294967296 levels, a count that no 32-bit integer can hold, so it has to
  // be refused before any order is built.
  const Case cases[] = {
      {R"([{"language":"en","min_level":1,"max_level":500}])", "fr"},                   // no row
      {R"([{"language":"fr","min_level":9,"max_level":3}])", "fr"},                     // an empty range
      {R"([{"language":"fr","min_level":-2147483648,"max_level":2147483647}])", "fr"},  // too large to draw
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    auto manager = Manager(c.rows, player);
    player->SetNextRandomLevelIndex(2);
    EXPECT_EQ(manager->GetLevelId(c.language, 2), LevelModel::kInvalidLevelNumber);
    EXPECT_TRUE(LoggedError(std::string("[Infinite Content] No levels for language ") + c.language));
    EXPECT_EQ(manager->GetNextIndex(c.language, 2), 0);
    EXPECT_FALSE(manager->HasLevels(c.language));
    // With no order to draw from there is nothing to redraw, so the saved index stays as it was,
    // unlike in the test above.
    EXPECT_EQ(player->NextRandomLevelIndex(), 2);
  }
  // The smallest range that still counts: one level is enough.
  EXPECT_TRUE(Manager(R"([{"language":"en","min_level":1,"max_level":1}])", player)->HasLevels("en"));
  // Made without rows, map or player, the manager must still answer with the invalid level and an
  // empty background.
  InfiniteContentManager none;
  EXPECT_EQ(none.GetLevelId("en", 0), LevelModel::kInvalidLevelNumber);
  EXPECT_EQ(none.GetNextBackground(true), BackgroundData{});
}

// The bundle's handlers over a root whose infinite content holds the levels 2 to 4.
class InfiniteContentHandlers : public ModelTest::RootFixture {
 protected:
  // Runs after the members below are built, so the manager exists when it is bound. Both bindings
  // give the same instance, so users of the interface and of the class share one order and one
  // saved position.
  void SetUp() override {
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<InfiniteContentManager>().ToInstance(manager);
      c.Bind<IInfiniteLevelOrder>().ToInstance(manager);
    });
    StartRoot();
  }
  // Members are initialised in the order they are declared, and the manager takes this player, so
  // the player has to stay above it.
  std::shared_ptr<PlayerModel> player = Player(6);
  std::shared_ptr<InfiniteContentManager> manager =
      Manager(R"([{"language":"en","min_level":2,"max_level":4}])", player,
              Map({{20, "bg_forest", "fx_leaves"}, {20, "bg_lake"}}), 1);
  // Level 3 carries the gold and also lies in the infinite range of 2 to 4, so the tests can see
  // that its reward is not treated as a chapter reward.
  std::shared_ptr<LevelManager> levels = Levels(6, {{3, R"({"gold":10})"}});
};

TEST_F(InfiniteContentHandlers, PlayTheOrderOneLevelAfterAnotherWithoutTouchingTheCampaign) {
  InfiniteContentLevelProvider provider(player, levels);
  InfiniteContentEndLevelSaveHandler save(player);
  std::vector<int32_t> played;
  // Three levels and four plays: the saved index goes 0, 1, 2 and back to 0, so the fourth play
  // repeats the first level and the last save leaves index 1.
  for (int play = 0; play < 4; ++play) {
    const int32_t next = provider.NextLevel();
    auto level = provider.GetLevel(1, 7);  // the arguments are not used
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Level(), next);
    EXPECT_EQ(level->LevelModelIndex(), 0);
    played.push_back(next);
    // Saving is what moves the index on; without it NextLevel would offer the same level again.
    save.OnLevelCompleted(*level);
  }
  EXPECT_EQ(played[3], played[0]);
  // Still the value the player started with, although four levels have been completed.
  EXPECT_EQ(player->HighestLevelNotCompleted(), 6);
  EXPECT_EQ(player->NextRandomLevelIndex(), 1);
  // Variants, chapters and rewards are the default provider's.
  EXPECT_EQ(provider.GetNextModelIndexToPlay(3, 0), 0);
  EXPECT_EQ(provider.GetFirstAndLastLevelInChapter(3), std::make_pair(0, 0));
  // Empty even though level 3 within these bounds has a reward.
  EXPECT_TRUE(provider.GetLevelsWithRewards(1, 6).empty());
}

TEST_F(InfiniteContentHandlers, TheEndPopupNeverShowsChapterRewardsAndAlwaysGoesOn) {
  InfiniteContentEndLevelPopupHandler popup(player);
  auto rewarding = levels->Levels()->GetLevel(3, 0);
  EXPECT_FALSE(popup.DoesLevelHasReward(*rewarding->SharedData()));
  EXPECT_TRUE(popup.CanPlayNextLevel(*rewarding, false));
  // Level 6 is the last of the campaign, yet infinite play can still go on from it.
  EXPECT_TRUE(popup.CanPlayNextLevel(*levels->Levels()->GetLevel(6, 0), true));
  // The level's own reward is still handed out; only the question about a chapter reward is
  // answered with no.
  EXPECT_EQ(popup.GetReward(*rewarding), rewarding->Reward());
  const auto title = popup.EndLevelTitle(*rewarding);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Key(), "random_level_complete_subtitle");
  EXPECT_TRUE(title->Params().empty());
}

TEST_F(InfiniteContentHandlers, TheBoardsBackgroundLoaderTakesTheNextRandomBackground) {
  Engyn::Ref<BoardBackgroundLoader> loader =
      Engyn::SceneObject::Create("Background")->AddComponent<BoardBackgroundLoader>();
  // Built from a second map with the same contents. The order is fixed by the contents, so its
  // positions can be compared with those of the bound manager.
  const auto list =
      InfiniteContentManager::BuildBackgrounds(*Map({{20, "bg_forest", "fx_leaves"}, {20, "bg_lake"}}));
  loader->LoadRandomLevelBackground(true);
  EXPECT_EQ(loader->LoadedTexture(), list[0].Background);
  loader->LoadRandomLevelBackground(false);  // one level per background: the next one
  EXPECT_EQ(loader->LoadedTexture(), list[1].Background);
}

}  // namespace
