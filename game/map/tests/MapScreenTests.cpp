// The map screen from the shipped template: the appear routine (blocker, centring, the popup
// queue in its order, the blocker's end a second after), back, a launch while blocked, and the
// small pieces beside it (the world's name label, the tutorial-gated object, the star switch).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/locale/Localization.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/StandardLevelProvider.hpp"
#include "game/map/StarStateController.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/tests/MapSceneSupport.hpp"
#include "game/map/tests/MapTestSupport.hpp"
#include "game/map/ui/MapNameController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {

using Lanternfold::GUIControl::UIStackController;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

struct MapScreen : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = CampaignTest::Player(3);
  std::shared_ptr<LevelManager> levels = CampaignTest::Levels(60);
  Engyn::Ref<MapViewController> map;

  MapScreen() {
    MapTest::RegisterTypesOnce();
    MapSceneTest::AddBundleInstallers(*this);
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<LevelManager>().ToInstance(levels);
      c.Bind<MapModel>().ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return MapSceneTest::ShippedMap(std::make_shared<StandardLevelProvider>());
      });
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
    host.Log().Clear();  // the test root's own start-up notes
    MapSceneTest::UseShippedBundles();
  }

  void Push() {
    Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
    ASSERT_TRUE(prefab);
    map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
        *stack, prefab, [](MapViewController& view) { view.SetupView(false, {}, false); });
    ASSERT_TRUE(map);
  }
  std::vector<int32_t> QueuedPriorities() {
    std::vector<int32_t> out;
    for (const auto& entry : map->PopupPool().Entries()) out.push_back(entry.first);
    return out;
  }
  // Frames until the routine has queued its popups (they are done at once and leave the next frame).
  std::vector<int32_t> WaitForQueue() {
    for (int i = 0; i < 200 && map->PopupPool().Entries().empty(); ++i) host.Step();
    return QueuedPriorities();
  }
};

TEST_F(MapScreen, TheAppearRoutineQueuesThePopupsByPriorityAndLiftsTheBlockerASecondLater) {
  Push();
  map->SetupEnableComingFromLevelChecks(2, true);
  int stabilized = 0;
  auto counted = map->OnMapStabilized.Subscribe([&stabilized] { ++stabilized; });
  host.Step();
  EXPECT_TRUE(map->Blocked()) << "the blocker is up while the map settles";
  const std::vector<int32_t> queued = WaitForQueue();
  EXPECT_EQ(queued, (std::vector<int32_t>{15, 10, 0, -1})) << "no rate popup outside a world unlock";
  const float queuedAt = Engyn::Time::time();
  EXPECT_TRUE(map->List()->IsDataLoaded);
  ASSERT_TRUE(host.StepUntil([&] { return !map->Blocked(); }, 200));
  EXPECT_TRUE(map->List()->HolderOfItem(map->List()->CellIndexFromLevel(3)))
      << "centred on the player's cell";
  EXPECT_NEAR(Engyn::Time::time() - queuedAt, 1.f, 0.05f);
  EXPECT_EQ(stabilized, 1);
  EXPECT_FALSE(map->ComingFromLevel()) << "the checks are cleared at the routine's end";
  // The next appearance queues no avatar reward.
  map->HideImmediate(false);
  map->Show();
  EXPECT_EQ(WaitForQueue(), (std::vector<int32_t>{15, 10, 0}));
}

TEST_F(MapScreen, BackIsIgnoredWhileBlockedThenHidesTheMapWithoutDestroyingIt) {
  Push();
  host.StepFrames(5);
  ASSERT_TRUE(map->Blocked());
  const int closes = Played("btn_close");
  map->Close();
  host.StepFrames(2);
  EXPECT_EQ(Played("btn_close"), closes);
  EXPECT_NE(map->State(), ViewState::Hidden);
  ASSERT_TRUE(host.StepUntil([&] { return !map->Blocked(); }, 300));
  map->Close();
  EXPECT_EQ(Played("btn_close"), closes + 1);
  ASSERT_TRUE(map) << "hidden at once, not destroyed by it (the stack lets it go after)";
  EXPECT_FALSE(map->GetSceneObject().ActiveSelf());
}

TEST_F(MapScreen, ALaunchWhileBlockedPushesNothing) {
  Push();
  host.StepFrames(5);
  const int before = stack->Count();
  map->LoadLevel(3);
  host.StepFrames(2);
  EXPECT_EQ(stack->Count(), before) << "the blocker is up";
}

TEST_F(MapScreen, TheWorldsNameFollowsItsLockAndTheLanguage) {
  auto label = Engyn::SceneObject::Create("Name")->AddComponent<Engyn::TextLabel>();
  auto names = label->GetSceneObject().AddComponent<MapNameController>();
  names->Init(label);
  auto withCountry =
      std::make_shared<MapCellData>(localization, "forest", "world_node_forest", "bg_forest", "", PathData(),
                                    20, "tid_place_forest_1", "tid_country_forest", 0);
  auto withoutCountry =
      std::make_shared<MapCellData>(localization, "forest", "world_node_forest", "bg_forest", "", PathData(),
                                    20, "tid_place_forest_1", "", 0);
  struct Case {
    std::shared_ptr<MapCellData> cell;
    bool unlocked;
    const char* text;
  } cases[] = {
      {withCountry, false, "Unknown land"},
      {withCountry, true, "Mossy Hollow (Greenwood Forest)"},
      {withoutCountry, true, "Mossy Hollow"},
  };
  for (const Case& c : cases) {
    names->SetWorldName(c.cell, c.unlocked);
    EXPECT_EQ(label->Text(), c.text);
  }
  localization->GetLocalization()->Set("tid_place_forest_1", "Hondonada");
  localization->Loaded().Raise();
  EXPECT_EQ(label->Text(), "Hondonada") << "written again after a language load";
}

TEST(StarState, FlipsAndReportsEachNewValue) {
  StarStateController stars;
  std::vector<bool> heard;
  auto listening = stars.OnStarVisualsUpdate().Subscribe([&heard](bool on) { heard.push_back(on); });
  EXPECT_FALSE(stars.StarVisualsOn());
  stars.SwitchStarVisuals();
  stars.SwitchStarVisuals();
  EXPECT_FALSE(stars.StarVisualsOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
