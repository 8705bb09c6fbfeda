/*
 * Takes one player through three levels, a switch to another language and back, a bonus-word claim
 * and a purchase, checking progress, gold and events at each stage. The board and the player are
 * separate objects, so the test carries the found words between them: a copy of the board's list
 * goes through LoadSavedLevel and is then put back with SetWordsFound. The stages share the
 * player, the gold and the event counters, so the later totals build on the earlier stages and
 * their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/FinishedLevelModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/SavedLevelParser.hpp"
#include "game/model/tests/BoardTestSupport.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"
#include "game/store/OfferItemDisplayData.hpp"

namespace PlayerTest {
namespace {

using Type = QPResourcesUtils::ResourceType;

// Finds a word the way the board does while a level is played: found list, tiles, saved level.
void FindWord(BoardTest::FakeBoard& board, PlayerModel& player, const std::string& word) {
  board.Model().AddWordFound(word);
  for (const auto& tile : board.Model().Level()->GetWord(word)->GetWordTiles(board.Model().Board()))
    tile->ShowWord();
  player.SavedLevel()->WordsFound.push_back(word);
  // Comes after the loop, so that the board it is given already shows this word's tiles.
  player.SavedLevel()->UpdateBoardState(board.Model().Board());
}

TEST_F(PlayerFixture, APlayerGoesThroughThreeLevelsTwoLanguagesABonusClaimAndAPurchase) {
  auto offer = std::make_shared<OfferItemDisplayData>();
  offer->OneTime = true;
  // The offer id differs from the product id "starter", so the check after the purchase can tell
  // which of the two is recorded.
  offer->OfferId = "starter_offer";
  products->Products = {{{"starter"}, offer}};
  player->Init(Data());
  int levelChanged = 0, languageChanged = 0;
  // The callbacks hold the counters by reference; the subscriptions are declared after them and so
  // are destroyed first.
  auto s1 = player->OnLevelChanged.Subscribe([&] { ++levelChanged; });
  auto s2 = player->OnCampaignLanguageChanged.Subscribe([&] { ++languageChanged; });
  auto boardHolder = BoardTest::MakeBoard();
  BoardTest::FakeBoard& board = *boardHolder;
  SavedLevelParser parser;

  std::shared_ptr<LevelModel> rewarded;
  for (int32_t number = 1; number <= 3; ++number) {
    SCOPED_TRACE(number);
    auto level = BoardTest::CatCowLevel(number, number == 2 ? R"("reward":{"gold":10})" : "");
    if (number == 2) rewarded = level;
    board.Model().SetBoard(BoardTest::MakeTiles(*level), level);
    {
      std::vector<std::string> words = board.Model().WordsFound();
      player->LoadSavedLevel(*level, board.Model().Board(), words);
      board.Model().SetWordsFound(std::move(words));
    }
    player->LoadFinishedLevelsData(board.Model().Board(), *level);
    ASSERT_TRUE(player->SavedLevel());
    EXPECT_TRUE(player->SavedLevel()->NewlyCreated);
    EXPECT_TRUE(player->SavedLevel()->Playing);
    FindWord(board, *player, "cat");
    // The amount differs per level (5, 10, 15), so the check after reloading cannot pass on a
    // value left from the level before.
    player->SavedLevel()->TravelPoints = 5 * number;

    // The app closes: the save goes through its stored form and the level is entered again.
    auto stored = parser.Serialize(*player->SavedLevel());
    player->SetSavedLevel(parser.Deserialize(*stored));
    // New tiles replace the ones FindWord showed, so a tile seen as found below got that state
    // from the save.
    board.Model().SetBoard(BoardTest::MakeTiles(*level), level);
    {
      std::vector<std::string> words = board.Model().WordsFound();
      player->LoadSavedLevel(*level, board.Model().Board(), words);
      board.Model().SetWordsFound(std::move(words));
    }
    EXPECT_FALSE(player->SavedLevel()->NewlyCreated);
    EXPECT_EQ(board.Model().WordsFound(), std::vector<std::string>{"cat"});
    EXPECT_TRUE(board.Model().Board()[0][2]->IsShownAsFoundWord());
    EXPECT_FALSE(board.Model().Board()[2][0]->IsRevealed());
    EXPECT_EQ(player->Resources().Get(Type::CURRENT_LEVEL_TRAVEL_POINTS), 5 * number);

    FindWord(board, *player, "cow");
    // Asked before LevelCompleted moves the progress on; the answer then decides whether the
    // reward is paid.
    bool reward = player->LevelHasReward(*level->SharedData());
    EXPECT_EQ(reward, number == 2);
    player->LevelCompleted(number);
    if (reward) {
      QPResourcesUtils::GiveReward(*player, *level->Reward(), "level_reward", "",
                                   EconomyTracking::FromRoot());
      // GiveReward receives only a pool and labels, not the level, so the payment has to be noted
      // separately for IsLevelRewardObtained(2) to hold later.
      player->LevelRewardObtained(*level);
    }
    EXPECT_FALSE(player->SavedLevel());
    EXPECT_EQ(player->HighestLevelNotCompleted(), number + 1);
    EXPECT_EQ(levelChanged, number);
  }
  EXPECT_EQ(player->FinishedLevelsData().size(), 3u);
  EXPECT_TRUE(player->IsLevelRewardObtained(2));
  EXPECT_EQ(player->Resources().Get("gold"), 10);

  // Another language: its own progress; coming back drops the save and keeps the progress.
  player->SetCampaignLanguage("es");
  EXPECT_EQ(languageChanged, 1);
  EXPECT_EQ(player->HighestLevelNotCompleted(), 1);
  EXPECT_FALSE(player->LevelHasReward(*rewarded->SharedData())) << "paid once over all languages";
  auto esLevel = BoardTest::CatCowLevel(1);
  board.Model().SetBoard(BoardTest::MakeTiles(*esLevel), esLevel);
  {
    std::vector<std::string> words = board.Model().WordsFound();
    player->LoadSavedLevel(*esLevel, board.Model().Board(), words);
    board.Model().SetWordsFound(std::move(words));
  }
  player->LevelCompleted(1);
  {
    std::vector<std::string> words = board.Model().WordsFound();
    // Entering the level again after completing it gives the player a save for the language switch
    // below to drop.
    player->LoadSavedLevel(*esLevel, board.Model().Board(), words);
    board.Model().SetWordsFound(std::move(words));
  }
  player->SetCampaignLanguage("en");
  EXPECT_EQ(languageChanged, 2);
  EXPECT_FALSE(player->SavedLevel());
  EXPECT_EQ(player->HighestLevelNotCompleted(), 4);
  EXPECT_EQ(player->FinishedLevelsData().size(), 3u);
  EXPECT_TRUE(player->IsLevelRewardObtained(2));
  player->SetCampaignLanguage("es");
  EXPECT_EQ(player->HighestLevelNotCompleted(), 2);
  player->SetCampaignLanguage("en");

  // Bonus words: the popup asks first, claims, and gives the gold itself.
  player->Resources().Set("bonus_words", 7);
  ASSERT_TRUE(player->BonusWords.IsBonusWordFullfilled());
  // Read before the claim, while the first step (5 words for 25 gold) is still the current one.
  // The claim then takes 5 of the 7 words and leaves 2.
  int32_t gold = player->BonusWords.BonusWordsRewardAmount();
  tracked.clear();
  ASSERT_TRUE(player->BonusWords.ClaimBonusWords(&board));
  QPResourcesUtils::GiveReward(*player, ResourcePool{{"gold", gold}}, "bonus_words", "",
                               EconomyTracking::FromRoot());
  // The first change is the claim taking the words, recorded with the board; the second is the
  // gold.
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[0].BaseBoard, &board);
  EXPECT_EQ(player->Resources().Get("bonus_words"), 2);
  EXPECT_FALSE(player->BonusWords.IsBonusWordFullfilled());

  player->Store.OnPurchaseComplete(ResourcePool{{"gold", 100}}, "starter");
  EXPECT_EQ(player->Store.OneTimeOffersBought(), std::vector<std::string>{"starter_offer"});
  EXPECT_EQ(player->Resources().Get("gold"), 10 + 25 + 100);
  EXPECT_EQ(player->Store.GetOneTimeOffersAvailable(), 0);
  // Three levels in "en" and one in "es"; neither the language switches nor the reloads add to the
  // count.
  EXPECT_EQ(levelChanged, 4);
}

}  // namespace
}  // namespace PlayerTest
