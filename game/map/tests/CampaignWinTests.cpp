// The first two shipped levels won on the campaign's board through the real campaign bundle: each
// win is recorded, tracked under "map" with the funnel and the new total, and opens the end popup.
#include <gtest/gtest.h>

#include <map>

#include "framework/io/FileUtils.hpp"
#include "game/board/tests/RevealFixtures.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"

namespace {

using namespace RevealFixtures;

// The campaign's board with its own level tracking (the test board's is silent).
class CampaignBoard : public Board {
 public:
  using Board::Board;
  // The qualified call goes straight to the controller's version, past the override in Board, so
  // the level's start really reaches the tracking handler.
  void TrackLevelStart() override { NormalBoardController::TrackLevelStart(); }
  void TrackLevelEnd(BoardResult result, ::QuitReason quitReason) override {
    NormalBoardController::TrackLevelEnd(result, quitReason);
  }
};

// The shipped game model, campaign levels and map for the bundle's handlers.
class ShippedContentInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(ShippedContentInstaller, (Lanternfold::Dependency::Installer))
 public:
  // These must be set before the root installs its bindings, because InstallBindings binds
  // whatever they hold at that moment.
  std::shared_ptr<GameModel> Game;
  std::shared_ptr<LevelManager> Levels;
  std::shared_ptr<MapModel> Map;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    c.Bind<GameModel>().ToInstance(Game);
    c.Bind<LevelManager>().ToInstance(Levels);
    c.Bind<MapModel>().ToInstance(Map);
  }
};

// Prepares a world with the shipped content and plays levels in it. The records in tracked pile up
// over the whole test, so the counts taken from them are running totals.
struct CampaignWin : RevealFixture {
  std::vector<LevelTrackData> tracked;

  void SetUp() override {
    const std::string resources = std::string(MG_SOURCE_DIR) + "/content/Resources";
    auto shipped = Engyn::ScriptableObject::Create<ShippedContentInstaller>();
    shipped->Game = std::make_shared<GameModel>();
    shipped->Game->Parse(Lanternfold::Attributes::JsonAttrParser()
                             .ParseString(Lanternfold::IO::FileUtils::ReadAllText(resources + "/game.json"))
                             ->AsDic()
                             ->Get("config"));
    shipped->Levels = std::make_shared<LevelManager>();
    shipped->Levels->HandleTab(
        LevelManager::LevelType::STANDARD,
        *LevelManager::TabContent(
            Lanternfold::Attributes::JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(
                LevelManager::GetBundleDataPath("en", "levels", true, resources)))));
    // The map is built from the configuration parsed above, so the game model has to be filled
    // first.
    shipped->Map =
        MapModelLoader::LoadMapData(shipped->Game->MapConfig(), std::make_shared<StandardLevelProvider>());
    // Added before SetUpWorld, so that the bundle made later can find the shipped model, levels
    // and map.
    extraInstallers.push_back(Engyn::Ref<Lanternfold::Dependency::Installer>(shipped));
    levels = shipped->Levels;
    SetUpWorld(1);
    player->SetCampaignLanguage("en");
    // Starting at level 1 makes the win of level 1, and then that of level 2, a first completion
    // that moves the player on.
    player->SetHighestLevelNotCompleted(1);
    tracking->Levels.SetSink([this](const LevelTrackData& d) { tracked.push_back(d); });
    bundle = std::make_shared<NoEventModeHandlers>(player, false);
    board = std::make_shared<CampaignBoard>(screen.Get());
    board->SetCoroutineRunner(runner);
  }

  // Plays the level to its end, every word traced.
  void Win(int32_t number) {
    // The same board plays both levels, so it is reset before the next level is put on it.
    board->Reset();
    board->Init(config, levels->Levels()->GetLevel(number, 0), *bundle);
    Seconds(2);
    for (const auto& word : board->Model().Level()->Words()) {
      Validate(word.Word);
      // Each word's reveal must finish before the next word is traced. A failed assertion here
      // leaves only Win, and the test goes on to its own checks.
      ASSERT_TRUE(SettleReveals());
    }
    Seconds(8);  // the victory sequence, then the end popup
  }
  // Counts the records with both this event and this level. Records of the total number of levels
  // are found under level 0.
  size_t Count(const std::string& event, int64_t level) const {
    size_t n = 0;
    for (const auto& d : tracked) n += d.Event == event && d.Level == level ? 1 : 0;
    return n;
  }

  std::shared_ptr<LevelManager> levels;
};

TEST_F(CampaignWin, EachWinIsRecordedTrackedOnceAndOpensTheEndPopup) {
  // No popup stack is set up, so a request to open the popup shows as this error.
  const std::string endPopupAsked = "EndLevelPopupHandler: no stack or template for the end-level popup";
  for (int32_t level : {1, 2}) {
    SCOPED_TRACE(level);
    Win(level);
    EXPECT_EQ(player->HighestLevelNotCompleted(), level + 1);
    EXPECT_EQ(Count("game.level_start", level), 1u);
    EXPECT_EQ(Count("game.level_end", level), 1u);
    // One funnel record for the start and one for the end.
    EXPECT_EQ(Count("funnel.level_event", level), 2u);
    // The records of earlier levels are still there, so one is expected after level 1 and two
    // after level 2. The popup requests below add up in the same way.
    EXPECT_EQ(Count("user.total_levels_completed", 0), 1u * static_cast<size_t>(level));
    size_t asked = 0;
    for (const auto& message : host.Log().Messages(Engyn::LogType::Error))
      asked += message.find(endPopupAsked) != std::string::npos ? 1 : 0;
    EXPECT_EQ(asked, static_cast<size_t>(level));
  }
  // Collects the totals in sending order, which shows that they rise from 1 to 2 and not just that
  // two were sent.
  std::vector<int32_t> totals;
  for (const auto& d : tracked) {
    if (d.Event == "user.total_levels_completed") totals.push_back(d.TotalLevels);
    if (d.Event == "game.level_start" || d.Event == "game.level_end") {
      EXPECT_EQ(d.LevelType, "map");
    }
    if (d.Event == "game.level_end") {
      EXPECT_EQ(d.Result, BoardResult::Success);
      EXPECT_TRUE(d.FirstTime);
    }
  }
  EXPECT_EQ(totals, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(player->HighestLevelNotCompleted(), 3);
}

}  // namespace
