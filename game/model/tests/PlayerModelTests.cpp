/*
 * Drives a PlayerModel through its public steps, such as Init, level completion, language change,
 * purchases and saves, and checks the state and events each one leaves. Most tests fill an
 * InitData from the fixture's Data helper, set what the case needs and move it into Init; what the
 * rescue model needs is set on its section beforehand. Settings come from the fixture's goal,
 * animal, region, product and offer objects or from JSON globals. Table tests make a new player
 * for each row, while the others follow one player through a sequence in which each check builds
 * on the steps before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/IPlayerProgressHooks.hpp"
#include "game/model/PlayerKeysSection.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/SavedLevelParser.hpp"
#include "game/model/StickerModel.hpp"
#include "game/model/tests/BoardTestSupport.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace PlayerTest {
namespace {

using Type = QPResourcesUtils::ResourceType;
using Levels = std::vector<std::pair<std::string, int32_t>>;

// Counts a player's events from its construction on, so whatever was raised earlier is left out.
// The callbacks hold this object's address, so it must not be copied or moved while the
// subscriptions it keeps are live.
struct EventCounts {
  int levelChanged = 0;
  int languageChanged = 0;
  int initialized = 0;
  std::vector<Engyn::Subscription> subscriptions;
  explicit EventCounts(PlayerModel& player) {
    subscriptions.push_back(player.OnLevelChanged.Subscribe([this] { ++levelChanged; }));
    subscriptions.push_back(player.OnCampaignLanguageChanged.Subscribe([this] { ++languageChanged; }));
    subscriptions.push_back(player.Initialized.Subscribe([this](PlayerModel&) { ++initialized; }));
  }
};

class PlayerModelTest : public PlayerFixture {};

TEST_F(PlayerModelTest, LevelCompletedTable) {
  // completed is the level passed to LevelCompleted, and expectedLevel is the current language's
  // next level afterwards. expectedPieces is the size of the last batch of animal pieces, not a
  // running total.
  struct Case {
    const char* what;
    Levels levels;
    std::string language;
    int32_t completed;
    DailyGoalType goal;
    int32_t piecesPerLevel;
    int32_t expectedLevel;
    size_t expectedPieces;
    int32_t expectedGoalProgress;
    int64_t expectedTravelPoints;
  };
  // The second row replays level 1 while en stands at 3: the level does not move, yet the pieces
  // and the goal still count. In the third, es goes from 2 to 3 but earns no pieces because en is
  // at 5, while the level goal counts it all the same. Three pieces from one level complete the
  // animal, which pays 40 travel points; two do not.
  const std::vector<Case> cases = {
      {"the highest level", {{"en", 3}, {"es", 1}}, "en", 3, DailyGoalType::COMPLETE_LEVEL, 2, 4, 2, 1, 0},
      {"a lower level", {{"en", 3}}, "en", 1, DailyGoalType::COMPLETE_LEVEL, 2, 3, 2, 1, 0},
      {"a language behind another",
       {{"en", 5}, {"es", 2}},
       "es",
       2,
       DailyGoalType::COMPLETE_LEVEL,
       2,
       3,
       0,
       1,
       0},
      {"animal pieces count for their goal",
       {{"en", 3}},
       "en",
       3,
       DailyGoalType::COLLECT_ANIMAL_PIECE,
       2,
       4,
       2,
       2,
       0},
      {"a rescue counts for its goal and pays",
       {{"en", 3}},
       "en",
       3,
       DailyGoalType::COMPLETE_ANIMAL,
       3,
       4,
       3,
       1,
       40},
      {"a rescue goal without a rescue", {{"en", 3}}, "en", 3, DailyGoalType::COMPLETE_ANIMAL, 2, 4, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    goals->Type = c.goal;
    animals->PiecesPerLevel = c.piecesPerLevel;
    // A new player for each row, so that no wallet, goal or rescue from the row before enters the
    // numbers.
    player = std::make_shared<PlayerModel>();
    auto data = Data(c.levels);
    data.CampaignLanguage = c.language;
    PlayerCollectionSection::Of(*player).SetSavingAnimalForInit(
        std::make_shared<SavingAnimalModel>(regions, animals));
    data.SavedLevel = std::make_shared<SavedLevelModel>(c.completed, 0, 1, 1, 0, 0, 0);
    player->Init(std::move(data));
    ASSERT_TRUE(PlayerDailyGoalSection::Of(*player).DailyGoalProgress());
    // Subscribed after Init, so the single level change expected below comes from LevelCompleted.
    // It is raised even in the row where the level stays the same.
    EventCounts events(*player);

    player->LevelCompleted(c.completed);
    EXPECT_EQ(player->HighestLevelNotCompleted(), c.expectedLevel);
    EXPECT_EQ(events.levelChanged, 1);
    EXPECT_FALSE(player->SavedLevel());
    const auto& last = PlayerCollectionSection::Of(*player).SavingAnimal()->LastSavingAnimal;
    // Having no last animal counts as zero pieces, so the row that earns none passes with or
    // without one.
    EXPECT_EQ(last ? last->LastAddedAnimalPieces.size() : 0u, c.expectedPieces);
    EXPECT_EQ(PlayerDailyGoalSection::Of(*player).DailyGoalProgress()->CurrentPlayerProgress(),
              c.expectedGoalProgress);
    EXPECT_EQ(player->Resources().Get(Type::TRAVEL_POINTS), c.expectedTravelPoints);
  }
}

TEST_F(PlayerModelTest, ANewDayStartsTheNextGoalBeforeTheLevelCounts) {
  player->Init(Data({{"en", 3}}));
  auto goal = PlayerDailyGoalSection::Of(*player).DailyGoalProgress();
  ASSERT_TRUE(goal);
  player->LevelCompleted(3);
  player->LevelCompleted(4);
  EXPECT_EQ(goal->CurrentPlayerProgress(), 2);
  const int64_t start = goal->StartTimestamp();
  // One day in seconds. The next completion must bring the count to 1: a result of 3 would mean it
  // was added to yesterday's goal, and 0 that it was counted before the new goal was set up.
  fakeClock->AdvanceWall(86'400);
  player->LevelCompleted(5);
  EXPECT_EQ(PlayerDailyGoalSection::Of(*player).DailyGoalProgress(), goal)
      << "the same model sets up its next goal";
  EXPECT_EQ(goal->StartTimestamp(), start + 86'400) << "drawn again for the new day";
  EXPECT_EQ(goal->CurrentPlayerProgress(), 1);
}

TEST_F(PlayerModelTest, ARescueRecordsTheAnimalAndTheLastLevel) {
  animals->PiecesPerLevel = 3;
  auto data = Data({{"en", 2}});
  PlayerCollectionSection::Of(*player).SetSavingAnimalForInit(
      std::make_shared<SavingAnimalModel>(regions, animals));
  player->Init(std::move(data));
  // With three pieces for a level, this one completion finishes the animal. It then moves to the
  // rescued list, nothing is in progress any more and the just-saved flag is up.
  player->LevelCompleted(2);
  EXPECT_EQ(PlayerCollectionSection::Of(*player).SavingAnimal()->RescuedAnimals,
            std::vector<std::string>{"fox"});
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).HasAnimalInProgress());
  EXPECT_TRUE(PlayerCollectionSection::Of(*player).JustSavedAnimal());
  EXPECT_EQ(player->Resources().Get(Type::TRAVEL_POINTS), 40);
}

TEST_F(PlayerModelTest, RandomLevelCompletedMovesThroughTheInfiniteOrder) {
  auto data = Data();
  data.SavedLevel = std::make_shared<SavedLevelModel>(1, 0, 1, 1, 0, 0, 0);
  player->Init(std::move(data));
  EXPECT_EQ(player->NextRandomLevel(), 100);
  // The order is a list and not a count upwards: moving to index 2 takes the level from 100 to
  // 102. The step clears the saved level as a campaign completion does, but leaves the campaign
  // level at 1.
  player->RandomLevelCompleted();
  EXPECT_EQ(player->NextRandomLevelIndex(), 2);
  EXPECT_EQ(player->NextRandomLevel(), 102);
  EXPECT_FALSE(player->SavedLevel());
  EXPECT_EQ(player->HighestLevelNotCompleted(), 1);
}

TEST_F(PlayerModelTest, LevelRewardsOncePerGameOrOncePerLanguage) {
  Engyn::HeadlessHost& h = host;
  (void)h;
  for (bool eachCampaign : {false, true}) {
    SCOPED_TRACE(eachCampaign ? "in each campaign" : "once");
    player = std::make_shared<PlayerModel>();
    // Both languages stand at 8, so level 7 lies behind the player in each and the language change
    // does not alter that.
    player->Init(Data({{"en", 8}, {"es", 8}}));
    auto level = BoardTest::CatCowLevel(
        7, std::string(R"("reward":{"gold":10})") + (eachCampaign ? R"(,"give_in_each_campaign":true)" : ""));
    auto tiles = BoardTest::MakeTiles(*level);
    EXPECT_TRUE(player->LevelHasReward(*level->SharedData()));
    // Called before LevelRewardObtained in each language, so that a record of the finished level
    // is there when its reward is marked.
    player->LoadFinishedLevelsData(tiles, *level);
    player->LevelRewardObtained(*level);
    EXPECT_TRUE(player->IsLevelRewardObtained(7));
    EXPECT_FALSE(player->LevelHasReward(*level->SharedData()));

    // Marks are kept for each language, so es has none for level 7 although en does. With
    // give_in_each_campaign the reward can therefore be won again; without it the mark in en is
    // enough to refuse it.
    player->SetCampaignLanguage("es");
    EXPECT_FALSE(player->IsLevelRewardObtained(7));
    EXPECT_EQ(player->LevelHasReward(*level->SharedData()), eachCampaign);
    player->LoadFinishedLevelsData(tiles, *level);
    player->LevelRewardObtained(*level);
    EXPECT_FALSE(player->LevelHasReward(*level->SharedData()));
  }
  // Uses the player left by the loop's last round, which has no mark for level 3.
  auto plain = BoardTest::CatCowLevel(3);
  EXPECT_FALSE(player->LevelHasReward(*plain->SharedData()));
  player->LoadFinishedLevelsData(BoardTest::MakeTiles(*plain), *plain);
  player->LevelRewardObtained(*plain);
  EXPECT_FALSE(player->IsLevelRewardObtained(3)) << "a level without a reward is never marked";
}

TEST_F(PlayerModelTest, ADaysPuzzleHasARewardOnlyOnItsFirstCompletion) {
  auto data = Data();
  data.PlayerDailyPuzzleModel = std::make_shared<PlayerDailyPuzzleModel>(
      *Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(), nullptr,
      PlayerDailyPuzzleModel::FinishedMap{});
  player->Init(std::move(data));
  DailyPuzzleModel puzzle(
      BoardTest::Json(R"({"year":2026,"month":1,"day":2,"data":{"letters":["a"],"board":[["a"]]}})"),
      nullptr);
  EXPECT_FALSE(player->LevelHasReward(puzzle)) << "not completed yet";
  // The reward is asked for after the completion has been saved, so a day without a record answers
  // no. The first save answers yes, and the second no again, though it still raises the achieved
  // rewards from 2 to 3.
  player->Features.GetPlayerDailyPuzzleModel()->SaveFinishedDailyPuzzle(puzzle.DateId(), 2);
  EXPECT_TRUE(player->LevelHasReward(puzzle));
  player->Features.GetPlayerDailyPuzzleModel()->SaveFinishedDailyPuzzle(puzzle.DateId(), 3);
  EXPECT_FALSE(player->LevelHasReward(puzzle));
  EXPECT_EQ(player->Features.GetPlayerDailyPuzzleModel()
                ->GetFinishedDailyPuzzleModel(puzzle.DateId())
                ->AchievedRewards,
            3);
}

TEST_F(PlayerModelTest, BonusWordClaimsFollowTheListsAndStopAtTheirLastElement) {
  player->Init(Data());
  EXPECT_EQ(player->BonusWords.BonusWordsAmountToChange(), 5);
  EXPECT_EQ(player->BonusWords.BonusWordsRewardAmount(), 25);

  // Four words are one short of the five needed, so the claim must return false and leave the
  // progression, the wallet and the tracked events untouched.
  player->Resources().Set("bonus_words", 4);
  EXPECT_FALSE(player->BonusWords.IsBonusWordFullfilled());
  EXPECT_FALSE(player->BonusWords.ClaimBonusWords(nullptr)) << "a refused take";
  EXPECT_EQ(player->BonusWords.BonusWordsProgression(), 0);
  EXPECT_EQ(player->Resources().Get("bonus_words"), 4);
  EXPECT_TRUE(tracked.empty());

  player->Resources().Set("bonus_words", 30);
  EXPECT_TRUE(player->BonusWords.IsBonusWordFullfilled());
  EXPECT_TRUE(player->BonusWords.ClaimBonusWords(nullptr));
  ASSERT_EQ(tracked.size(), 1u);
  // Negative because the words are taken from the wallet. The claim tracks this one event, and the
  // reward of 25 brings none of its own here.
  EXPECT_EQ(tracked[0].Amount, -5);
  EXPECT_EQ(tracked[0].Category, "bonus_words");
  EXPECT_EQ(player->Resources().Get("bonus_words"), 25);
  EXPECT_EQ(player->BonusWords.BonusWordsAmountToChange(), 10);
  EXPECT_EQ(player->BonusWords.BonusWordsRewardAmount(), 50);
  // The second and third claims each take 10 words, so the wallet goes from 25 to 15 to 5. The
  // third is already past the end of the list and uses its last element again.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(player->BonusWords.ClaimBonusWords(nullptr));
  EXPECT_EQ(player->BonusWords.BonusWordsProgression(), 3);
  EXPECT_EQ(player->BonusWords.BonusWordsAmountToChange(), 10) << "past the end: the last element";
  EXPECT_EQ(player->BonusWords.BonusWordsRewardAmount(), 50);
  EXPECT_EQ(player->Resources().Get("bonus_words"), 5);

  player->Resources().Set("bonus_words", 4);
  // The total adds the words spent on claims to those still in the wallet: 5 + 10 + 10 for the
  // three claims, plus 4, gives 29.
  PlayerStatistics statistics(player.get());
  EXPECT_EQ(statistics.TotalBonusWordsFound(), 29);
}

// The statistics the model took read it while it lives, and nothing once it is gone.
TEST_F(PlayerModelTest, StatisticsKeptPastTheirModelReadNoneInsteadOfAFreedModel) {
  PlayerModel::InitData data = Data();
  // Made without a player; Init is what ties it to the model that takes it.
  data.PlayerStatistics = std::make_shared<PlayerStatistics>(nullptr);
  player->Init(std::move(data));
  player->Resources().Set("star", 7);
  std::shared_ptr<PlayerStatistics> statistics = player->GetPlayerStatistics();
  ASSERT_TRUE(statistics);
  EXPECT_EQ(statistics->DailyStarsReached(), 7) << "set to the model that took it";
  // The test's own pointer keeps the statistics alive after the fixture lets go of the player.
  // They then answer with 0 stars and level 1, the level of a new player, instead of reaching for
  // the model.
  player.reset();
  EXPECT_EQ(statistics->DailyStarsReached(), 0);
  EXPECT_EQ(statistics->MaxLevel(), 1);
}

TEST_F(PlayerModelTest, AnEmptyBonusWordListIsAConfigurationFault) {
  // Init accepts the empty list; the fault shows only when an amount is read. The two lists are
  // read separately, so the reward still answers 3 while both questions that need an amount throw.
  SetGlobals(R"({"bonus_words_progression":[],"bonus_words_gold_rewards":[3]})", "{}");
  player->Init(Data());
  EXPECT_THROW(player->BonusWords.BonusWordsAmountToChange(), Engyn::OutOfRangeError);
  EXPECT_THROW(player->BonusWords.IsBonusWordFullfilled(), Engyn::OutOfRangeError);
  EXPECT_EQ(player->BonusWords.BonusWordsRewardAmount(), 3);
}

TEST_F(PlayerModelTest, StickersUnlockWithStars) {
  player->Init(Data());
  StickerModel sticker(*BoardTest::Json(R"({"id":"s","cost":6})"));
  // The cost is 6: five stars fall short and exactly six are enough.
  player->Resources().Set("star", 5);
  EXPECT_FALSE(player->Stickers.IsStickerReadyToUnlock(sticker));
  player->Resources().Set("star", 6);
  EXPECT_TRUE(player->Stickers.IsStickerReadyToUnlock(sticker));
  player->Stickers.SetLastStickerUnlocked(4);
  EXPECT_EQ(player->Stickers.NextStickerToUnlock(), 5);
}

// Builds an offer with an id of its own, apart from the product id. Purchases are made by product
// id but recorded by offer id.
std::shared_ptr<OfferItemDisplayData> Offer(const std::string& id, bool oneTime) {
  auto offer = std::make_shared<OfferItemDisplayData>();
  offer->OfferId = id;
  offer->OneTime = oneTime;
  return offer;
}

// Builds plain display data that carries only a product type, so a test can show what the type
// decides by itself.
std::shared_ptr<BasicStoreDisplayData> Kind(StoreProductType type) {
  auto display = std::make_shared<BasicStoreDisplayData>();
  display->ProductType = type;
  return display;
}

TEST_F(PlayerModelTest, TheStoreListLeavesOutWhatCannotBeBoughtNow) {
  // What stays out: hidden has no display data, starter is a one-time offer already bought,
  // timed.off is not running and none has the type NONE. timed.plain is left out although it is
  // listed as running, because its display is not timed offer data. weekly stays in although its
  // id is among the bought ones, since it is not a one-time offer.
  products->Products = {
      {{"gold.small"}, Kind(StoreProductType::STORE_ITEM)},
      {{"hidden"}, nullptr},
      {{"starter"}, Offer("starter_offer", true)},
      {{"weekly"}, Offer("weekly_offer", false)},
      {{"welcome"}, Offer("welcome_offer", true)},
      {{"timed.on"}, std::make_shared<TimedOfferItemDisplayData>()},
      {{"timed.off"}, std::make_shared<TimedOfferItemDisplayData>()},
      {{"timed.plain"}, Kind(StoreProductType::TIMED_OFFER_ITEM)},
      {{"none"}, Kind(StoreProductType::NONE)},
      {{"pack.noads"}, Kind(StoreProductType::STORE_ITEM)},
  };
  offers->Running = {"timed.on", "timed.plain"};
  auto data = Data();
  data.OneTimeOffersBought = {"starter_offer", "weekly_offer"};
  player->Init(std::move(data));
  auto ids = [&] {
    // The list starts with an entry to show that ClearStoreOffers appends to it and keeps what was
    // there, even an entry without display data.
    std::vector<ProductData> list{{{"already"}, nullptr}};
    player->Store.ClearStoreOffers(products->Products, list);
    std::vector<std::string> out;
    for (const auto& p : list) out.push_back(p.Product.Id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<std::string>{"already", "gold.small", "weekly", "welcome", "timed.on",
                                             "pack.noads"}));
  // Once the player owns no_ads, the pack that gives it leaves the list; the other entries keep
  // their places.
  player->Resources().Set("no_ads", 1);
  EXPECT_EQ(ids(), (std::vector<std::string>{"already", "gold.small", "weekly", "welcome", "timed.on"}));
  EXPECT_EQ(player->Store.GetOneTimeOffersAvailable(), 1)
      << "only welcome: bought ids count whatever their flag";
}

TEST_F(PlayerModelTest, APurchaseRecordsItsOneTimeOfferAndPaysAsAStorePurchase) {
  products->Products = {{{"starter"}, Offer("starter_offer", true)},
                        {{"weekly"}, Offer("weekly_offer", false)}};
  player->Init(Data());
  // weekly counts as available too, although its one-time flag is off, so the start is 2. Only a
  // recorded purchase lowers the number.
  EXPECT_EQ(player->Store.GetOneTimeOffersAvailable(), 2);
  player->Store.OnPurchaseComplete(ResourcePool{{"gold", 300}}, "starter");
  // Buying weekly pays out but records nothing, because it is not a one-time offer. That is why
  // one offer is still available after both purchases.
  player->Store.OnPurchaseComplete(ResourcePool{{"gold", 20}}, "weekly");
  EXPECT_EQ(player->Store.OneTimeOffersBought(), std::vector<std::string>{"starter_offer"});
  EXPECT_EQ(player->Store.GetOneTimeOffersAvailable(), 1);
  EXPECT_EQ(player->Resources().Get("gold"), 320);
  ASSERT_EQ(tracked.size(), 2u);
  EXPECT_EQ(tracked[0].Category, "store");
  EXPECT_EQ(tracked[0].Subcategory, "starter");
}

TEST_F(PlayerModelTest, TheFirstInitOfANewPlayerCreatesTheRescueAnimal) {
  struct Case {
    const char* what;
    Levels levels;
    bool animalInProgress;
    std::string expectedAnimal;
  };
  // Init creates the fox only when each language is at level 1 and no animal is there. A level 2
  // in es alone means the player is not new, and an owl already in progress is kept.
  const std::vector<Case> cases = {
      {"level 1 everywhere, no animal", {{"en", 1}, {"es", 1}}, false, "fox"},
      {"a level completed in another language", {{"en", 1}, {"es", 2}}, false, ""},
      {"an animal in progress", {{"en", 1}}, true, "owl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player = std::make_shared<PlayerModel>();
    auto data = Data(c.levels);
    if (c.animalInProgress) {
      auto rescue = std::make_shared<SavingAnimalModel>(regions, animals);
      rescue->AnimalId = "owl";
      PlayerCollectionSection::Of(*player).SetSavingAnimalForInit(rescue);
    }
    player->Init(std::move(data));
    // A missing rescue model reads as an empty id, which is what the second row expects.
    EXPECT_EQ(PlayerCollectionSection::Of(*player).SavingAnimal()
                  ? PlayerCollectionSection::Of(*player).SavingAnimal()->AnimalId
                  : std::string(),
              c.expectedAnimal);
  }
}

TEST_F(PlayerModelTest, ADailyGoalStartsOnlyWhenUnlockedEnabledAndPastItsStartTime) {
  struct Case {
    const char* what;
    bool unlocked, enabled, started;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"all set", true, true, true, true},
      {"locked", false, true, true, false},
      {"disabled", true, false, true, false},
      {"before today's start", true, true, false, false},
  };
  // Kept so that the row which moves the start time can be undone after the loop.
  auto started = goals->StartTime;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    goals->Unlocked = c.unlocked;
    goals->IsEnabled = c.enabled;
    // 86399.9 seconds is a tenth of a second short of a full day, so unless the clock stands at
    // the very end of the day, today's start is still ahead.
    goals->StartTime = c.started ? started : Lanternfold::Utils::TimeSpan::FromSeconds(86399.9);
    player = std::make_shared<PlayerModel>();
    player->Init(Data());
    EXPECT_EQ(static_cast<bool>(PlayerDailyGoalSection::Of(*player).DailyGoalProgress()), c.expected);
  }
  // The player left by the loop comes from the row before the start time and so has no goal. With
  // the settings put back, StartNewDailyGoal can give it one without another Init.
  goals->Unlocked = goals->IsEnabled = true;
  goals->StartTime = started;
  EXPECT_FALSE(PlayerDailyGoalSection::Of(*player).DailyGoalInProgress());
  EXPECT_TRUE(PlayerDailyGoalSection::Of(*player).StartNewDailyGoal());
  auto first = PlayerDailyGoalSection::Of(*player).DailyGoalProgress();
  EXPECT_FALSE(PlayerDailyGoalSection::Of(*player).StartNewDailyGoal()) << "never replaces a goal";
  EXPECT_EQ(PlayerDailyGoalSection::Of(*player).DailyGoalProgress(), first);
  EXPECT_TRUE(PlayerDailyGoalSection::Of(*player).DailyGoalInProgress());
}

TEST_F(PlayerModelTest, SettingTheCampaignLanguageDropsBothSavesEvenForTheSameLanguage) {
  auto data = Data();
  auto saved = std::make_shared<SavedDailyPuzzleModel>("20260101", nullptr);
  data.PlayerDailyPuzzleModel = std::make_shared<PlayerDailyPuzzleModel>(
      *Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(), saved,
      PlayerDailyPuzzleModel::FinishedMap{});
  data.SavedLevel = std::make_shared<SavedLevelModel>(1, 0, 1, 1, 0, 0, 0);
  player->Init(std::move(data));
  EventCounts events(*player);
  // The language is already en, yet both saves go and the change event is raised: the setter does
  // not compare the new language with the old.
  player->SetCampaignLanguage("en");
  EXPECT_FALSE(player->SavedLevel());
  EXPECT_FALSE(player->Features.GetPlayerDailyPuzzleModel()->SavedDailyPuzzle());
  EXPECT_EQ(events.languageChanged, 1);

  // Changing the language adds no progression entry by itself. The entry for fr appears, at level
  // 1, when HighestLevelNotCompleted first asks for it, so the size of 1 must be checked before
  // that call.
  player->SetCampaignLanguage("fr");
  EXPECT_EQ(events.languageChanged, 2);
  EXPECT_EQ(player->GetLanguagesProgressionData().Data().size(), 1u) << "not read yet";
  EXPECT_EQ(player->HighestLevelNotCompleted(), 1);
  ASSERT_EQ(player->GetLanguagesProgressionData().Data().size(), 2u);
  EXPECT_EQ(player->GetLanguagesProgressionData().Data()[1].first, "fr");
  EXPECT_EQ(player->GetLanguagesProgressionData().Data()[1].second->Level, 1);
}

TEST_F(PlayerModelTest, InitReplacesTheFieldsAndKeepsTheWallet) {
  // Held by reference across both Init calls, to show that others who keep the wallet or subscribe
  // to it are not cut off when the player is set up again.
  ResourcePool& wallet = player->Resources();
  int modified = 0;
  auto subscription = wallet.Modified().Subscribe([&] { ++modified; });
  auto data = Data();
  // Two resources are copied in, but the wallet reports a single change.
  data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 9}, {"star", 2}});
  data.Name = "Ada";
  // The repeated a is dropped and the order of first appearance is kept.
  data.LocallyEnabledOffers = {"a", "b", "a"};
  player->Init(std::move(data));
  player->Store.StoreSown = true;
  EXPECT_EQ(&player->Resources(), &wallet);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(player->Name(), "Ada");
  EXPECT_EQ(player->Store.LocallyUnlockedOffers(), (std::vector<std::string>{"a", "b"}));

  // The short form takes only a level and a wallet. It still resets the other fields: the name
  // becomes empty, StoreSown goes back to false and the two unlock displays are due again.
  player->Init(2, std::shared_ptr<ResourcePool>());
  EXPECT_EQ(&player->Resources(), &wallet);
  EXPECT_EQ(player->Resources().Get("gold"), 9) << "no wallet given: nothing copied";
  EXPECT_EQ(player->Name(), "");
  EXPECT_FALSE(player->Store.StoreSown);
  EXPECT_TRUE(player->Display.MustDisplayDailyUnlockAnimation);
  EXPECT_TRUE(PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalUnlockPopup);
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).SavingAnimal())
      << "the short forms do not start the services";

  player->SetSavedLevel(std::make_shared<SavedLevelModel>(1, 0, 1, 1, 0, 0, 0));
  // Drops the saved level and disposes the goals model, which can still be asked whether it is
  // disposed.
  player->Dispose();
  EXPECT_FALSE(player->SavedLevel());
  EXPECT_TRUE(player->Goals()->IsDisposed());
}

// A feature's section that hears the player's steps, with the highest level each step saw.
class StepsSection : public PlayerKeysSection, public IPlayerProgressHooks {
 public:
  // The player and the list are kept by reference, so both must exist whenever a step is heard.
  StepsSection(std::string key, PlayerModel& player, std::vector<std::string>& steps)
      : _key(std::move(key)), _player(player), _steps(steps) {}
  std::string_view Key() const override { return _key; }
  // Read and Write do nothing, so the section takes part in the steps without adding anything to a
  // save.
  void Read(const Lanternfold::Attributes::AttrDic&) override {}
  void Write(Lanternfold::Attributes::AttrDic&) const override {}
  void OnPlayerInit() override { Heard("init"); }
  void OnServicesGiven() override { Heard("services"); }
  void OnLevelCompleting() override { Heard("completing"); }
  void OnLevelCompleted() override { Heard("completed"); }

 private:
  // Reads the level at the moment of the call, so each line also tells whether the step ran before
  // or after the level moved.
  void Heard(const char* step) {
    _steps.push_back(_key + " " + step + " " + std::to_string(_player.HighestLevelNotCompleted()));
  }
  std::string _key;
  PlayerModel& _player;
  std::vector<std::string>& _steps;
};

TEST_F(PlayerModelTest, TheSectionsHearThePlayersStepsInRegistrationOrder) {
  std::vector<std::string> steps;
  // Keys of the save order, registered against it: the calls follow registration, not the save.
  player->Sections.Register(std::make_shared<StepsSection>("tutorial", *player, steps));
  // Both sections must be registered before Init, or they would miss its steps.
  player->Sections.Register(std::make_shared<StepsSection>("campaign_language", *player, steps));
  auto data = Data({{"en", 3}});
  player->Init(std::move(data));
  player->LevelCompleted(3);
  player->LevelCompleted(1);
  // Each step reaches both sections before the next one begins. Completing level 3 is heard as
  // completing at 3 and completed at 4, so the level moves between the two calls. Replaying level
  // 1 raises the same pair, with 4 in both because nothing moves.
  const std::vector<std::string> expected = {"tutorial init 3",       "campaign_language init 3",
                                             "tutorial services 3",   "campaign_language services 3",
                                             "tutorial completing 3", "campaign_language completing 3",
                                             "tutorial completed 4",  "campaign_language completed 4",
                                             "tutorial completing 4", "campaign_language completing 4",
                                             "tutorial completed 4",  "campaign_language completed 4"};
  EXPECT_EQ(steps, expected);

  steps.clear();
  // The level of 1 in the lines shows that the sections hear init after the new level has been
  // set.
  player->Init(1, std::shared_ptr<ResourcePool>());
  EXPECT_EQ(steps, (std::vector<std::string>{"tutorial init 1", "campaign_language init 1"}))
      << "a short form gives no services";
}

TEST_F(PlayerModelTest, TheUnlockChecksUseTheHighestLevelOverAllLanguages) {
  SetGlobals(R"({"daily_puzzle_unlock_level":5})", R"({"region_list_unlock_level":7})");
  // The highest level is 6, from es. That passes the puzzle's 5 but not the collection's 7, while
  // en alone, at 2, would leave both locked.
  player->Init(Data({{"en", 2}, {"es", 6}}));
  EXPECT_EQ(PlayerModelExtension::GetDailyPuzzleUnlockLevel(*player, *game), 5);
  EXPECT_TRUE(PlayerModelExtension::IsDailyPuzzleUnlocked(*player, *game));
  EXPECT_EQ(PlayerModelExtension::GetCollectionUnlockLevel(*player, *game), 7);
  EXPECT_FALSE(PlayerModelExtension::IsCollectionUnlocked(*player, *game));
}

TEST_F(PlayerModelTest, ToStringWithAndWithoutASavedLevel) {
  auto data = Data({{"en", 4}});
  data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 3}});
  player->Init(std::move(data));
  // The saved level is shown only as Null or as its type name, so none of its fields reach the
  // text.
  EXPECT_EQ(player->ToString(),
            "[PlayerModel: Level=4, Resources=[ResourcePool: gold=3], Goals=[GoalsModel], SavedLevel=Null]");
  player->SetSavedLevel(std::make_shared<SavedLevelModel>(4, 0, 1, 1, 0, 0, 0));
  EXPECT_EQ(player->ToString(),
            "[PlayerModel: Level=4, Resources=[ResourcePool: gold=3], Goals=[GoalsModel], "
            "SavedLevel=SavedLevelModel]");
}

TEST_F(PlayerModelTest, TheRescueQueriesAnswerNeutrallyWithoutAModel) {
  player->Init(2, std::shared_ptr<ResourcePool>());
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).HasAnimalInProgress());
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).JustSavedAnimal());
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).ShouldShowRegionWelcomePopup());
  // Must simply return: there is no rescue model to add the pieces to.
  PlayerCollectionSection::Of(*player).AddAnimalPieces();
  EXPECT_TRUE(PlayerCollectionSection::Of(*player).IsAnimalButtonUnlocked()) << "no tutorial global";

  // The full form gives the services, and with the player at level 1 it also creates the rescue
  // model, so the checks from here on have one to ask.
  player->Init(Data());
  ASSERT_TRUE(PlayerCollectionSection::Of(*player).SavingAnimal());
  EXPECT_TRUE(PlayerCollectionSection::Of(*player).ShouldShowRegionWelcomePopup());
  // Once a region has progress, the welcome popup is no longer due.
  regions->WithProgress = {"forest"};
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).ShouldShowRegionWelcomePopup());
  // Taken up without another Init, as the setting is read when the question is asked. At level 1
  // the button is now locked, and reaching exactly 3 unlocks it.
  SetGlobals("{}", R"({"min_level_for_animal_collection_intro":3})");
  EXPECT_FALSE(PlayerCollectionSection::Of(*player).IsAnimalButtonUnlocked());
  player->SetHighestLevelNotCompleted(3);
  EXPECT_TRUE(PlayerCollectionSection::Of(*player).IsAnimalButtonUnlocked());
}

TEST_F(PlayerModelTest, ARestoredSaveGivesBackTheLevelsTravelPoints) {
  player->Init(Data());
  auto level = BoardTest::CatCowLevel(1);
  auto tiles = BoardTest::MakeTiles(*level);
  std::vector<std::string> found;
  // There is no save for this level yet, so this call makes the one that the next lines change.
  player->LoadSavedLevel(*level, tiles, found);
  player->SavedLevel()->TravelPoints = 12;
  player->SavedLevel()->Playing = false;
  // The save has the same level number, so it is taken up again: Playing goes back to true and its
  // 12 travel points return to the wallet.
  player->LoadSavedLevel(*level, tiles, found);
  EXPECT_TRUE(player->SavedLevel()->Playing);
  EXPECT_EQ(player->Resources().Get(Type::CURRENT_LEVEL_TRAVEL_POINTS), 12);
  // A negative amount is taken as 0 instead of being passed to the wallet, so a damaged save still
  // loads.
  player->SavedLevel()->TravelPoints = -3;
  EXPECT_NO_THROW(player->LoadSavedLevel(*level, tiles, found)) << "a damaged save";
  EXPECT_EQ(player->Resources().Get(Type::CURRENT_LEVEL_TRAVEL_POINTS), 0);
  // The save belongs to level 1, so loading level 2 replaces it with a new one instead of
  // restoring it.
  auto other = BoardTest::CatCowLevel(2);
  player->LoadSavedLevel(*other, tiles, found);
  EXPECT_TRUE(player->SavedLevel()->NewlyCreated) << "another level number";
  EXPECT_EQ(player->Resources().Get(Type::CURRENT_LEVEL_TRAVEL_POINTS), 0);
}

TEST_F(PlayerModelTest, FinishedLevelRecordsAreMadeOnFirstEntry) {
  player->Init(Data());
  auto level = BoardTest::CatCowLevel(1);
  auto record = player->LoadFinishedLevelsData(BoardTest::MakeTiles(*level), *level);
  ASSERT_TRUE(record);
  ASSERT_TRUE(record->GetObtainedRewards(0));
  EXPECT_EQ(record->GetObtainedRewards(0)->size(), 3u);
  // The second entry must give back the same record, not an equal new one; otherwise rewards
  // already noted in it would be lost.
  EXPECT_EQ(player->LoadFinishedLevelsData(BoardTest::MakeTiles(*level), *level), record);

  auto other = BoardTest::CatCowLevel(2);
  // Without tiles there is still a record, and its reward table exists but is empty, so callers
  // get no null.
  auto empty = player->LoadFinishedLevelsData({}, *other);
  ASSERT_TRUE(empty->GetObtainedRewards(0));
  EXPECT_TRUE(empty->GetObtainedRewards(0)->empty()) << "a board without rows: 0 rows and 0 columns";
}

TEST_F(PlayerModelTest, TheLastPlayedTimeOfAGameTypeIsNow) {
  player->Init(Data());
  EXPECT_TRUE(player->Features.LastPlayedGameTypeTimestamp().empty());
  // TRIVIA is set twice around EVENT. The second time updates its entry in place, so there are two
  // entries and TRIVIA stays first.
  player->Features.SetLastPlayedGameTypeTimeStamp(GameType::TRIVIA);
  player->Features.SetLastPlayedGameTypeTimeStamp(GameType::EVENT);
  player->Features.SetLastPlayedGameTypeTimeStamp(GameType::TRIVIA);
  ASSERT_EQ(player->Features.LastPlayedGameTypeTimestamp().size(), 2u);
  EXPECT_EQ(player->Features.LastPlayedGameTypeTimestamp()[0].first, GameType::TRIVIA);
  // Comparing for equality relies on the fixture's fake clock, which nothing in this test
  // advances.
  EXPECT_EQ(player->Features.LastPlayedGameTypeTimestamp()[0].second,
            Lanternfold::Utils::TimeUtils::Timestamp());
}

}  // namespace
}  // namespace PlayerTest
