// The cat-feeding event: its table, its bindings, the food on the board, the progress across
// saves, the milestone claims and restarts, and what it tracks.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/IFeatureCollectibleController.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/features/WrennaFeature.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/features/WrennaFeatureComponents.hpp"
#include "game/features/WrennaFeatureConstants.hpp"
#include "game/features/WrennaFeatureStorageManager.hpp"
#include "game/features/WrennaFeatureTilesModifier.hpp"
#include "game/features/WrennaFeatureUIStateHelper.hpp"
#include "game/features/WrennaMilestoneManager.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"
#include "game/features/ui/FeaturePopupComponent.hpp"
#include "game/features/ui/FeatureWrennaCollectible.hpp"
#include "game/features/ui/FeaturesUiTypes.hpp"
#include "game/features/ui/WrennaTrackingManager.hpp"
#include "game/installers/WrennaFeatureInstaller.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using namespace FeatureTest;
using BoardKind = BoardModel::GameType;
using State = WrennaFeatureVisualState;

namespace {

// The fixed present for these tests. The schedule rows and clock moves are written as offsets from
// it, so only the distances between them count.
constexpr int64_t kNow = 1767600000;

// Comparisons on this text also pin the order in which the section's keys are written.
std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

// Two occurrences in server time: the first runs now, the second starts 2000 s later.
std::string TableText(const std::string& globals, const std::string& milestones) {
  // Globals are pasted after a comma, so they must hold at least one entry and end without a
  // comma; milestones may be empty. The first row runs from -100 to +1000 seconds around kNow. The
  // second previews from +1500, runs from +2000 and ends at +5000.
  return R"({"globals": {"enabled": true, "minimum_level": 3, "minimum_version": "0", )" + globals +
         R"(}, "milestones": [)" + milestones + R"(], "schedule": [
         {"currency_icon_128": "fish_a", "settings": {"timestamps": {"start_timestamp": )" +
         std::to_string(kNow - 100) + R"(, "end_timestamp": )" + std::to_string(kNow + 1000) + R"(}}},
         {"preview_time_seconds": 500, "currency_icon_128": "fish_b", "settings": {"timestamps": {"start_timestamp": )" +
         std::to_string(kNow + 2000) + R"(, "end_timestamp": )" + std::to_string(kNow + 5000) + "}}}]}";
}

// A chain may be played through again twice, so one occurrence allows three rounds in all.
constexpr const char* kGlobals =
    R"("replay_max_amount": 2, "food_board_percentage": 0.1, "food_board_min_amount": 2)";
// The goals are out of order on purpose, to show that the model sorts them. One full round pays 20
// + 40 + 60 = 120 gold and one hint_power_up.
constexpr const char* kChain =
    R"({"goal": 25, "reward": {"gold": 40}}, {"goal": 10, "reward": {"gold": 20}},
       {"goal": 45, "reward": {"gold": 60, "hint_power_up": 1}})";

// The feature's installer over fakes of the app's moments, the tracker and a player at level 5.
struct WrennaWorld {
  // Comes first among the members, so everything built after it already sees kNow.
  ScopedClock clock{kNow};
  Dependency::DependencyContainer container;
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<SpyPlayerData> playerData = std::make_shared<SpyPlayerData>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<IFeaturePopupInstantiator<WrennaFeature>> popup;

  // Binds the fakes, installs the feature, fetches the popup and only then reads the table. A test
  // still has to call Load before saved progress, the schedule or tracking come into play.
  explicit WrennaWorld(const std::string& table = TableText(kGlobals, kChain)) {
    PlayerInitData data;
    data.CampaignLanguage = "en";
    player->Init(std::move(data));
    // The level is held in two places, the player model and the player data, and both are set to 5
    // so that they agree.
    player->SetHighestLevelNotCompleted(5);
    playerData->HighestLevel = 5;
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<Base::IPlayerData>().ToInstance(playerData);
    container.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<FakeAppInfo>());
    container.Bind<PlayerModel>().ToInstance(player);
    // Makes the resources interface lead to the same player object, which is why claimed rewards
    // can be read from player->Resources().
    container.Bind<IPlayerResources>().ToLookup<PlayerModel>();
    container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
    container.Install(std::make_shared<WrennaFeatureInstaller>());
    popup = container.Resolve<IFeaturePopupInstantiator<WrennaFeature>>();
    Feature().InitWithConfig(*Table(table));
  }

  // The returned reference outlives the temporary pointer because the container keeps the one
  // instance; the accessors below rely on the same thing.
  WrennaFeature& Feature() { return *container.Resolve<WrennaFeature>(); }
  WrennaFeatureModel& Model() { return *container.Resolve<WrennaFeatureModel>(); }
  WrennaMilestoneManager& Manager() { return *container.Resolve<WrennaMilestoneManager>(); }
  WrennaFeatureStorageManager& Storage() { return *container.Resolve<WrennaFeatureStorageManager>(); }
  FeatureScheduleManager<WrennaFeature>& Schedule() {
    return *container.Resolve<FeatureScheduleManager<WrennaFeature>>();
  }

  // A game load from the save, as the loader does it: the parse, then game-was-loaded, then the
  // schedule's first tick.
  void Load(const std::string& save) {
    // The parse must come before the event, since game-was-loaded takes up the values that Read
    // has just stored.
    Storage().Read(*Json(save)->AsDic());
    events->TriggerGameWasLoaded();
    Schedule().Update();
  }
  // Returns the event's own section, without the outer document, so it has to be wrapped in
  // {"feed_wrenna": ...} before Load can take it.
  std::string Save() {
    auto document = MakeAttr<AttrDic>();
    Storage().Write(*document);
    return Text(document->Get("feed_wrenna"));
  }
  void Restart() { events->TriggerGameWillRestart(); }
  void Points(int n) {
    // Points arrive one at a time, as from single pieces of food, so n points also raise n update
    // events.
    for (int i = 0; i < n; ++i) Manager().RewardPoint();
  }
  State Visual() { return WrennaFeatureUIStateHelper::GetVisualState(Manager(), Schedule()); }
};

std::vector<int32_t> Goals(std::span<const WrennaMilestone> milestones) {
  std::vector<int32_t> goals;
  for (const auto& m : milestones) goals.push_back(m.Goal());
  return goals;
}

TEST(WrennaConfig, TheChainIsHeldByGoalEachLoadReplacesItAndRewardsStayAsConfigured) {
  // The goals arrive as 30, 10, 20. The share 0.125 is exact in binary, which lets the check below
  // compare floats with plain equality.
  WrennaWorld world(
      TableText(R"("replay_max_amount": 0, "food_board_percentage": 0.125, "food_board_min_amount": 3)",
                R"({"goal": 30, "reward": {"gold": 3}}, {"goal": 10, "reward": {"gold": 1, "gold": 4}},
                                 {"goal": 20, "reward": {}})"));
  WrennaFeatureModel& model = world.Model();
  EXPECT_EQ(Goals(model.Milestones()), (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(model.MilestoneCount(), 3);
  EXPECT_EQ(model.FeatureMaxResetAmount(), 0);
  EXPECT_EQ(model.FoodBoardPercentage(), 0.125f);
  EXPECT_EQ(model.FoodBoardMinAmount(), 3);

  // Index 0 is the goal of 10, second in the table but first after sorting. Its reward names gold
  // twice, 1 and then 4.
  ResourcePool reward = model.Milestones()[0].Reward();
  EXPECT_EQ(reward.Get("gold"), 4) << "the parser's last value of a repeated name";
  reward.Add("gold", 100);
  EXPECT_EQ(model.Milestones()[0].Reward().Get("gold"), 4) << "a caller's change leaves the table's pool";

  // The same feature object takes a second table, as happens when the configuration is read again.
  world.Feature().InitWithConfig(*Table(TableText(kGlobals, R"({"goal": 7, "reward": {"gold": 1}})")));
  EXPECT_EQ(Goals(model.Milestones()), (std::vector<int32_t>{7})) << "replaced, not appended";
  EXPECT_TRUE(world.Feature().IsActive());
  EXPECT_TRUE(world.Feature().IsUnlocked());
  // Disabled, with an empty chain and no schedule: still a valid table, since every required key
  // is there.
  world.Feature().InitWithConfig(
      *Table(R"({"globals": {"enabled": false, "minimum_level": 3, "minimum_version": "0",
      )" + std::string(kGlobals) +
             R"(}, "milestones": [], "schedule": []})"));
  EXPECT_FALSE(world.Feature().IsActive());
  EXPECT_EQ(model.MilestoneCount(), 0);
}

TEST(WrennaConfig, AMissingGlobalOrChainFailsTheTable) {
  WrennaWorld world;
  // Each table lacks one thing only: the first has no food_board_min_amount, the second no
  // milestones list. An empty list would have been accepted.
  const char* tables[] = {
      R"({"globals": {"enabled": true, "minimum_level": 3, "minimum_version": "0", "replay_max_amount": 2,
          "food_board_percentage": 0.1}, "milestones": [], "schedule": []})",
      R"({"globals": {"enabled": true, "minimum_level": 3, "minimum_version": "0", "replay_max_amount": 2,
          "food_board_percentage": 0.1, "food_board_min_amount": 2}, "schedule": []})",
  };
  for (const char* table : tables) {
    SCOPED_TRACE(table);
    EXPECT_THROW(world.Feature().InitWithConfig(*Table(table)), Engyn::KeyNotFoundError);
  }
}

TEST(WrennaConfig, TheOccurrenceRowFeedsThePresentation) {
  WrennaWorld world;
  auto model = world.container.Resolve<WrennaFeatureActiveEventModel>();
  // The animations and sounds are kept by age: 0 for kid, 1 for teen, 2 for adult. This row fills
  // kid and adult but leaves out the teen's animation, and gives sounds to the teen alone.
  model->SetData(Json(R"({"currency_icon_128": "fish", "food_containers": ["a", "b", "c"],
      "animation_kid": {"json": "kid_j", "atlas": "kid_a", "textures": ["kid_t"]},
      "animation_adult": {"json": "adult_j"}, "sounds_teen": ["s0", "s1", "s2"], "animation_scale": [1, 1.5, 2]})")
                     ->AsDic());
  EXPECT_EQ(model->CurrencyIcon128, "fish");
  EXPECT_EQ(model->FoodContainersAsset->Count(), 3);
  EXPECT_EQ(model->AnimationsAssets[0], SpineAssetData("kid_j", "kid_a", {"kid_t"}));
  // An age without an entry keeps a default asset in its place, so the index of the next age does
  // not shift.
  EXPECT_EQ(model->AnimationsAssets[1], SpineAssetData());
  EXPECT_EQ(model->AnimationsAssets[2].Json, "adult_j");
  // The constant picks the third of the three sounds, so the order inside the table's list carries
  // meaning.
  EXPECT_EQ(model->SoundsAnimationIds[1]->GetValue(WrennaEventAnimationKey::HAPPY_SOUND_INDX)->ToString(),
            "s2");
  // An age without sounds has an empty list, not a null one, and can be asked for its count.
  EXPECT_EQ(model->SoundsAnimationIds[0]->Count(), 0);
  // This row has a single key, so any value still standing from the first row would be noticed.
  model->SetData(Json(R"({"checkmark": "tick"})")->AsDic());
  EXPECT_EQ(model->CurrencyIcon128, "") << "a later row replaces every property";
  EXPECT_EQ(model->CheckmarkAsset, "tick");
  EXPECT_EQ(model->FoodContainersAsset->Count(), 0);
}

TEST(WrennaInstaller, OneInstanceBehindEachBaseTypeAndTheComponentsInTableOrder) {
  WrennaWorld world;
  auto& c = world.container;
  auto feature = c.Resolve<WrennaFeature>();
  EXPECT_EQ(c.Resolve<Feature<WrennaFeature>>().get(), feature.get());
  // The result of the cast back to the concrete type is compared, because an interface pointer
  // need not have the same address as the whole object.
  EXPECT_EQ(dynamic_cast<WrennaFeature*>(c.Resolve<IFeature>().get()), feature.get());
  EXPECT_EQ(c.Resolve<FeatureModel<WrennaFeature>>().get(), c.Resolve<WrennaFeatureModel>().get());
  EXPECT_EQ(c.Resolve<FeatureIconModel<WrennaFeature>>().get(), c.Resolve<WrennaFeatureIconModel>().get());
  EXPECT_EQ(c.Resolve<FeatureActiveEventModel<WrennaFeature>>().get(),
            c.Resolve<WrennaFeatureActiveEventModel>().get());
  EXPECT_EQ(c.Resolve<FeatureScheduleModel<WrennaFeature>>().get(),
            c.Resolve<WrennaFeatureScheduleModel>().get());
  EXPECT_EQ(c.Resolve<FeatureStorageManager<WrennaFeature>>().get(),
            c.Resolve<WrennaFeatureStorageManager>().get());
  EXPECT_EQ(dynamic_cast<WrennaFeatureStorageManager*>(c.Resolve<IPlayerSection>().get()),
            c.Resolve<WrennaFeatureStorageManager>().get());
  EXPECT_EQ(c.Resolve<IPlayerSection>()->Key(), "feed_wrenna");
  EXPECT_EQ(c.Resolve<FeatureTilesModifier<WrennaFeature>>().get(),
            c.Resolve<WrennaFeatureTilesModifier>().get());
  EXPECT_EQ(dynamic_cast<WrennaFeatureTilesModifier*>(c.Resolve<ITilesModifier>().get()),
            c.Resolve<WrennaFeatureTilesModifier>().get());
  // Whoever hands out points sees only this narrow interface, yet must reach the same manager that
  // holds the progress.
  EXPECT_EQ(dynamic_cast<WrennaMilestoneManager*>(c.Resolve<IWrennaMilestonePointRewarder>().get()),
            c.Resolve<WrennaMilestoneManager>().get());
  EXPECT_EQ(dynamic_cast<WrennaFeatureActiveEventComponent*>(c.Resolve<IFeatureActiveEventComponent>().get()),
            c.Resolve<WrennaFeatureActiveEventComponent>().get());

  std::vector<std::string> kinds;
  for (const auto& component : c.ResolveList<IFeatureComponent<WrennaFeature>>()) {
    const auto* object = dynamic_cast<const Engyn::Object*>(component.get());
    // Reads the name of the object's runtime type. A component that is not an engine object
    // becomes "?", which fails the comparison below with a readable list instead of a crash.
    kinds.push_back(object ? Engyn::TypeOf(typeid(*object)).Name() : "?");
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{
                       "WrennaFeatureScheduleComponent", "WrennaFeatureStorageComponent",
                       "WrennaFeatureBoardModifierComponent", "WrennaFeatureSagaMapIconComponent",
                       "WrennaFeatureEndLevelIconComponent", "WrennaFeaturePopupComponent",
                       "WrennaFeatureActiveEventComponent", "WrennaTrackingManager"}));
  EXPECT_EQ(feature->ComponentCount(), kinds.size());
  EXPECT_EQ(feature->ConfigTableName(), "wrenna_feature");
}

TEST(WrennaFood, HowManyItemsABoardGets) {
  struct Case {
    const char* share;
    int32_t minimum;
    int32_t all;
    // The share is taken of all tiles, while the free ones only cap the result: 0.1 of 40 gives 4,
    // but with 2 free tiles the board gets 2.
    int32_t free;
    int32_t amount;
  };
  // The amount is share times all, rounded, raised to the minimum and then cut to the free tiles.
  // Halves go to the even number: 0.125 of 28 is 3.5 and gives 4, while 0.125 of 20 is 2.5 and
  // gives 2. With a minimum of 3 that same 2.5 ends at 3, and with no free tile the minimum does
  // not help.
  const Case cases[] = {
      {"0.1", 3, 40, 40, 4},   {"0.1", 3, 20, 20, 3},   {"0.125", 3, 20, 20, 3},
      {"0.125", 3, 28, 28, 4}, {"0.1", 3, 40, 2, 2},    {"0", 2, 30, 30, 2},
      {"0.1", 3, 40, 0, 0},    {"0.125", 0, 20, 20, 2}, {"0.5", 0, 5, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.share) + " of " + std::to_string(c.all) + ", min " +
                 std::to_string(c.minimum) + ", free " + std::to_string(c.free));
    // Each case needs its own table, since the share and the minimum are globals. The chain is
    // empty because the amount does not depend on it.
    WrennaWorld world(TableText(std::string(R"("replay_max_amount": 0, "food_board_percentage": )") +
                                    c.share + R"(, "food_board_min_amount": )" + std::to_string(c.minimum),
                                ""));
    EXPECT_EQ(world.container.Resolve<WrennaFeatureTilesModifier>()->GetCollectibleAmount(c.all, c.free),
              c.amount);
  }
}

std::shared_ptr<LevelModel> LevelNumbered(int32_t level) {
  // The same small board for every number, so two levels differ only in their number. Eleven of
  // its sixteen cells carry a letter.
  return std::make_shared<LevelModel>(*Json(R"({"data": {"letters": ["a"], "board": [["c", "a", "t", "s"],
      ["a", "", "", "u"], ["r", "o", "p", "e"], ["", "", "", "s"]]}})")
                                           ->AsDic(),
                                      0, level, nullptr, std::nullopt);
}

TEST(WrennaFood, WhichBoardsGetFood) {
  struct Case {
    const char* name;
    BoardKind type;
    int32_t level;
    int32_t playerLevel;
    // Seconds from kNow: 1600 falls in the preview that opens at 1500, and 9000 lies past the
    // second occurrence's end at 5000.
    int64_t clockOffset;
    bool food;
  };
  // Only the plain campaign compares the level with the player's progress: 5 of 5 gets food, 4 of
  // 5 does not. Daily, duel and endless boards get it at a lower number too, provided the feature
  // is unlocked and an occurrence is running; a preview is not enough.
  const Case cases[] = {
      {"the campaign level in progress", BoardKind::SAGA_MAP, 5, 5, 0, true},
      {"a completed campaign level", BoardKind::SAGA_MAP, 4, 5, 0, false},
      {"a daily board", BoardKind::DAILY_PUZZLE, 1, 5, 0, true},
      {"a duel board", BoardKind::MULTIPLAYER, 4, 5, 0, true},
      {"an endless campaign level", BoardKind::SAGA_MAP_INFINITE, 2, 5, 0, true},
      {"below the feature's level", BoardKind::SAGA_MAP, 5, 2, 0, false},
      {"in the next occurrence's preview", BoardKind::SAGA_MAP, 5, 5, 1600, false},
      {"after the occurrences", BoardKind::DAILY_PUZZLE, 5, 5, 9000, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WrennaWorld world;
    // Lowers the level to 2, under the table's minimum of 3, in one case. It is set before Load so
    // that nothing has been decided at level 5.
    world.playerData->HighestLevel = c.playerLevel;
    // The clock is moved before Load, because the schedule's first tick picks the occurrence by
    // the time it finds.
    world.clock.Set(kNow + c.clockOffset);
    world.Load("{}");
    auto modifier = world.container.Resolve<WrennaFeatureTilesModifier>();
    EXPECT_EQ(modifier->CanModifyTiles({}, 0, c.type, *LevelNumbered(c.level)), c.food);
  }
}

// An item the board's spawner makes, keeping its model and its tile.
class SpawnedItem : public Engyn::Behaviour, public ICollectible {
  ENGYN_TYPE(SpawnedItem, (Engyn::Behaviour))
 public:
  // Reads through Model, so the spawner has to fill Model before anyone asks for the type.
  BaseCollectibleModel::CollectibleType Type() const override { return Model->Type; }
  void Disable() override {}
  Engyn::Ref<TileState> GetTile() const override { return Tile; }
  std::shared_ptr<BaseCollectibleModel> Model;
  Engyn::Ref<TileState> Tile;
};

// Builds a board for one level and lets the tiles modifier place food on it, the way a real board
// would. The spawner captures this, so the object must stay where it was built and not be copied
// or moved.
struct FoodBoard {
  BoardModel model;
  // Plain pointers to components living in the scene. The destructor uses them, so the scene must
  // still be there when the board goes.
  std::vector<SpawnedItem*> items;
  FoodBoard(WrennaWorld& world, int32_t level, BoardKind type) {
    auto levelModel = LevelNumbered(level);
    model.SetBoard(BoardModel::BuildPlainBoard(*levelModel), levelModel);
    // Has to be set before ModifyTiles, which creates each item through it.
    model.SetCollectibleSpawner([this](const std::shared_ptr<BaseCollectibleModel>& item,
                                       const Engyn::Ref<TileState>& tile) -> Engyn::Ref<ICollectible> {
      auto object = Engyn::Build("food").Add<SpawnedItem>().Spawn();
      SpawnedItem* spawned = object->GetComponent<SpawnedItem>().Get();
      // The model and the tile are handed over right after the spawn, before the item is returned
      // to the board.
      spawned->Model = item;
      spawned->Tile = tile;
      items.push_back(spawned);
      return Engyn::Ref<ICollectible>(spawned);
    });
    // Reaches the modifier through its interface and passes the board itself last, so items are
    // placed through the model and not straight onto the tiles.
    world.container.Resolve<ITilesModifier>()->ModifyTiles(
        model.TileList(), static_cast<int32_t>(model.TileList().size()), type, *levelModel, &model);
  }
  // An item and its tile hold each other: the board lets go of them first.
  ~FoodBoard() {
    for (SpawnedItem* item : items) item->Tile = {};
  }
  // Gathers the positions in a set, so two boards can be compared whatever the order of their
  // items. On the way it also checks that each food tile and its item point at each other.
  std::set<std::pair<int, int>> Cells() const {
    std::set<std::pair<int, int>> cells;
    for (const auto& tile : model.TileList())
      if (tile && tile->HasCollectible()) {
        EXPECT_EQ(tile->CollectibleType(), BaseCollectibleModel::CollectibleType::FEATURE_COLLECTIBLE);
        EXPECT_EQ(tile->Collectible()->GetTile(), tile);
        cells.insert({tile->BoardPosition().x, tile->BoardPosition().y});
      }
    return cells;
  }
};

TEST(WrennaFood, TheSameLevelGetsTheSameCellsThroughTheBoardsModel) {
  // Declared first and so destroyed last: the spawned items need the engine for as long as the
  // boards exist.
  Engyn::HeadlessHost host;
  // The minimum of 2 lies below the share's result, so the count of 3 comes from the percentage.
  WrennaWorld world(TableText(
      R"("replay_max_amount": 2, "food_board_percentage": 0.25, "food_board_min_amount": 2)", kChain));
  world.Load("{}");
  FoodBoard first(world, 5, BoardKind::SAGA_MAP);
  const auto cells = first.Cells();
  EXPECT_EQ(cells.size(), 3u) << "a quarter of 13 tiles";
  EXPECT_EQ(first.items.size(), 3u);
  // Counts only the filled entries, so empty places in the board's list do no harm.
  EXPECT_EQ(std::count_if(first.model.Collectibles().begin(), first.model.Collectibles().end(),
                          [](const auto& item) { return static_cast<bool>(item); }),
            3)
      << "the board's item list holds them";
  for (const auto& item : first.items) {
    const auto* food = dynamic_cast<const WrennaCollectibleModel*>(item->Model.get());
    ASSERT_TRUE(food);
    EXPECT_EQ(food->Tries, -1);
    EXPECT_EQ(cells.count({food->Position.x, food->Position.y}), 1u) << "at its tile's position";
  }
  // A second board, spawned from nothing, must choose the same cells. A player who leaves a level
  // and comes back finds the food where it was.
  EXPECT_EQ(FoodBoard(world, 5, BoardKind::SAGA_MAP).Cells(), cells);
  EXPECT_EQ(FoodBoard(world, 4, BoardKind::SAGA_MAP).Cells().size(), 0u) << "a replay gets none";
  // Level 4 is behind the player's 5, which rules out the campaign board above but not the daily
  // one.
  EXPECT_EQ(FoodBoard(world, 4, BoardKind::DAILY_PUZZLE).Cells().size(), 3u);
}

TEST(WrennaFood, TheFoodBehaviourShowsTheOccurrencesFishAndFeedsTheCatOnePoint) {
  Engyn::HeadlessHost host;
  static Engyn::TypeRegistry registry;
  // The static flag registers the types once per process, even if the test is repeated; the comma
  // expression merely gives the flag its value of true.
  static bool registered = (RegisterFeaturesUiTypes(registry), true);
  ASSERT_TRUE(registered);
  WrennaWorld world;
  world.Load("{}");
  auto object = Engyn::SceneObject::Create("food");
  WrennaCollectibleModel food({1, 2});
  // The model attaches its own behaviour to the object, so the caller needs only the general
  // interface and not the concrete class.
  Engyn::Ref<IFeatureCollectibleController> behaviour = food.AddFeatureBehavior(*object);
  ASSERT_TRUE(behaviour);
  EXPECT_TRUE(object->GetComponent<FeatureWrennaCollectible>());
  // Without a services root nothing is found: no picture, no point, no failure.
  EXPECT_EQ(behaviour->GetCollectibleVisualAssetId(), "");
  behaviour->OnCollectingImpl();
  EXPECT_EQ(world.Manager().MilestonePoints, 0);
}

TEST(WrennaProgress, TheSavedMomentsOfOneOccurrenceAndTheNext) {
  WrennaWorld world;
  // Without a Load the section is still complete, with each key present.
  EXPECT_EQ(world.Save(), R"({"last_saved_milestone_points":0,"last_claimed_milestone_goal":0,)"
                          R"("last_amount_of_resets":0,"last_schedule_id":0,"last_schedule_tutorial_id":0})")
      << "nothing parsed yet: the stored zeros";
  world.Load("{}");
  int updates = 0;
  auto counting =
      world.Manager().MilestonesPointsUpdate.Subscribe(Engyn::Action<>([&updates] { ++updates; }));
  world.Points(12);
  EXPECT_EQ(updates, 12);
  // The 12 points cover the goal of 10. Claiming does not spend them: the save still holds 12,
  // with 10 recorded as the last claimed goal.
  world.Manager().TryClaimNextMilestone();
  const std::string saved = world.Save();
  auto section = Json(saved)->AsDic();
  EXPECT_EQ(section->GetValue("last_saved_milestone_points")->ToInt(), 12);
  EXPECT_EQ(section->GetValue("last_claimed_milestone_goal")->ToInt(), 10);
  // This id is what a later load compares to decide whether the saved progress still belongs to
  // the running occurrence.
  EXPECT_NE(section->GetValue("last_schedule_id")->ToInt(), 0) << "the occurrence's id";

  // The same occurrence after a restart: kept.
  world.Restart();
  // A wrong value planted in the manager shows that the load really takes the points from the
  // save.
  world.Manager().MilestonePoints = 99;
  world.Load(R"({"feed_wrenna": )" + saved + "}");
  EXPECT_EQ(world.Manager().MilestonePoints, 12);
  EXPECT_EQ(world.Manager().LastClaimedMilestoneGoal, 10);

  // The next occurrence: zeroed, pending milestones too, without a points event.
  world.Restart();
  // 100 seconds into the second occurrence, so the id in the save no longer matches.
  world.clock.Set(kNow + 2100);
  updates = 0;
  // 30 points with 10 claimed leave the goal of 25 pending. That claim is lost with the rest when
  // the occurrence changes.
  world.Load(R"({"feed_wrenna": {"last_saved_milestone_points": 30, "last_claimed_milestone_goal": 10,
                 "last_amount_of_resets": 1, "last_schedule_id": )" +
             std::to_string(section->GetValue("last_schedule_id")->ToInt()) + "}}");
  EXPECT_EQ(world.Manager().MilestonePoints, 0);
  EXPECT_EQ(world.Manager().LastClaimedMilestoneGoal, 0);
  EXPECT_EQ(world.Manager().CurrentAmountOfResetsDone, 0);
  EXPECT_EQ(updates, 0);

  // After the occurrence's end a point still counts.
  world.clock.Set(kNow + 6000);
  world.Schedule().Update();
  world.Points(1);
  EXPECT_EQ(world.Manager().MilestonePoints, 1);
}

TEST(WrennaProgress, ASaveBeforeTheGameWasLoadedKeepsTheSavedValues) {
  WrennaWorld world;
  world.Load("{}");
  world.Points(3);
  // The real id of the running occurrence is reused below, so the progress counts as the same one
  // and is kept.
  const std::string id = std::to_string(world.Storage().LastScheduleHashId);
  world.Restart();
  // The parse of the restart's save, then a save before game-was-loaded.
  world.Storage().Read(*Json(R"({"feed_wrenna": {"last_saved_milestone_points": 40,
      "last_claimed_milestone_goal": 25, "last_amount_of_resets": 1, "last_schedule_id": )" +
                             id + "}}")
                            ->AsDic());
  const std::string kept = R"({"last_saved_milestone_points":40,"last_claimed_milestone_goal":25,)"
                           R"("last_amount_of_resets":1,"last_schedule_id":)" +
                           id + R"(,"last_schedule_tutorial_id":0})";
  // Between the parse and game-was-loaded the manager still holds the old 3 points, so the save
  // must come from the stored values or it would overwrite the 40.
  EXPECT_EQ(world.Save(), kept) << "not the last run's 3 points";
  world.events->TriggerGameWasLoaded();
  world.Schedule().Update();
  EXPECT_EQ(world.Manager().MilestonePoints, 40) << "the same occurrence";
  // One more point takes 40 to 41, and the save shows it: by now it is written from the manager.
  world.Points(1);
  EXPECT_NE(world.Save().find(R"("last_saved_milestone_points":41)"), std::string::npos)
      << "live from then on";
}

TEST(WrennaProgress, AnOldOrOddSectionReadsItsIntegersAndZeros) {
  struct Case {
    const char* section;
    int32_t points;
    int32_t goal;
    int32_t resets;
  };
  // Unknown keys such as "progress" are ignored. Text, fractions and lists are not converted, so
  // "7" and 2.5 both read as 0, and a section that is not a dictionary reads as all zeros.
  const Case cases[] = {
      {R"({"last_saved_milestone_points": 7, "last_claimed_milestone_goal": 45, "last_amount_of_resets": 2,
           "last_schedule_id": 3, "progress": {"a": 1}})",
       7, 45, 2},
      {R"({"last_saved_milestone_points": "7", "last_claimed_milestone_goal": 2.5, "last_amount_of_resets": [1]})",
       0, 0, 0},
      {R"([1, 2])", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    WrennaWorld world;
    // Only the parse is under test, so the stored values are read before any occurrence could
    // clear them.
    world.Storage().Read(*Json(std::string(R"({"feed_wrenna": )") + c.section + "}")->AsDic());
    EXPECT_EQ(world.Storage().LastSavedMilestonePoints, c.points);
    EXPECT_EQ(world.Storage().LastClaimedMilestoneGoal, c.goal);
    EXPECT_EQ(world.Storage().LastAmountOfResetsDone, c.resets);
  }
}

TEST(WrennaMilestones, ClaimsRestartsAndTheVisualStatesOfOneOccurrence) {
  WrennaWorld world;
  world.Load("{}");
  WrennaMilestoneManager& m = world.Manager();
  std::vector<int32_t> claimed;
  auto onClaim = m.MilestoneClaimed.Subscribe(Engyn::Action<const WrennaMilestone&>(
      [&claimed](const WrennaMilestone& x) { claimed.push_back(x.Goal()); }));
  std::vector<int32_t> resets;
  // Checks the points inside the handler, because a listener that redraws itself on this event
  // must already find the new values.
  auto onReset = m.MilestonesReset.Subscribe(Engyn::Action<int32_t>([&](int32_t n) {
    EXPECT_EQ(m.MilestonePoints, 0) << "raised after the values changed";
    resets.push_back(n);
  }));
  // A view of the model's chain, taken once; it holds as long as no new table is loaded in this
  // test.
  auto milestones = world.Model().Milestones();
  auto toClaim = [&] { return WrennaFeatureUIStateHelper::GetMilestoneToClaimNum(m, milestones); };

  EXPECT_EQ(world.Visual(), State::NOTHING_TO_COLLECT);
  // Shown amounts are relative to the last claimed goal: at the start the next one is 10 - 0 = 10.
  EXPECT_EQ(m.ActiveMilestoneGoalAmountForUI(), 10);
  // The number counts from 1. With nothing pending it is one more than the chain's length, so 4
  // for three milestones.
  EXPECT_EQ(toClaim(), 4);
  // 30 points reach the goals of 10 and 25 at once, leaving two claims pending.
  world.Points(30);
  EXPECT_EQ(world.Visual(), State::READY_TO_COLLECT);
  EXPECT_EQ(toClaim(), 1);
  m.TryClaimNextMilestone();
  // With 10 claimed, the step to 25 is 15 long and 30 - 10 = 20 of it is filled.
  EXPECT_EQ(m.ActiveMilestoneGoalAmountForUI(), 15);
  EXPECT_EQ(m.ActiveMilestoneCurrentAmountForUI(), 20) << "past the next goal: the widgets cap it";
  EXPECT_EQ(toClaim(), 2);
  m.TryClaimNextMilestone();
  EXPECT_EQ(world.Visual(), State::NOTHING_TO_COLLECT);
  // 30 points do not reach 45, so this press changes nothing and raises no event.
  m.TryClaimNextMilestone();
  EXPECT_EQ(claimed, (std::vector<int32_t>{10, 25})) << "nothing pending: no claim";
  // 30 + 20 = 50 points, enough for the last goal of 45.
  world.Points(20);
  m.TryClaimNextMilestone();
  EXPECT_EQ(claimed, (std::vector<int32_t>{10, 25, 45}));
  // 20 + 40 + 60: each claim pays straight into the player's resources.
  EXPECT_EQ(world.player->Resources().Get("gold"), 120);
  EXPECT_EQ(world.player->Resources().Get("hint_power_up"), 1);
  EXPECT_EQ(m.ActiveMilestoneGoalAmountForUI(), 0);
  // Once the last goal is claimed the amount is no longer relative: it is the full 50, not 50 -
  // 45.
  EXPECT_EQ(m.ActiveMilestoneCurrentAmountForUI(), 50);
  EXPECT_EQ(m.CalculateActiveMilestoneGoalForUI(), 0);

  // Two restarts, then the chain is done for the occurrence.
  for (int32_t round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(world.Visual(), State::ALL_MILESTONES_ACHIEVED_PLAY_AGAIN);
    m.TryResetMilestones();
    EXPECT_EQ(m.MilestonePoints, 0);
    EXPECT_EQ(m.LastClaimedMilestoneGoal, 0);
    EXPECT_EQ(world.Visual(), State::NOTHING_TO_COLLECT);
    // 45 points are exactly enough for the whole chain, and each of the three presses claims one
    // milestone, lowest first.
    world.Points(45);
    for (int press = 0; press < 3; ++press) m.TryClaimNextMilestone();
  }
  EXPECT_EQ(resets, (std::vector<int32_t>{1, 2}));
  // Same finished chain as before, but both restarts are used up, so playing again is no longer
  // offered.
  EXPECT_EQ(world.Visual(), State::ALL_MILESTONES_ACHIEVED);
  m.TryResetMilestones();
  EXPECT_EQ(resets.size(), 2u) << "no restart left";
  // A refused restart leaves the points as they are and does not raise the event.
  EXPECT_EQ(m.MilestonePoints, 45);
  // Three rounds of 120 gold: a restart makes every reward available again.
  EXPECT_EQ(world.player->Resources().Get("gold"), 360);
}

TEST(WrennaMilestones, EndedPreviewAndEmptyChains) {
  {
    WrennaWorld world;
    world.Load("{}");
    // 12 points leave exactly one claim pending, the goal of 10, before the clock moves on.
    world.Points(12);
    world.clock.Set(kNow + 1600);
    // The ended occurrence is let go, then the rows are looked at again.
    for (int tick = 0; tick <= FeatureScheduleTracker::kNoScheduleRetryTicks; ++tick)
      world.Schedule().Update();
    EXPECT_EQ(world.Visual(), State::PREVIEW) << "pending milestones of the last occurrence";
    // Between the first occurrence's end at +1000 and the second's preview at +1500, so neither is
    // on.
    world.clock.Set(kNow + 1200);
    world.Restart();
    // The section is taken after the restart and parsed back, so the old occurrence's points
    // survive although it is over.
    world.Load(R"({"feed_wrenna": )" + world.Save() + "}");
    EXPECT_EQ(world.Visual(), State::READY_TO_COLLECT_INACTIVE);
    world.Manager().TryClaimNextMilestone();
    // The goals of 25 and 45 were never reached, but without a running occurrence no more points
    // are to be earned, so the state is the finished one.
    EXPECT_EQ(world.Visual(), State::ALL_MILESTONES_ACHIEVED);
    EXPECT_EQ(world.Manager().LastClaimedMilestoneGoal, 10);
  }
  {
    WrennaWorld world(TableText(kGlobals, ""));
    world.Load("{}");
    // With no milestones the chain counts as finished from the start, and restarts are still on
    // offer.
    EXPECT_EQ(world.Visual(), State::ALL_MILESTONES_ACHIEVED_PLAY_AGAIN);
    world.Points(4);
    world.Manager().TryResetMilestones();
    EXPECT_EQ(world.Manager().CurrentAmountOfResetsDone, 1);
    // With nothing left to aim for, the method gives back the amount it was passed.
    EXPECT_EQ(world.Manager().MyCalculateActiveMilestoneGoalForUI(7, true), 7) << "no next milestone";
    // One more than a chain of length 0, the same rule that gave 4 above.
    EXPECT_EQ(WrennaFeatureUIStateHelper::GetMilestoneToClaimNum(world.Manager(), world.Model().Milestones()),
              1);
  }
}

TEST(WrennaTracking, TheThreeEventsInTheirWindow) {
  WrennaWorld world;
  // 5 points are too few for a claim, so the popup below is the call that would have been tracked.
  // The load then drops these points, which is why the totals later start from 31 and not 36.
  world.Points(5);
  world.Manager().TryClaimNextMilestone();
  world.popup->PopupOpen().Raise("map_icon");
  EXPECT_TRUE(world.tracker->Events.empty()) << "before the game was loaded";

  world.Load("{}");
  world.Points(31);
  // 31 points cover the goals of 10 and 25, giving events 0 and 1; the popup is event 2.
  for (int press = 0; press < 2; ++press) world.Manager().TryClaimNextMilestone();
  world.popup->PopupOpen().Raise("map_icon");
  world.Points(20);
  // At 51 points only the goal of 45 is left, so one of the three presses claims it as event 3 and
  // the others send nothing. The restart is event 4.
  for (int press = 0; press < 3; ++press) world.Manager().TryClaimNextMilestone();
  world.Manager().TryResetMilestones();
  world.Points(45);
  // Three more claims are events 5 to 7 and the second restart is event 8, which makes nine.
  for (int press = 0; press < 3; ++press) world.Manager().TryClaimNextMilestone();
  world.Manager().TryResetMilestones();

  std::vector<std::string> lines;
  for (const auto& e : world.tracker->Events) {
    EXPECT_FALSE(e.HasDelegate);
    lines.push_back(e.Name + " " + Text(e.Data));
  }
  // The part shared by the payloads checked below. The clock does not move, so time_left is 1000,
  // the distance to the first occurrence's end.
  const std::string common = R"(,"level":5,"total_points":)";
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[1], R"(wrenna.milestone_claimed {"wrenna":{"milestone_goal":25)" + common +
                          R"(31,"time_left":1000}})");
  EXPECT_EQ(lines[2],
            R"(wrenna.popup_open {"wrenna":{"source":"map_icon")" + common + R"(31,"time_left":1000}})");
  // A restart is tracked after the points were cleared, so its total is 0 and not the 51 reached
  // before it.
  EXPECT_EQ(lines[4],
            R"(wrenna.milestones_reset {"wrenna":{"reset_number":1)" + common + R"(0,"time_left":1000}})");
  EXPECT_EQ(lines[8],
            R"(wrenna.milestones_reset {"wrenna":{"reset_number":2)" + common + R"(0,"time_left":1000}})");

  world.Restart();
  // Ten points, a claim and an opened popup each went through the same calls as before, so only
  // the restart explains the silence.
  world.Points(10);
  world.Manager().TryClaimNextMilestone();
  world.popup->PopupOpen().Raise("map_icon");
  EXPECT_EQ(world.tracker->Events.size(), 9u) << "after game-will-restart";
}

}  // namespace
