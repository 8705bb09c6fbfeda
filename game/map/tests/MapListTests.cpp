// The map list over the recycling adapter: which cells it shows and in which items, the point
// transforms, centring on a level or a world, the background of the location under the screen,
// and the centre button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/tests/MapTestSupport.hpp"
#include "game/map/ui/CenterButtonController.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/campaign/StandardContentHandler.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

using PointType = PathPointData::PointType;
using Lanternfold::AssetBundlesClient::AssetBundleManager;

// A row with this release time stays unreleased for as long as the clock the list reads is earlier
// than it, so its cell folds into the coming-soon item. The default of 0 in a row counts as
// released.
constexpr int64_t kFuture = 4102444800;  // 2100-01-01

// One map cell in short form. Rows are listed from the bottom of the map upwards, so level numbers
// run on from row to row: with ten levels each, the first holds 1 to 10 and the second 11 to 20.
struct Row {
  const char* location;
  const char* picture;
  int32_t levels;
  int64_t release = 0;
  const char* particles = "";
};

// Cells of `levels` level points each, one every 100 path units upwards from the bottom.
std::vector<std::shared_ptr<MapCellData>> Cells(const std::vector<Row>& rows) {
  std::vector<std::shared_ptr<MapCellData>> cells;
  for (const Row& row : rows) {
    std::vector<PathData::PointPtr> points;
    for (int32_t i = 0; i < row.levels; ++i) {
      auto p = std::make_shared<PathPointData>();
      // Ten levels give y from -450 to 450, evenly spread about 0. The fifth point, i = 4, lies at
      // -50, which the centring test uses.
      p->position = Engyn::Vector3(0.f, -450.f + 100.f * static_cast<float>(i), 0.f);
      points.push_back(p);
    }
    // The level count passed here is the same number that drove the loop, so each level of the
    // cell has exactly one point.
    cells.push_back(std::make_shared<MapCellData>(nullptr, row.location, "world", row.picture, row.particles,
                                                  PathData(std::move(points)), row.levels, "tid", "tid",
                                                  row.release));
  }
  // Runs once over the complete list, since the first level of a cell depends on the cells before
  // it. An unreleased cell still uses up its numbers: with b unreleased between a and c, level 25
  // belongs to c.
  MapModelLoader::UpdateMapCellExternalData(cells);
  return cells;
}

// GoogleTest builds a fresh fixture for each test. The constructor prepares the services and the
// game mode once, and Show then builds a screen, a model and a list, so a test may call it more
// than once against the same game mode.
struct MapListTest : ScreenTest::ScreenFixture {
  std::shared_ptr<LevelManager> levels = CampaignTest::Levels(100);
  std::shared_ptr<ModeFakes::FakeLevelProvider> next =
      std::make_shared<ModeFakes::FakeLevelProvider>(std::make_shared<std::vector<std::string>>());
  std::shared_ptr<GameModeScreen> bundle;
  // Borrowed, not owned: it points into the provider handed over with the parts, so a test can
  // change the next level after the game mode is built. Don't use it once the bundle is gone.
  ModeFakes::FakeLevelProvider* bundleNext = nullptr;
  std::shared_ptr<MapModel> model;
  Engyn::Ref<Engyn::SceneObject> screen;
  Engyn::Ref<MapScrollList> list;

  MapListTest() {
    MapTest::RegisterTypesOnce();
    // Both installers have to be queued before StartRoot, because the asset bundle manager is
    // resolved from the services straight after it.
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    StartRoot();
    Lanternfold::Dependency::Services::Resolve<AssetBundleManager>()->SetBundlesFolder(
        std::string(MG_TEST_DATA_DIR) + "/Bundles");
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
    ModeFakes::Parts parts;
    parts.content = std::make_unique<StandardContentHandler>();
    // Taken before Build, while the parts still hold the provider. The static cast relies on the
    // default provider of the parts being the fake one.
    bundleNext = static_cast<ModeFakes::FakeLevelProvider*>(parts.levelProvider.get());
    bundle = parts.Build();
  }

  // The list over these cells with the player's next level; its start runs with `start`.
  void Show(const std::vector<Row>& rows, int32_t nextLevel, bool start = true) {
    // The model and the game mode each have a provider of their own. Both get the same level here,
    // or the map and the centring would disagree about where the player is.
    next->next = nextLevel;
    bundleNext->next = nextLevel;
    model = std::make_shared<MapModel>(Cells(rows), next);
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/Resources/MapListTest.tpl.json";
    screen = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    list = screen->GetComponentInChildren<MapScrollList>(true);
    list->Initialize(model, bundle, levels);
    // Drops whatever was logged while the screen was built, so the error checks see only messages
    // from the list's start onwards.
    host.Log().Clear();
    // With `start` false no frame has run yet, which leaves a test room to change the prefab or to
    // call the list before its data is loaded.
    if (start) host.StepFrames(3);
  }

  std::vector<std::string> ItemLocations() const {
    std::vector<std::string> out;
    for (const auto& cell : list->Parameters().Data)
      out.push_back(cell->IsComingSoon() ? "soon" : cell->NameTid());
    return out;
  }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
  bool Logged(const std::string& text) {
    auto errors = Errors();
    return std::find(errors.begin(), errors.end(), text) != errors.end();
  }
  // Gives an empty name when there is no sprite or no texture, so a missing picture shows up as a
  // failed comparison and not as a null access.
  std::string TopPicture() const {
    const auto& sprite = list->Background()->GetSprite();
    return sprite && sprite->Texture() ? sprite->Texture()->Name() : "";
  }
  // The scroll position that centring should reach. The offset is a share of the viewport: 0.1
  // stops a tenth of a viewport before the item's start, -0.5 half a viewport past it. The clamp
  // matters for items near either end, where the list can't scroll that far.
  float Expected(int item, float offset) const {
    return std::clamp(list->ItemStart(item) - offset * list->ViewportSize(), 0.f, list->MaxScrollPosition());
  }
};

TEST_F(MapListTest, ReleasedCellsShowLastFirstAfterTheComingSoonItem) {
  Show({{"a", "bg_woods", 10}, {"b", "bg_woods", 10}, {"c", "bg_woods", 10}, {"d", "bg_woods", 10, kFuture}},
       1);
  ASSERT_TRUE(list->IsDataLoaded);
  ASSERT_EQ(list->ItemsCount(), 4);
  const auto& data = list->Parameters().Data;
  EXPECT_TRUE(data[0]->IsComingSoon());
  EXPECT_EQ(data[1], model->GetCellData(2));
  EXPECT_EQ(data[2], model->GetCellData(1));
  EXPECT_EQ(data[3], model->GetCellData(0));
  struct Case {
    int32_t level, item;
  };
  // The pairs 10 and 11, and 30 and 31, sit on both sides of a cell border. Level 31 belongs to
  // the unreleased d and 99 to no cell at all; both end on item 0, which is not a valid map level.
  for (const Case& c : {Case{1, 3}, Case{10, 3}, Case{11, 2}, Case{30, 1}, Case{31, 0}, Case{99, 0}}) {
    EXPECT_EQ(list->CellIndexFromLevel(c.level), c.item) << c.level;
    EXPECT_EQ(list->IsValidMapLevel(c.level), c.item != 0) << c.level;
  }
}

TEST_F(MapListTest, AReleasedCellAfterAnUnreleasedOneMapsByItsPlaceAmongTheShown) {
  Show({{"a", "bg_woods", 10}, {"b", "bg_woods", 10, kFuture}, {"c", "bg_woods", 10}}, 1);
  ASSERT_EQ(list->ItemsCount(), 3);  // coming soon, c, a
  EXPECT_EQ(list->Parameters().Data[1], model->GetCellData(2));
  EXPECT_EQ(list->ModelToScrollIndex(2), 1);
  // Subtracting the model index from the cell count would give 3 - 0 = 3 here, past the last item.
  // The index has to be counted among the released cells only, where a is the second from the top
  // after c.
  EXPECT_EQ(list->ModelToScrollIndex(0), 2);
  EXPECT_EQ(list->ModelToScrollIndex(1), 0) << "not shown";
  // An index outside the model falls back to the coming-soon item, just as an unreleased cell
  // does.
  EXPECT_EQ(list->ModelToScrollIndex(-1), 0);
  EXPECT_EQ(list->CellIndexFromLevel(25), 1);
}

TEST_F(MapListTest, PointsTurnIntoCellUnitsWithTheAxesCrossed) {
  Show({{"a", "bg_woods", 10}}, 1);
  ASSERT_EQ(list->CellSize(), Engyn::Vector2(1080.f, 2400.f));
  ASSERT_EQ(list->ReferenceResolution(), Engyn::Vector2(1080.f, 1920.f));
  const Engyn::Vector3 p(960.f, 540.f, 7.f);
  // The path's x is measured against the reference height and its y against the reference width:
  // 960 / 1920 × 1080 = 540 and 540 / 1080 × 2400 = 1200. The z passes through unchanged.
  EXPECT_EQ(list->TransformPointInCell(p), Engyn::Vector3(540.f, 1200.f, 7.f));
  // The neighbouring cells differ by one cell height: 1200 - 2400 = -1200 for the previous one and
  // 1200 + 2400 = 3600 for the next.
  EXPECT_EQ(list->TransformPointInPrevCell(p), Engyn::Vector3(540.f, -1200.f, 7.f));
  EXPECT_EQ(list->TransformPointInNextCell(p), Engyn::Vector3(540.f, 3600.f, 7.f));
  EXPECT_FLOAT_EQ(list->GetPointNormalizedHeightInCell(p), 0.5f);
}

TEST_F(MapListTest, AZeroSizedCellCountsAsOneWithOneError) {
  Show({{"a", "bg_woods", 10}}, 1, false);
  // Has to happen before the first frames, as the list takes its cell size from the prefab when it
  // starts.
  list->Parameters().itemPrefab->GetComponent<Engyn::RectTransform>()->SetSizeDelta({0.f, 0.f});
  host.StepFrames(3);
  ASSERT_EQ(list->CellSize(), Engyn::Vector2(0.f, 0.f));
  const Engyn::Vector3 p = list->TransformPointInCell({960.f, 540.f, 0.f});
  // CellSize still reports zero; only the calculation puts 1 in its place: 960 / 1920 × 1 and 540
  // / 1080 × 1 both give 0.5.
  EXPECT_EQ(p, Engyn::Vector3(0.5f, 0.5f, 0.f));
  EXPECT_TRUE(std::isfinite(list->GetPointNormalizedHeightInCell({0.f, 540.f, 0.f})));
  list->CenterOnCurrentLevel(false);
  EXPECT_TRUE(std::isfinite(list->ScrollPosition()));
  const auto errors = Errors();
  // Several calls above meet the zero side, yet the message may appear only once.
  EXPECT_EQ(std::count(errors.begin(), errors.end(),
                       "The map cell or its reference resolution has a zero side; it counts as 1"),
            1);
}

TEST_F(MapListTest, CentringOnALevelOrAWorldSmoothOrNot) {
  Show({{"a", "bg_woods", 10}, {"b", "bg_woods", 10}, {"c", "bg_woods", 10}}, 15);
  // Level 15 is the fifth point of b (item 2): y = -50 path units, -50 × 2400 / 1080 in the cell.
  const float levelHeight = -50.f / 1080.f;
  // Level centring adds 0.15 of a viewport to the level's height: -0.046 + 0.15 is about 0.104, so
  // the list stops that share of a viewport before the start of item 2.
  EXPECT_NEAR(list->ScrollPosition(), Expected(2, levelHeight + 0.15f), 0.01f)
      << "the start centres on the level";

  // Moves the list away first, so that the next check can't pass on the position left by the one
  // before.
  list->ScrollTo(0);
  list->CenterScrollViewOn(MapScrollList::CenterViewType::ON_WORLD);
  // Centring on the world ignores the level's height and the 0.15: it aims half a viewport past
  // the item's start.
  EXPECT_NEAR(list->ScrollPosition(), Expected(2, -0.5f), 0.01f);

  list->ScrollTo(0);
  list->CenterOnCurrentLevel(true);
  EXPECT_TRUE(list->IsSmoothScrolling());
  // A smooth scroll only begins in the call, so its end position can be checked only after enough
  // frames have run.
  host.StepFrames(90);
  EXPECT_FALSE(list->IsSmoothScrolling());
  EXPECT_NEAR(list->ScrollPosition(), Expected(2, levelHeight + 0.15f), 0.01f);

  // A level beyond the shown cells centres the coming-soon item on its middle.
  bundleNext->next = 80;
  // Only the game mode's provider was changed to 80, so this also shows that centring reads the
  // level from there at the time of the call.
  list->CenterOnCurrentLevel(false);
  EXPECT_NEAR(list->ScrollPosition(), Expected(0, -0.5f + 0.15f), 0.01f);
}

// In frames that bind nothing the next new cell is made ahead, hidden, its nodes cloned a few a
// frame; the first cell to enter takes it and clones none of its nodes.
TEST_F(MapListTest, TheNextNewCellIsMadeAheadWithItsNodes) {
  std::vector<Row> rows;
  for (const char* location : {"a", "b", "c", "d", "e", "f", "g", "h"})
    rows.push_back({location, "bg_woods", 10});
  Show(rows, 1);
  host.StepFrames(10);
  // Read before asking for the holder ahead, so the equal count below shows that asking creates
  // nothing.
  const int made = list->HoldersCreated();
  auto* ahead = static_cast<MapCellViewsHolder*>(list->HolderAhead());
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(list->HoldersCreated(), made) << "made in the frames at rest";
  EXPECT_FALSE(ahead->root->GetSceneObject().ActiveSelf());
  std::vector<Engyn::SceneObject*> nodes;
  for (const auto& node : ahead->Cell()->Pool(PointType::Level)) {
    EXPECT_FALSE(node->ActiveSelf());
    // The addresses are kept to prove identity later: equal lists after the scroll mean that no
    // node was cloned or swapped.
    nodes.push_back(node.Get());
  }
  ASSERT_EQ(nodes.size(), 10u);

  list->ScrollTo(3);
  host.Step();
  // Item 0 is the coming-soon item, so an index of at least 1 means that one of the eight rows
  // took the holder.
  ASSERT_GE(ahead->ItemIndex, 1) << "a cell of ten levels took it";
  EXPECT_EQ(list->HolderOfItem(ahead->ItemIndex), ahead);
  EXPECT_TRUE(ahead->root->GetSceneObject().ActiveInHierarchy());
  std::vector<Engyn::SceneObject*> shown;
  for (const auto& node : ahead->Cell()->Pool(PointType::Level)) {
    EXPECT_TRUE(node->ActiveSelf());
    shown.push_back(node.Get());
  }
  EXPECT_EQ(shown, nodes);
  // Any of the entering items may have taken the holder, so the level is looked up from its data.
  // Item 3, for example, shows row f, whose first level is 51.
  const int32_t first =
      list->Parameters().Data[static_cast<size_t>(ahead->ItemIndex)]->CellExternalData().StartingLevel();
  ASSERT_TRUE(ahead->GetLevelNode(first));
  EXPECT_EQ(ahead->GetLevelNode(first)->Label()->Text(), std::to_string(first));
}

TEST_F(MapListTest, NothingCentresLocksOrUnlocksBeforeTheDataIsLoaded) {
  Show({{"a", "bg_woods", 10}}, 1, false);
  EXPECT_FALSE(list->IsDataLoaded);
  list->CenterScrollViewOn(MapScrollList::CenterViewType::ON_LEVEL);
  list->ForceWorldLock();
  EXPECT_FALSE(list->TryAnimateWorldUnlock(nullptr));
  // Compares the whole error list: one message from each of the three calls and nothing else.
  EXPECT_EQ(Errors(), std::vector<std::string>(3, "Data not loaded"));
}

TEST_F(MapListTest, TheBackgroundShowsTheLocationUnderTheScreenGreyWhileLocked) {
  struct Case {
    const char* name;
    int32_t next;
    const char* picture;
    bool grey;
  };
  // Two cells of the woods, then the shore; the list starts on the next level's cell.
  const Case cases[] = {
      {"reached", 5, "bg_woods", false},
      {"shore reached", 25, "bg_shore", false},
      {"coming soon", 80, "bg_shore", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show({{"woods", "bg_woods", 10}, {"woods", "bg_woods", 10}, {"shore", "bg_shore", 10, 0, "fx_shore"}},
         c.next);
    host.StepFrames(5);
    EXPECT_FALSE(list->IsLoadingTexture());
    EXPECT_EQ(TopPicture(), c.picture);
    // The background carries a material only while it is grey; a reached location has none.
    EXPECT_EQ(list->Background()->GetMaterial() != nullptr, c.grey);
    // The coming-soon item takes over the shore's picture, but its particles must stay off while
    // it is locked.
    EXPECT_EQ(list->BackgroundFX()->ActiveSelf(), std::string(c.picture) == "bg_shore" && !c.grey);
    // The fixture outlives the loop, so the old screen is destroyed and a frame is run before the
    // next case builds its own.
    Engyn::Destroy(screen.Get());
    host.Step();
  }
}

TEST_F(MapListTest, LocationsCompareByTheirIds) {
  Show({{"woods", "bg_woods", 10}, {"woods", "bg_woods", 10}, {"shore", "bg_shore", 10}}, 1);
  // Items: 0 coming soon (a copy of the shore), 1 shore, 2 and 3 woods.
  EXPECT_TRUE(list->AreFromSameLocation(2, 3));
  EXPECT_TRUE(list->AreFromSameLocation(1, 1));
  EXPECT_FALSE(list->AreFromSameLocation(1, 2));
  // There are four items, so -1 and 4 lie just outside; such an index matches no location.
  EXPECT_FALSE(list->AreFromSameLocation(3, -1));
  EXPECT_FALSE(list->AreFromSameLocation(3, 4));
}

TEST_F(MapListTest, AFailedBackgroundEndsTheLoadingStateAndKeepsThePicture) {
  Show({{"woods", "bg_missing", 10}}, 1);
  host.StepFrames(5);
  EXPECT_FALSE(list->IsLoadingTexture()) << "a later world change can show";
  const auto errors = Errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "The map background \"bg_missing\" could not be loaded"),
            1)
      << "tried once for this world, not every frame";
  // The index settles on this world although its picture failed. Waiting for a successful load
  // instead would start a new attempt in each frame.
  EXPECT_EQ(list->CurrentWorldIndex(), 1);
}

// Stands in for the list, so a test can raise the visibility event by hand and read back, in
// order, the smooth flag of each centring request.
struct FakeScroll : IMapScrollController {
  Engyn::Event<bool>& OnLevelVisibilityUpdate() override { return visibility; }
  bool IsValidMapLevel(int32_t) override { return true; }
  void CenterOnCurrentLevel(bool smooth) override { centred.push_back(smooth); }
  void RetrieveDataAndCenterOnCurrentLevel() override {}
  const Liveness& Life() const override { return life; }
  Liveness life;
  Engyn::Event<bool> visibility;
  std::vector<bool> centred;
};

TEST_F(MapListTest, TheCentreButtonFadesWithTheLevelsVisibilityAndCentresAtOnce) {
  Show({{"woods", "bg_woods", 10}}, 1);
  auto button = screen->GetComponentInChildren<CenterButtonController>(true);
  auto group = button->GetSceneObject().GetComponent<Engyn::CanvasGroup>();
  FakeScroll scroll;
  button->Init(&scroll);
  // Starts the button hidden, in line with the visible level it assumes after Init, so the first
  // raise of true must change nothing.
  group->SetAlpha(0.f);
  scroll.visibility.Raise(true);
  host.StepFrames(40);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f) << "the level was taken as visible";
  scroll.visibility.Raise(false);
  host.StepFrames(40);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
  scroll.visibility.Raise(true);
  // Ten frames stop inside the fade and the thirty after them finish it, which tells a gradual
  // fade from a jump.
  host.StepFrames(10);
  EXPECT_GT(group->Alpha(), 0.f);
  EXPECT_LT(group->Alpha(), 1.f);
  host.StepFrames(30);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
  button->GetSceneObject().GetComponent<Engyn::Button>()->OnClick().Invoke();
  // The recorded false means that the click asks for centring without a smooth scroll.
  EXPECT_EQ(scroll.centred, std::vector<bool>{false});
  // A second Init replaces the click and the subscription.
  button->Init(&scroll);
  button->GetSceneObject().GetComponent<Engyn::Button>()->OnClick().Invoke();
  // One click adds one entry. Had the second Init added to the first, the click would record two
  // and the event would count two subscribers.
  EXPECT_EQ(scroll.centred, (std::vector<bool>{false, false}));
  EXPECT_EQ(scroll.visibility.Count(), 1u);
}

TEST_F(MapListTest, TheCentreButtonKeptPastItsListCentresNothing) {
  Show({{"woods", "bg_woods", 10}}, 1);
  auto button = screen->GetComponentInChildren<CenterButtonController>(true);
  auto scroll = std::make_unique<FakeScroll>();
  button->Init(scroll.get());
  // The controller was given a plain pointer and outlives its target from here on. The click and
  // the frames below must not reach through it; the test has no expectation of its own and passes
  // by running to its end.
  scroll.reset();
  button->GetSceneObject().GetComponent<Engyn::Button>()->OnClick().Invoke();
  host.StepFrames(2);
}

}  // namespace
