/*
 * Connects a PlayerModel and a GameModel to fake managers whose answers a test steers through
 * public fields. SetUp loads the configuration, binds the fakes, starts the root and then parses
 * the animal milestones; the player is left for the test to initialise with
 * player->Init(Data(...)). The fixture holds the same instances it binds, so a field changed
 * during a test shows in the fake's next answer.
 */
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IInfiniteLevelOrder.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace PlayerTest {

class FakeRegions : public RegionManager {
 public:
  std::string GetAvailableAnimal() const override { return Available; }
  // Any id gets data, so no region is ever missing here. The object is new on each call, so
  // changes made to it are not kept.
  std::shared_ptr<RegionDataModel> GetRegionData(std::string_view id) const override {
    auto region = std::make_shared<RegionDataModel>();
    region->RegionId = std::string(id);
    return region;
  }
  bool IsRegionHasProgress(std::string_view id) const override {
    return WithProgress.count(std::string(id)) > 0;
  }
  std::string Available = "fox";
  std::set<std::string> WithProgress;
};

// Every animal is worth `Score`, and its picture has the milestone's pieces (kPieces, see
// PlayerFixture); a level gives `PiecesPerLevel` of them.
class FakeAnimals : public AnimalManager {
 public:
  // Must equal "rq_piece" in the milestone that PlayerFixture::SetUp parses; otherwise the pieces
  // given and the pieces required would disagree.
  static constexpr int32_t kPieces = 3;
  std::shared_ptr<AnimalDataModel> GetAnimalData(std::string_view id) const override {
    auto animal = std::make_shared<AnimalDataModel>();
    animal->AnimalId = std::string(id);
    animal->RegionId = "forest";
    animal->Score = Score;
    return animal;
  }
  // Gives the next piece numbers, counting on from how many are already earned. With 2 per level,
  // nothing earned gives {0, 1}, two earned give {2}, and three earned give an empty list. Only
  // the number of earned pieces is looked at, so they are expected to have been earned in order
  // from 0.
  std::vector<int32_t> GetPiecesToAdd(const SavingAnimalModel& rescue) const override {
    std::vector<int32_t> pieces;
    for (auto p = static_cast<int32_t>(rescue.EarnedPieces.size());
         p < kPieces && static_cast<int32_t>(pieces.size()) < PiecesPerLevel; ++p)
      pieces.push_back(p);
    return pieces;
  }
  int32_t PiecesPerLevel = 2;
  int64_t Score = 40;
};

// One goal of `Type` needing `Amount` steps, lasting a day from the start time, paying 7 gold.
class FakeDailyGoals : public DailyGoalManager {
 public:
  bool IsUnlocked() const override { return Unlocked; }
  bool Enabled() const override { return IsEnabled; }
  Lanternfold::Utils::TimeSpan GetStartTime() const override { return StartTime; }
  // Builds the data from a JSON table on the first call and again when Type or Amount has changed;
  // otherwise callers get the same object back. Data handed out before a change stays alive with
  // its old values for whoever still holds it.
  std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const override {
    if (!_data || _type != Type || _amount != Amount) {
      _type = Type;
      _amount = Amount;
      // The "start_time" in the table is fixed at midnight; the start that a test controls is the
      // StartTime field, returned by GetStartTime.
      const std::string table =
          R"({"global": [{"key": "unlock_level", "value": 0}, {"key": "start_time", "value": "00:00"},
              {"key": "enabled", "value": true}],
              "daily_goal_v2": [{"id": 1, "type": ")" +
          std::string(Lanternfold::Utils::EnumUtils<DailyGoalType>::GetDescription(Type)) +
          R"(", "require": )" + std::to_string(Amount) +
          R"(, "duration": 24, "enabled": true, "rewards": [{"gold": 7, "weight": 1}]}]})";
      _data = std::make_shared<DailyGoalCollectionDataModel>(
          *Lanternfold::Attributes::JsonAttrParser().ParseString(table)->AsDic(), "1.0.0");
    }
    return _data;
  }
  bool Unlocked = true;
  bool IsEnabled = true;
  Lanternfold::Utils::TimeSpan StartTime;
  DailyGoalType Type = DailyGoalType::COMPLETE_LEVEL;
  int32_t Amount = 5;

 private:
  // The three cache fields are mutable because DailyGoalData is const. While _data is null the
  // other two are not compared, so their initial values do not matter.
  mutable std::shared_ptr<DailyGoalCollectionDataModel> _data;
  mutable DailyGoalType _type = DailyGoalType::COMPLETE_LEVEL;
  mutable int32_t _amount = 0;
};

class FakeOffers : public OfferManager {
 public:
  bool HasRunningOffer(std::string_view id) const override { return Running.count(std::string(id)) > 0; }
  std::set<std::string> Running;
};

class FakeInfinite : public Engyn::Object, public IInfiniteLevelOrder {
 public:
  // Plain formulas that are easy to check by hand: index 3 is level 103 and is followed by index
  // 5. The step of 2 tells this order apart from simply adding one.
  int32_t GetLevelId(std::string_view, int32_t index) const override { return 100 + index; }
  int32_t GetNextIndex(std::string_view, int32_t index) const override { return index + 2; }
};

class FakeAdsReminder : public Engyn::Object, public IAdsReminderConfigProvider {
 public:
  // Configuration is ignored, so the offer id below stays the same whatever is parsed.
  void Parse(const Lanternfold::Attributes::AttrDic&) override {}
  std::string ShopOfferId() const override { return "pack.noads"; }
};

// A root with a game model whose configuration holds the bonus-word lists, and the fakes above.
class PlayerFixture : public ModelTest::RootFixture {
 protected:
  void SetUp() override {
    // The two lists go together by position: 5 words pay 25 gold, 10 words pay 50.
    SetGlobals(R"({"bonus_words_progression":[5,10],"bonus_words_gold_rewards":[25,50]})", "{}");
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<RegionManager>().ToInstance(regions);
      c.Bind<AnimalManager>().ToInstance(animals);
      c.Bind<DailyGoalManager>().ToInstance(goals);
      c.Bind<OfferManager>().ToInstance(offers);
      c.Bind<IInfiniteLevelOrder>().ToInstance(infinite);
      c.Bind<IGameProductProvider>().ToInstance(products);
      c.Bind<IAdsReminderConfigProvider>().ToInstance(adsReminder);
    });
    StartRoot();
    // One milestone for every level: an animal's picture has FakeAnimals::kPieces pieces.
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(
        R"({"animal_milestones":{"animal_milestones":[{"lvl":1,"rq_lvl":100000,"rq_piece":3}]}})"));
    // Today's goal has started an hour ago (or at midnight, early in the day).
    auto now = DateUtils::NowLocal().TimeOfDay();
    auto hour = Lanternfold::Utils::TimeSpan::FromSeconds(3600);
    // The clock is fixed, but the local time depends on the machine's zone. Noon gives a start of
    // 11:00; half past midnight gives 00:00, since subtracting the hour would make the time
    // negative.
    goals->StartTime = now > hour ? now - hour : Lanternfold::Utils::TimeSpan();
  }

  // Only the globals and the tutorials are filled in; the remaining sections are passed as empty
  // dictionaries or null.
  void SetGlobals(const std::string& globals, const std::string& tutorials) {
    using namespace Lanternfold::Attributes;
    auto json = [](const std::string& t) { return JsonAttrParser().ParseString(t)->AsDic(); };
    game->Config()->Init(json(globals), MakeAttr<AttrDic>(), json(tutorials), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  }

  // A player in "en" with the given levels per language, initialised with the services.
  PlayerModel::InitData Data(std::vector<std::pair<std::string, int32_t>> levels = {{"en", 1}}) {
    LanguagesProgressionData::Records records;
    for (const auto& [id, level] : levels) {
      auto record = std::make_shared<LanguageStoredData>();
      record->Level = level;
      records.emplace_back(id, record);
    }
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    d.InitServices = true;
    // The player's sections that move on with its progress, in the order the game's installers
    // register them.
    PlayerCollectionSection::Of(*player);
    // Both calls are made for their effect on the player, and the sections they return are
    // dropped. Data() therefore belongs to the fixture's own player and has to run before its
    // Init.
    PlayerDailyGoalSection::Of(*player);
    return d;
  }

  // Midday of 2026-01-01, so that a day's goal has started.
  std::shared_ptr<Engyn::FakeClock> fakeClock = std::make_shared<Engyn::FakeClock>(
      Engyn::Clock::UnixEpochTicks + (1'767'225'600LL + 43'200) * Engyn::Clock::TicksPerSecond);
  // Members are built in the order they are declared: the clock needs fakeClock first, and the
  // player at the end is created, and later destroyed, while the fake time is in force.
  Engyn::Testing::ScopedClock clock{fakeClock};
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<FakeRegions> regions = std::make_shared<FakeRegions>();
  std::shared_ptr<FakeAnimals> animals = std::make_shared<FakeAnimals>();
  std::shared_ptr<FakeDailyGoals> goals = std::make_shared<FakeDailyGoals>();
  std::shared_ptr<FakeOffers> offers = std::make_shared<FakeOffers>();
  std::shared_ptr<FakeInfinite> infinite = std::make_shared<FakeInfinite>();
  std::shared_ptr<ModelTest::FakeProductProvider> products =
      std::make_shared<ModelTest::FakeProductProvider>();
  std::shared_ptr<FakeAdsReminder> adsReminder = std::make_shared<FakeAdsReminder>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
};

}  // namespace PlayerTest
