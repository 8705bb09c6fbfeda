// A won campaign level on the shipped collection tables, through the player model and the
// installed managers: the level's pieces, the rescue's travel points, and no record when the
// level's share of the picture rounds down to nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/tests/ModelTestSupport.hpp"

namespace {

using namespace Lanternfold::Attributes;
using Type = QPResourcesUtils::ResourceType;

// Each test gets its own GameModel, created with the fixture, so it exists before SetUp installs
// the bindings that hand it out. SetUp ends by parsing the shipped config into that game; Start
// then puts its player on a level, and the test finishes the level with LevelCompleted.
struct RescueLevel : ModelTest::RootFixture {
  void SetUp() override {
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      // Bound to a method so that the player is fetched from the game on resolving, not when the
      // bindings are installed.
      c.Bind<PlayerModel>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) { return game->Player(); });
    });
    StartRoot();
    auto shipped = JsonAttrParser().ParseString(
        Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json"));
    game->Parse(shipped->AsDic()->Get("config"));
  }

  // The player on `level` in "en", rescuing as the section says.
  PlayerModel& Start(int32_t level, const std::string& section) {
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    PlayerModel& player = *game->Player();
    // The rescue goes in before Init, and the milestone is updated after it, once the player has
    // its language and level. The section is plain JSON, so a test picks the animal, the region
    // and the pieces already earned.
    PlayerCollectionSection::Of(player).SetSavingAnimalForInit(std::make_shared<SavingAnimalModel>(
        *JsonAttrParser().ParseString(section)->AsDic(), RootServices::TryResolve<RegionManager>(),
        RootServices::TryResolve<AnimalManager>()));
    player.Init(std::move(d));
    PlayerCollectionSection::Of(player).SavingAnimal()->UpdateCurrentAnimalMilestone();
    return player;
  }

  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
};

TEST_F(RescueLevel, TheLastLevelOfAMilestoneRescuesTheAnimalForItsPoints) {
  // Pieces 0 to 7 are already earned and the hare has 9, so level 5 has one piece left to add.
  // That piece completes the animal, which puts it in RescuedAnimals, ends the rescue in progress
  // and pays its score.
  PlayerModel& player = Start(5, R"({"anid":"hare","en_piece":[0,1,2,3,4,5,6,7],"rgid":"meadow"})");
  player.LevelCompleted(5);
  const auto& rescue = PlayerCollectionSection::Of(player).SavingAnimal();
  EXPECT_EQ(player.HighestLevelNotCompleted(), 6);
  EXPECT_EQ(rescue->RescuedAnimals, std::vector<std::string>{"hare"});
  EXPECT_FALSE(PlayerCollectionSection::Of(player).HasAnimalInProgress());
  ASSERT_TRUE(rescue->LastSavingAnimal);
  EXPECT_EQ(rescue->LastSavingAnimal->LastAddedAnimalPieces.size(), 1u);
  EXPECT_FALSE(rescue->LastSavingAnimal->CompletedRegion) << "two animals of the meadow left";
  EXPECT_TRUE(PlayerCollectionSection::Of(player).JustSavedAnimal());
  EXPECT_EQ(player.Resources().Get(Type::TRAVEL_POINTS), 20) << "the hare's score";
}

TEST_F(RescueLevel, AnEarlyLevelAddsItsShareAndAShareOfNothingNoRecord) {
  PlayerModel& player = Start(1, R"({"anid":"hare","rgid":"meadow"})");
  player.LevelCompleted(1);
  // 9 / 5 is 1.8, rounded down to 1 piece. JustSavedAnimal is true after a single added piece,
  // though the hare is not complete, and the travel points stay at 0.
  EXPECT_EQ(PlayerCollectionSection::Of(player).SavingAnimal()->EarnedPieces.size(), 1u)
      << "9 pieces over 5 levels";
  EXPECT_TRUE(PlayerCollectionSection::Of(player).JustSavedAnimal());
  EXPECT_EQ(player.Resources().Get(Type::TRAVEL_POINTS), 0);

  // 5 missing pieces of 25 over the 19 levels left of the third milestone: none on this level.
  std::string earned;
  // Builds 0,1,...,19 for the en_piece list, leaving 5 of the owl's 25 pieces missing. 5 / 19 is
  // about 0.26, which rounds down to 0, so the count stays at 20.
  for (int i = 0; i < 20; ++i) earned += (i ? "," : "") + std::to_string(i);
  PlayerModel& later = Start(17, R"({"anid":"owl","rgid":"forest","en_piece":[)" + earned + "]}");
  later.LevelCompleted(17);
  EXPECT_EQ(PlayerCollectionSection::Of(later).SavingAnimal()->EarnedPieces.size(), 20u);
  EXPECT_FALSE(PlayerCollectionSection::Of(later).JustSavedAnimal()) << "no get-animal popup";
  // LastSavingAnimal is set even when the level added no piece, but its AnimalData is not.
  ASSERT_TRUE(PlayerCollectionSection::Of(later).SavingAnimal()->LastSavingAnimal);
  EXPECT_FALSE(PlayerCollectionSection::Of(later).SavingAnimal()->LastSavingAnimal->AnimalData);
  EXPECT_EQ(later.Resources().Get(Type::TRAVEL_POINTS), 0);
}

}  // namespace
