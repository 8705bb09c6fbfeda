#pragma once
// The daily puzzle's board on the shipped tile template, for the tests of the board and of its
// butterfly: the shipped puzzle of the fake clock's day, the player's daily progress, a top bar with
// the butterfly bar, and a spawner (a test item of the butterfly's kind until a test sets others).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/map/LivesModel.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/daily/DailyLevelProvider.hpp"
#include "game/modes/daily/DailyPuzzleGameModeManager.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace DailyTest {

using namespace RevealFixtures;
using ResourceType = QPResourcesUtils::ResourceType;

// What the daily tracking was told.
struct DailyTracking : LevelTrackingHandler {
  DailyTracking() : LevelTrackingHandler("daily_puzzle", nullptr) {}
  void LevelStart(const BoardPlayRecord&, bool firstTime, bool hasStarted, const std::string& city,
                  int32_t level, int32_t variant, const std::string& day) override {
    Calls.push_back("LevelStart first=" + std::to_string(firstTime) +
                    " started=" + std::to_string(hasStarted) + " city='" + city +
                    "' level=" + std::to_string(level) + "/" + std::to_string(variant) + " day=" + day);
  }
  void LevelEnd(const BoardPlayRecord&, bool firstTime, const std::string&, int32_t, int32_t,
                int64_t levelPoints, int64_t totalPoints, BoardResult result, const std::string& day,
                QuitReason reason) override {
    Calls.push_back("LevelEnd first=" + std::to_string(firstTime) + " points=" + std::to_string(levelPoints) +
                    "/" + std::to_string(totalPoints) +
                    " result=" + std::to_string(static_cast<int>(result)) + " day=" + day +
                    " quit=" + std::to_string(static_cast<int>(reason)));
  }
  void WordFound(const BoardPlayRecord&, bool firstTime, const std::string&, int32_t level, int32_t,
                 const std::string& word, const std::string& day) override {
    Calls.push_back("WordFound " + word + " first=" + std::to_string(firstTime) +
                    " level=" + std::to_string(level) + " day=" + day);
  }
  std::vector<std::string> Calls;
};

// A daily board that runs its routines on the test's runner.
class TestDailyBoard : public DailyPuzzleBoardController {
 public:
  using DailyPuzzleBoardController::DailyPuzzleBoardController;
  void SetCoroutineRunner(const std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>& runner) {
    _services.Runner = runner;
    if (const auto& animations = BaseBoardAnimationManager()) animations->SetCoroutineRunner(runner);
    if (const auto& words = Reveal.WordValidationManager()) words->SetCoroutineRunner(runner);
  }
};

// The bar of the board screen, in little: the travel-point counter, the bonus-words button and
// the hidden butterfly bar with three marks.
constexpr const char* kTopBar = R"({"root": {
  "name": "TopBar",
  "components": [{"$type": "RectTransform"},
    {"$type": "TopBarView",
     "_resourceContainers": [{"Type": "CURRENT_LEVEL_TRAVEL_POINTS", "Container": "Travel"}],
     "ButterflyPointsContainer": "Butterfly", "BonusWordsButton": "Bonus"},
    {"$type": "TopBarController", "_topBarView": ""}],
  "children": [
    {"name": "Travel", "components": [{"$type": "RectTransform"}]},
    {"name": "Bonus", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "Button"}]},
    {"name": "Butterfly", "active": false, "components": [{"$type": "RectTransform", "sizeDelta": [400, 40]},
      {"$type": "ButterflyPointsContanier", "_fillBar": "Butterfly/Track", "_fillBarRectTransform": "Butterfly/Track",
       "_starSizeRectTransform": "Butterfly/Track/StarSize", "_fxContainer": "Butterfly/Track/Fx",
       "_starTemplate": "res:Shell/StarWidget", "_travelEffectTemplate": "res:Shell/ButterflyTravelFx"}],
     "children": [
      {"name": "Track", "components": [{"$type": "RectTransform", "sizeDelta": [320, 24]},
        {"$type": "Slider", "m_Interactable": false, "m_FillRect": "Butterfly/Track/Fill"}],
       "children": [
        {"name": "Fill", "components": [{"$type": "RectTransform", "anchorMax": [0, 1]}, {"$type": "Image"}]},
        {"name": "StarSize", "components": [{"$type": "RectTransform", "sizeDelta": [40, 40]}]},
        {"name": "Fx", "components": [{"$type": "RectTransform"}]}]}]}]}})";

// The shipped daily puzzles and thresholds, today's puzzle (2026-12-29, local time two hours east
// of UTC) on the daily board with the daily bundle's provider and the standard modes.
struct DailyFixture : RevealFixture {
  Lanternfold::Utils::ScopedLocalOffset zone{2 * 3600};
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>(
      Engyn::Clock::UnixEpochTicks +
      ((Lanternfold::Utils::DateTime(2026, 12, 29).Ticks() - Engyn::Clock::UnixEpochTicks) /
           Engyn::Clock::TicksPerSecond +
       10 * 3600LL) *
          Engyn::Clock::TicksPerSecond);
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<LevelManager> levels = std::make_shared<LevelManager>();
  std::shared_ptr<DailyPuzzleCollection> collection;
  std::shared_ptr<DailyPuzzleModel> puzzle;
  std::shared_ptr<PlayerDailyPuzzleModel> progress;
  Engyn::Ref<TopBarController> topBar;
  DailyTracking* tracking = nullptr;
  std::shared_ptr<TestDailyBoard> daily;

  void SetUp() override {
    const std::string resources = std::string(MG_SOURCE_DIR) + "/content/Resources";
    auto game = Lanternfold::Attributes::JsonAttrParser().ParseString(
        Lanternfold::IO::FileUtils::ReadAllText(resources + "/game.json"));
    collection = std::make_shared<DailyPuzzleCollection>(
        *game->AsDic()->Get("config")->AsDic()->Get("daily_puzzles_v2")->AsDic(), levels.get());
    // The day's puzzle as it shipped when these tests were written (GRIMED), kept here so that a
    // regenerated content leaves them alone.
    levels->HandleTab(LevelManager::LevelType::DAILY,
                      *LevelManager::TabContent(Lanternfold::Attributes::JsonAttrParser().ParseString(
                          Lanternfold::IO::FileUtils::ReadAllText(
                              std::string(MG_SOURCE_DIR) + "/game/board/tests/data/daily-2026-12-29.json"))));
    puzzle = collection->GetPuzzleForDay(Lanternfold::Utils::DateTime(2026, 12, 29));
    ASSERT_TRUE(puzzle);
    SetUpWorld();
    MakePlayer();
    Engyn::Ref<Engyn::SceneObject> bar = Engyn::Instantiate(
        Engyn::DataFiles::ReadTemplate(kTopBar, "TopBar.tpl.json"), &canvas->GetTransform());
    topBar = bar->GetComponent<TopBarController>();
    config->TopBarController = topBar;
    // The butterfly: a test item of its kind.
    auto spawner = Engyn::Build("Spawner")
                       .Add<Engyn::RectTransform>()
                       .Add<CollectibleSpawner>()
                       .Spawn(&canvas->GetTransform())
                       ->GetComponent<CollectibleSpawner>();
    spawner->SetCollectibleTemplates(
        {Engyn::Build("Butterfly")
             .Add<Engyn::RectTransform>()
             .Add<Item>([](Item& item) { item.KindValue = static_cast<int32_t>(Kind::BUTTERFLY); })
             .Template()});
    config->CollectibleSpawner = spawner;
  }

  // The player with the daily progress (its saved puzzle and records as given).
  void MakePlayer(std::shared_ptr<SavedDailyPuzzleModel> saved = nullptr,
                  PlayerDailyPuzzleModel::FinishedMap records = {}) {
    progress = std::make_shared<PlayerDailyPuzzleModel>(
        *Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(), std::move(saved),
        std::move(records), collection);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}});
    data.LivesModel = std::make_shared<LivesModel>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
    data.PlayerDailyPuzzleModel = progress;
    player->Init(std::move(data));
  }

  // The bundle around the provider given (the day's daily provider without one).
  std::shared_ptr<GameModeScreen> Bundle(std::unique_ptr<LevelProvider> provider = nullptr) {
    ModeFakes::Parts parts;
    parts.levelProvider = provider ? std::move(provider) : std::make_unique<DailyLevelProvider>(puzzle);
    parts.gameModeFactory = std::make_unique<StandardGameModeFactory>();
    auto handler = std::make_unique<DailyTracking>();
    tracking = handler.get();
    parts.tracking = std::move(handler);
    calls = parts.calls;
    return parts.Build();
  }

  // The daily board started on today's puzzle (the random draw seeded).
  void StartDaily(int32_t seed = 5) {
    bundle = Bundle();
    daily = std::make_shared<TestDailyBoard>(puzzle, nullptr, screen.Get());
    daily->SetCoroutineRunner(runner);
    Lanternfold::Utils::RandomUtils::InitState(seed);
    daily->Init(config, nullptr, *bundle);
  }
  Tile& At(int32_t row, int32_t column) {
    return *daily->Tiles.TileView(
        daily->Model().Board()[static_cast<size_t>(row)][static_cast<size_t>(column)]);
  }
  std::vector<Tile*> Butterflies() {
    std::vector<Tile*> out;
    for (const auto& cell : daily->Model().TileList())
      if (cell && cell->CollectibleType() == Kind::BUTTERFLY) out.push_back(daily->Tiles.TileView(cell));
    return out;
  }
  std::vector<Engyn::Ref<TileState>> WordTiles(const WordData& word) const {
    return daily->Model().GetWordTiles(word);
  }
  int64_t Owned(ResourceType type) const { return player->Resources().Get(type); }
  // The board closed and its tiles gone, before the next one.
  void EndDaily() {
    daily->Close();
    daily->Reset();
  }
};

}  // namespace DailyTest
