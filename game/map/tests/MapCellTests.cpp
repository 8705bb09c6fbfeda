// A map cell built from its cell's path: which nodes it places and how they look for the player's
// next level, how its pools are reused, and how its line meets the lines of its neighbours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/map/IMapCellPointTransformer.hpp"
#include "game/map/IMapLevelLoader.hpp"
#include "game/map/InfiniteContentModelCollection.hpp"
#include "game/map/MapCellLayout.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/tests/MapTestSupport.hpp"
#include "game/map/ui/ComingSoonNodeController.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeInfiniteContent.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/map/ui/NodePressController.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/map/ui/NodeWorld.hpp"
#include "game/map/ui/PathCreator.hpp"
#include "game/model/IInfiniteLevelOrder.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

using PointType = PathPointData::PointType;
using namespace CampaignTest;

// Uses the real layout, so expected positions match those of the map. A neighbour's point is
// converted as if it lay in this cell and then shifted by one cell height, down for the previous
// cell and up for the next.
struct CellTransformer : IMapCellPointTransformer {
  Engyn::Vector3 TransformPointInCell(const Engyn::Vector3& p) const override {
    return MapCellLayout::TransformPointInCell(p);
  }
  Engyn::Vector3 TransformPointInPrevCell(const Engyn::Vector3& p) const override {
    Engyn::Vector3 t = TransformPointInCell(p);
    t.y -= MapCellLayout::kCellHeight;
    return t;
  }
  Engyn::Vector3 TransformPointInNextCell(const Engyn::Vector3& p) const override {
    Engyn::Vector3 t = TransformPointInCell(p);
    t.y += MapCellLayout::kCellHeight;
    return t;
  }
};

// Records the requested levels in order and loads nothing, so a test can see both which level a
// click asked for and how often.
struct FakeLoader : IMapLevelLoader {
  void LoadLevel(int32_t level) override { loaded.push_back(level); }
  const Liveness& Life() const override { return life; }
  std::vector<int32_t> loaded;
  Liveness life;
};

// A path of the given point types, the i-th point at (10 i, 100 i) in path units.
PathData Path(const std::vector<PointType>& types) {
  std::vector<PathData::PointPtr> points;
  for (size_t i = 0; i < types.size(); ++i) {
    auto p = std::make_shared<PathPointData>();
    p->type = types[i];
    p->position = Engyn::Vector3(10.f * static_cast<float>(i), 100.f * static_cast<float>(i), 0.f);
    points.push_back(p);
  }
  return PathData(std::move(points));
}

std::vector<PointType> LevelPoints(int count) {
  return std::vector<PointType>(static_cast<size_t>(count), PointType::Level);
}

// The number of levels is passed in and not counted from the points. The following cell starts
// after that number, so a cell given 40 makes the next one start at 41; a number that disagrees
// with the points would shift the cells above it.
std::shared_ptr<MapCellData> Cell(const std::vector<PointType>& types, int32_t totalLevels) {
  return std::make_shared<MapCellData>(nullptr, "forest", "world_node_forest", "bg_forest", "", Path(types),
                                       totalLevels, "tid_place", "tid_country", 0);
}

// Holds one cell made from a template, which each test fills through Bind or SetData and then
// inspects. The services, the fakes and the loader are members because the cell's nodes go on
// using them after the bind, for instance when a button is clicked.
class MapCellTest : public ModelTest::RootFixture {
 protected:
  void SetUp() override { Make("MapCellTest"); }

  // The types are registered and the root started before the template is instantiated, since its
  // components are created by type and may ask for services. The name is a parameter so that a
  // derived fixture can run the same setup on another template.
  void Make(const std::string& templateName) {
    MapTest::RegisterTypesOnce();
    InstallRoot([this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<InfiniteContentManager>().ToInstance(infinite);
      c.Bind<IInfiniteLevelOrder>().ToInstance(infinite);
    });
    StartRoot();
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
    audio = Engyn::SceneObject::Create("Audio")->AddComponent<Engyn::AudioManager>();
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    // Exactly the sounds that the tests count through Played.
    for (const char* name : {"ui_node_down", "ui_node_up", "sfx_region_unlocked"})
      library->sounds.push_back({name, {}, "sfx", false});
    audio->SetLibrary(library);
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/Resources/" + templateName + ".tpl.json";
    root = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    cell = root->GetComponent<MapCell>();
    ModeFakes::Parts parts;
    // Borrowed pointers, taken before Build turns the parts into the bundle. The casts are not
    // checked at run time, so they depend on Parts creating these very fake types by default.
    provider = static_cast<ModeFakes::FakeLevelProvider*>(parts.levelProvider.get());
    endPopup = static_cast<ModeFakes::FakeEndLevelPopupHandler*>(parts.endLevelPopup.get());
    bundle = parts.Build();
  }

  // Links the cells as the loader does (the first starts at `firstLevel`) and binds `bound`.
  void Bind(const std::vector<std::shared_ptr<MapCellData>>& cells, size_t bound, int32_t next,
            int32_t firstLevel = 1) {
    // Numbers the cells from 1 and links them to their neighbours. It starts afresh on each call,
    // so the shift below does not add up when the same cell is bound again.
    MapModelLoader::UpdateMapCellExternalData(cells);
    // Moves the whole numbering: with a first level of 396, a start of 1 becomes 396 and a start
    // of 6 becomes 401.
    for (const auto& c : cells)
      c->CellExternalData().SetStartingLevel(c->CellExternalData().StartingLevel() + firstLevel - 1);
    // Comes before SetData, which gives the nodes their states from this value; changing it later
    // would not update a bound cell until the next bind.
    provider->next = next;
    cell->SetData(cells[bound], bundle, &loader, transformer, nullptr, levels->Levels().get());
  }

  // Reads the state from what is visible, not from a stored value, so a wrong visual fails the
  // test. Blocked is looked at first and wins over playing; a node showing neither counts as
  // completed, as does one that has no such visuals.
  NodeState StateOf(const Engyn::Ref<Engyn::SceneObject>& node) const {
    auto state = node->GetComponent<NodeStateController>();
    const bool playing = state->PlayingVisuals() && state->PlayingVisuals()->ActiveSelf();
    const bool blocked = state->BlockedVisuals() && state->BlockedVisuals()->ActiveSelf();
    if (blocked) return NodeState::Blocked;
    return playing ? NodeState::Playing : NodeState::Completed;
  }

  // Counts over the backend's whole record of calls, which may already hold some, so the tests
  // compare the count before and after an action.
  int Played(const std::string& sound) const {
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play" && call.clip == sound) ++n;
    return n;
  }

  // Looks at the pooled nodes' own active flags. The pool also keeps hidden nodes from earlier
  // binds, so its size alone does not tell how many are shown.
  int ActiveCount(PointType type) const {
    int n = 0;
    for (const auto& node : cell->Pool(type))
      if (node->ActiveSelf()) ++n;
    return n;
  }

  // The player is declared before the infinite content manager, whose initializer takes it. Both
  // exist before SetUp, which binds them as services.
  std::shared_ptr<PlayerModel> player = Player(1);
  // Infinite content only in English.
  std::shared_ptr<InfiniteContentManager> infinite = std::make_shared<InfiniteContentManager>(
      std::make_shared<InfiniteContentModelCollection>(*Json(
          R"({"infinite_content":{"infinite_content":[{"language":"en","min_level":1,"max_level":9}]}})")),
      nullptr, player, 3);
  // The collection ends at level 400, which the test of missing levels relies on.
  std::shared_ptr<LevelManager> levels = CampaignTest::Levels(400);
  Engyn::Ref<Engyn::AudioManager> audio;
  Engyn::Ref<Engyn::SceneObject> root;
  Engyn::Ref<MapCell> cell;
  std::shared_ptr<GameModeScreen> bundle;
  ModeFakes::FakeLevelProvider* provider = nullptr;
  ModeFakes::FakeEndLevelPopupHandler* endPopup = nullptr;
  CellTransformer transformer;
  FakeLoader loader;
};

TEST(MapCellStates, LevelAndWorldStatesFollowTheNextLevel) {
  EXPECT_EQ(MapCell::GetLevelNodeState(41, 41), NodeState::Playing);
  EXPECT_EQ(MapCell::GetLevelNodeState(40, 41), NodeState::Completed);
  EXPECT_EQ(MapCell::GetLevelNodeState(42, 41), NodeState::Blocked);
  // A world starting at 41 with 20 levels covers 41 to 60. It is blocked below 41, playing through
  // 60 and completed from 41 + 20 = 61.
  EXPECT_EQ(MapCell::GetWorldNodeState(41, 20, 40), NodeState::Blocked);
  EXPECT_EQ(MapCell::GetWorldNodeState(41, 20, 41), NodeState::Playing);
  EXPECT_EQ(MapCell::GetWorldNodeState(41, 20, 60), NodeState::Playing);
  EXPECT_EQ(MapCell::GetWorldNodeState(41, 20, 61), NodeState::Completed);
}

TEST_F(MapCellTest, ACellAt41PlacesItsNodesForTheNextLevel) {
  struct Case {
    int32_t next;
    NodeState world, l41, l42, l43;
  };
  // With 42 next, the world is being played while its levels show all three states. At 44 the
  // player has gone past the cell's last level, 43, and at 30 has not reached its first, so every
  // node agrees.
  const Case cases[] = {
      {42, NodeState::Playing, NodeState::Completed, NodeState::Playing, NodeState::Blocked},
      {44, NodeState::Completed, NodeState::Completed, NodeState::Completed, NodeState::Completed},
      {30, NodeState::Blocked, NodeState::Blocked, NodeState::Blocked, NodeState::Blocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    // The cells before and after start at 1 and 44: the middle one holds 41 to 43.
    auto before = Cell(LevelPoints(40), 40);
    // The control point sits between two levels to show that it shapes the line without taking a
    // number: the levels after it are still 42 and 43.
    auto middle =
        Cell({PointType::World, PointType::Level, PointType::Control, PointType::Level, PointType::Level}, 3);
    auto after = Cell(LevelPoints(2), 2);
    Bind({before, middle, after}, 1, c.next);
    ASSERT_EQ(middle->CellExternalData().StartingLevel(), 41);

    EXPECT_EQ(cell->UsedCount(PointType::Level), 3);
    EXPECT_EQ(cell->UsedCount(PointType::World), 1);
    ASSERT_TRUE(cell->WorldNode());
    EXPECT_EQ(StateOf(cell->WorldNode()), c.world);
    const NodeState expected[] = {c.l41, c.l42, c.l43};
    for (int32_t level = 41; level <= 43; ++level) {
      Engyn::Ref<NodeLevel> node = cell->GetLevelNode(level);
      ASSERT_TRUE(node) << level;
      EXPECT_EQ(StateOf(Engyn::Ref<Engyn::SceneObject>(&node->GetSceneObject())), expected[level - 41])
          << level;
      EXPECT_EQ(node->Label()->Text(), std::to_string(level));
      EXPECT_EQ(node->NodeButton()->Interactable(), expected[level - 41] != NodeState::Blocked);
    }
    // 44 is the first level of the cell above, so this cell must not answer for it.
    EXPECT_FALSE(cell->GetLevelNode(44));
    // Every path point (the control point too) and the two connection points.
    EXPECT_EQ(cell->Path()->Spline()->Points().size(), 5u + 2u);
  }
}

TEST_F(MapCellTest, AWorldAfterTheCellsFirstLevelsIsBlockedBelowTheCounter) {
  auto first = Cell(LevelPoints(40), 40);
  // The two levels before the world point take 41 and 42, so the counter stands at 43 when the
  // world is reached. Its state is measured from there and not from the cell's first level.
  auto cell41 = Cell({PointType::Level, PointType::Level, PointType::World, PointType::Level}, 3);
  Bind({first, cell41}, 1, 41);
  EXPECT_EQ(StateOf(cell->WorldNode()), NodeState::Blocked) << "41 is below the counter 43";
  Bind({first, cell41}, 1, 43);
  EXPECT_EQ(StateOf(cell->WorldNode()), NodeState::Playing);
}

TEST_F(MapCellTest, RebindingReusesThePoolsAndHidesWhatIsNotNeeded) {
  auto twenty = Cell(LevelPoints(20), 20);
  Bind({twenty}, 0, 5);
  ASSERT_EQ(cell->Pool(PointType::Level).size(), 20u);
  // Plain addresses are enough, because the pool keeps its nodes alive; they are compared for
  // identity after the smaller bind.
  std::vector<Engyn::SceneObject*> firstBuild;
  for (const auto& node : cell->Pool(PointType::Level)) firstBuild.push_back(node.Get());

  auto twelve = Cell(LevelPoints(12), 12);
  Bind({twelve}, 0, 5);
  EXPECT_EQ(cell->Pool(PointType::Level).size(), 20u) << "pools only grow";
  EXPECT_EQ(ActiveCount(PointType::Level), 12);
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(cell->Pool(PointType::Level)[i].Get(), firstBuild[i]) << i;
  // The node that showed level 13 still sits hidden in the pool, but a lookup must not return it
  // with its old number.
  EXPECT_FALSE(cell->GetLevelNode(13)) << "the last build's levels only";
  // One point per level and no connection points, since a cell bound alone has no neighbours.
  EXPECT_EQ(cell->Path()->Spline()->Points().size(), 12u);

  Bind({twenty}, 0, 5);
  EXPECT_EQ(ActiveCount(PointType::Level), 20);
}

// Nodes cloned ahead stay hidden until a bind shows them; the bind uses those very nodes (it
// clones none) and places and sets them as it would fresh ones.
TEST_F(MapCellTest, NodesPreparedAheadAreHiddenUntilTheBindUsesThem) {
  auto worldCell =
      Cell({PointType::World, PointType::Level, PointType::Control, PointType::Level, PointType::Level}, 3);
  // Counts in the order levels, worlds, coming-soon nodes. The control point needs no node and is
  // left out.
  const MapCell::NodeCounts counts = MapCell::NodesOf(*worldCell);
  EXPECT_EQ(counts, (MapCell::NodeCounts{3, 1, 0}));
  // Four nodes are needed. The first call stops at its budget of 2, the second makes the remaining
  // 2 although it may make 5, and the third finds nothing to do. The return value is the number of
  // nodes made, so a caller can spread the cloning over several calls.
  EXPECT_EQ(cell->PrepareNodes(counts, 2), 2) << "the budget";
  EXPECT_EQ(cell->PrepareNodes(counts, 5), 2) << "the rest";
  EXPECT_EQ(cell->PrepareNodes(counts, 5), 0) << "the pools are full";
  EXPECT_EQ(ActiveCount(PointType::Level), 0);
  EXPECT_EQ(ActiveCount(PointType::World), 0);
  std::vector<Engyn::SceneObject*> prepared;
  // Gathered type by type in the same order as after the bind, so comparing the two lists checks
  // every node's identity and place at once.
  for (PointType type : {PointType::Level, PointType::World})
    for (const auto& node : cell->Pool(type)) prepared.push_back(node.Get());

  Bind({worldCell}, 0, 2);
  std::vector<Engyn::SceneObject*> used;
  for (PointType type : {PointType::Level, PointType::World})
    for (const auto& node : cell->Pool(type)) used.push_back(node.Get());
  EXPECT_EQ(used, prepared) << "no node cloned by the bind";
  EXPECT_EQ(ActiveCount(PointType::Level), 3);
  EXPECT_EQ(ActiveCount(PointType::World), 1);
  // The next level is 2, so level 1 is completed, 2 is playing and 3 is blocked.
  const NodeState expected[] = {NodeState::Completed, NodeState::Playing, NodeState::Blocked};
  const size_t pointOf[] = {1, 3, 4};  // the path's points of levels 1 to 3
  for (int32_t level = 1; level <= 3; ++level) {
    Engyn::Ref<NodeLevel> node = cell->GetLevelNode(level);
    ASSERT_TRUE(node) << level;
    EXPECT_EQ(node->Label()->Text(), std::to_string(level));
    EXPECT_EQ(StateOf(Engyn::Ref<Engyn::SceneObject>(&node->GetSceneObject())), expected[level - 1]) << level;
    // The expected place comes from the path point and not from the node's index, since the world
    // and control points lie between the levels.
    const Engyn::Vector3 at =
        transformer.TransformPointInCell(worldCell->PathData().PointsList()[pointOf[level - 1]]->position);
    EXPECT_EQ(node->GetTransform().LocalPosition(), at) << level;
  }
  EXPECT_EQ(StateOf(cell->WorldNode()), NodeState::Playing);
}

TEST_F(MapCellTest, ConnectionPointsMeetHalfWayAndOnlyTowardNeighbours) {
  auto a = Cell(LevelPoints(3), 3);
  auto b = Cell(LevelPoints(3), 3);
  auto c = Cell(LevelPoints(3), 3);
  const auto cells = std::vector{a, b, c};
  // Links the three cells once; the loop then binds each of them directly, so the numbering and
  // the neighbours stay the same for all cases.
  MapModelLoader::UpdateMapCellExternalData(cells);
  provider->next = 1;
  struct Case {
    size_t bound;
    bool prev, next;
  };
  // The lowest cell gets 3 + 1 points, the middle one 3 + 2 and the highest 3 + 1, because a
  // connection is added only on a side that has a neighbour.
  for (const Case& k : {Case{0, false, true}, Case{1, true, true}, Case{2, true, false}}) {
    SCOPED_TRACE(k.bound);
    cell->SetData(cells[k.bound], bundle, &loader, transformer, nullptr, levels->Levels().get());
    const auto& points = cell->Path()->Spline()->Points();
    ASSERT_EQ(points.size(), 3u + (k.prev ? 1u : 0u) + (k.next ? 1u : 0u));
    // Points at (10 i, 100 i) path units: the first at (0, 0), the last at (20, 200).
    const Engyn::Vector3 last = transformer.TransformPointInCell({20.f, 200.f, 0.f});
    if (k.prev) {
      // Half-way to the last point of the cell below.
      const Engyn::Vector3 below = transformer.TransformPointInPrevCell({20.f, 200.f, 0.f});
      // The cell's own first point is at the origin, so the middle between it and the point below
      // is simply half of the latter. The upper connection needs both ends in its sum, because the
      // last point is not at the origin.
      EXPECT_FLOAT_EQ(points.front().position.x, below.x / 2.f);
      EXPECT_FLOAT_EQ(points.front().position.y, below.y / 2.f);
      // Both halves of the connection are straight, so two cells that each draw their own half
      // meet without a bend from a curve handle.
      EXPECT_FALSE(points.front().hasPrevCurve || points.front().hasNextCurve);
      EXPECT_FLOAT_EQ(points.front().width, PathCreator::kLineWidth);
    } else {
      EXPECT_FLOAT_EQ(points.front().position.y, 0.f);
    }
    if (k.next) {
      const Engyn::Vector3 above = transformer.TransformPointInNextCell({0.f, 0.f, 0.f});
      EXPECT_FLOAT_EQ(points.back().position.x, (last.x + above.x) / 2.f);
      EXPECT_FLOAT_EQ(points.back().position.y, (last.y + above.y) / 2.f);
    } else {
      EXPECT_FLOAT_EQ(points.back().position.y, last.y);
    }
  }
}

TEST_F(MapCellTest, TheComingSoonCellHasNoConnectionAtItsEndAndGivesItsStartAsMaxLevel) {
  auto last = Cell(LevelPoints(3), 3);
  // Made from the last real cell, whose three levels put the start of this one at 4. That start is
  // the level its node reports, as the cell holds no level points before it.
  auto comingSoon = MapCellData::CreateComingSoonCell(last);
  MapModelLoader::UpdateMapCellExternalData({last, comingSoon});
  // A cell without points would have neither the node nor the connection checked below, so the
  // test stops here instead of failing later for a less clear reason.
  ASSERT_FALSE(comingSoon->PathData().Empty());
  provider->next = 2;
  cell->SetData(comingSoon, bundle, &loader, transformer, nullptr, levels->Levels().get());
  ASSERT_EQ(cell->UsedCount(PointType::ComingSoon), 1);
  auto infinite = cell->Pool(PointType::ComingSoon)[0]->GetComponent<NodeInfiniteContent>();
  ASSERT_TRUE(infinite);
  EXPECT_EQ(infinite->MaxLevel(), 4);
  EXPECT_EQ(cell->Path()->Spline()->Points().size(), comingSoon->PathData().Count() + 1)
      << "only the one below";
}

TEST_F(MapCellTest, AComingSoonPointAfterLevelsGivesTheNumberAfterTheLast) {
  // Bound from level 7, the two levels take 7 and 8 and leave 9 for the coming-soon point.
  auto c = Cell({PointType::Level, PointType::Level, PointType::ComingSoon}, 2);
  Bind({c}, 0, 1, 7);
  auto infinite = cell->Pool(PointType::ComingSoon)[0]->GetComponent<NodeInfiniteContent>();
  EXPECT_EQ(infinite->MaxLevel(), 9);
}

TEST_F(MapCellTest, TheInfiniteButtonOpensOnlyAtItsMaxLevelWithARangeAndLoadsIt) {
  struct Case {
    int32_t highest;
    const char* language;
    bool open;
  };
  // The node's level is 3, so a player at 2 is too early while 3 and 7 are far enough. French
  // fails at the same 3, because the infinite content has a range for English alone.
  for (const Case& c :
       {Case{2, "en", false}, Case{3, "en", true}, Case{7, "en", true}, Case{3, "fr", false}}) {
    SCOPED_TRACE(std::to_string(c.highest) + c.language);
    player->SetHighestLevelNotCompleted(c.highest);
    player->SetCampaignLanguage(c.language);
    // The loader is shared by the cases, so an earlier click would otherwise appear in this one's
    // list.
    loader.loaded.clear();
    Bind({Cell({PointType::Level, PointType::Level, PointType::ComingSoon}, 2)}, 0, c.highest);
    auto node = cell->Pool(PointType::ComingSoon)[0];
    auto infiniteNode = node->GetComponent<NodeInfiniteContent>();
    ASSERT_EQ(infiniteNode->MaxLevel(), 3);
    auto play = node->GetTransform().Find("Play");
    auto button = play->GetSceneObject().GetComponent<Engyn::Button>();
    EXPECT_EQ(button->Interactable(), c.open);
    EXPECT_EQ(play->GetSceneObject().GetComponent<Engyn::Image>()->GetColor(),
              c.open ? Engyn::Color(1.f, 1.f, 1.f, 1.f) : NodeStateController::KBlockNodeColor);
    // Invoked for closed cases too. This calls the handlers directly, without a press on the
    // button, so it checks that the click itself loads nothing when closed. An open node loads its
    // own level 3, also for a player already at 7.
    button->OnClick().Invoke();
    EXPECT_EQ(loader.loaded, c.open ? std::vector<int32_t>{3} : std::vector<int32_t>{});
  }
}

TEST_F(MapCellTest, AnEmptyNeighbourPathGivesNoConnection) {
  // The neighbours exist and are linked but have no points, so there is no end to meet half-way.
  // The cell must take this as no neighbour and keep its three points, rather than read the first
  // or last point of an empty path.
  auto empty = Cell({}, 0);
  auto c = Cell(LevelPoints(3), 3);
  auto emptyAbove = Cell({}, 0);
  Bind({empty, c, emptyAbove}, 1, 1);
  EXPECT_EQ(cell->Path()->Spline()->Points().size(), 3u);
}

TEST_F(MapCellTest, ALevelMissingFromTheCollectionHidesItsPooledNode) {
  auto full = Cell(LevelPoints(5), 5);
  // Fills the pool with five visible nodes first, so that the next bind has old ones to hide.
  Bind({full}, 0, 1, 396);  // levels 396 to 400
  ASSERT_EQ(ActiveCount(PointType::Level), 5);
  // Of 398 to 402 the first three exist. The nodes for the other two were visible a moment ago and
  // must go dark, not keep the level they showed before.
  Bind({full}, 0, 1, 398);  // 401 and 402 are not in the collection
  EXPECT_EQ(ActiveCount(PointType::Level), 3);
  EXPECT_TRUE(cell->GetLevelNode(400));
  EXPECT_FALSE(cell->GetLevelNode(401));
}

TEST_F(MapCellTest, TheNodesGoWithTheirCell) {
  Bind({Cell(LevelPoints(3), 3)}, 0, 1);
  // A weak reference watches the node without keeping it alive.
  std::weak_ptr<Engyn::EngineObject> node = cell->GetLevelNode(1).Owner();
  ASSERT_FALSE(node.expired());
  Engyn::Destroy(root.Get());
  // The fixture's own references would keep the objects in memory after the destroy, so they are
  // dropped before the frames in which the destruction is completed.
  root = {};
  cell = {};
  host.StepFrames(2);
  EXPECT_TRUE(node.expired());
}

TEST_F(MapCellTest, NodeLooksAtNextLevel312) {
  auto c = Cell(LevelPoints(3), 3);
  // Keeps the player's progress in step with the provider's next level; the bind from 311 then
  // puts one completed, one playing and one blocked node side by side.
  player->SetHighestLevelNotCompleted(312);
  Bind({c}, 0, 312, 311);
  struct Case {
    int32_t level;
    bool grey, playing, blocked, enabled;
    const char* name;
  };
  const Case cases[] = {
      {311, false, false, false, true, "NodeVisuals"},
      {312, false, true, false, true, "PlayerNode"},
      {313, true, false, true, false, "NodeVisuals"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Engyn::Ref<NodeLevel> node = cell->GetLevelNode(k.level);
    ASSERT_TRUE(node);
    const Engyn::Color expected =
        k.grey ? NodeStateController::KBlockNodeColor : Engyn::Color(1.f, 1.f, 1.f, 1.f);
    EXPECT_EQ(node->NodeImage()->GetColor(), expected);
    EXPECT_EQ(node->StateController()->PlayingVisuals()->ActiveSelf(), k.playing);
    EXPECT_EQ(node->StateController()->BlockedVisuals()->ActiveSelf(), k.blocked);
    EXPECT_EQ(node->NodeButton()->Interactable(), k.enabled);
    // The button is looked up by state: the level being played answers with the one on PlayerNode,
    // the others with the one on NodeVisuals. Code that keeps the button from an earlier bind
    // could hold the wrong one.
    EXPECT_EQ(node->NodeButton()->GetSceneObject().Name(), k.name);
  }
}

TEST_F(MapCellTest, PressingANodeSwapsItsTexturesWithSoundsAndHardLevelsHaveTheirOwn) {
  auto c = Cell(LevelPoints(2), 2);
  // Set before the bind, which chooses the node's textures from the difficulty. The collection
  // belongs to this fixture, so the change does not reach other tests.
  levels->Levels()->GetLevelBaseData(2)->Difficulty = LevelDifficulty::Hard;
  Bind({c}, 0, 1);
  auto texture = [](const Engyn::Ref<Engyn::Image>& image) { return image->GetSprite()->Texture()->Name(); };
  struct Case {
    int32_t level;
    const char* normal;
    const char* pressed;
  };
  for (const Case& k : {Case{1, "node_normal", "node_press"}, Case{2, "hard_normal", "hard_press"}}) {
    SCOPED_TRACE(k.level);
    Engyn::Ref<NodeLevel> node = cell->GetLevelNode(k.level);
    EXPECT_EQ(texture(node->NodeImage()), k.normal);
    // Taken anew for each level, because the record of sounds still holds the presses of the one
    // before.
    const int down = Played("ui_node_down"), up = Played("ui_node_up");
    node->PressController()->OnButtonPressed();
    EXPECT_EQ(texture(node->NodeImage()), k.pressed);
    EXPECT_EQ(Played("ui_node_down"), down + 1);
    node->PressController()->OnButtonReleased();
    EXPECT_EQ(texture(node->NodeImage()), k.normal);
    EXPECT_EQ(Played("ui_node_up"), up + 1);
  }
}

TEST_F(MapCellTest, ClickingALevelNodeLoadsItsLevelAndTheRewardMarkFollowsTheMode) {
  endPopup->reward = true;
  Bind({Cell(LevelPoints(2), 2)}, 0, 1);
  EXPECT_TRUE(cell->GetLevelNode(1)->RewardIcon()->ActiveSelf());
  cell->GetLevelNode(1)->NodeButton()->OnClick().Invoke();
  // Rebinding subscribes the click once only.
  endPopup->reward = false;
  // A new cell object, but the pooled nodes are the same, so level 2 is clicked on a node that has
  // been through two binds.
  Bind({Cell(LevelPoints(2), 2)}, 0, 1);
  EXPECT_FALSE(cell->GetLevelNode(1)->RewardIcon()->ActiveSelf());
  cell->GetLevelNode(2)->NodeButton()->OnClick().Invoke();
  // If the second bind had added its handler to the first one's, the last click would load twice
  // and give 1, 2, 2.
  EXPECT_EQ(loader.loaded, (std::vector<int32_t>{1, 2}));
}

TEST_F(MapCellTest, AWorldWithoutAnimationUnlocksAtOnceAndTellsTheMap) {
  auto c = Cell({PointType::World, PointType::Level}, 1);
  // The world stands at level 1, and a next level of 0 is below it, so it starts out blocked.
  Bind({c}, 0, 0);
  ASSERT_EQ(StateOf(cell->WorldNode()), NodeState::Blocked);
  auto mapObject = Engyn::SceneObject::Create("Map");
  auto map = mapObject->AddComponent<MapViewController>();
  // Locking a world that is already blocked changes nothing visible, and the unlock that follows
  // must still work from there.
  cell->ForceWorldLock();
  EXPECT_EQ(StateOf(cell->WorldNode()), NodeState::Blocked);
  cell->AnimateWorldUnlock(map.Get());
  // No frame is stepped between the call and this check, so the map is told within the call
  // itself. A map waiting for this flag would otherwise hang on worlds that have no clip.
  EXPECT_TRUE(map->UnlockWorldAnimationFinished);
  auto world = cell->WorldNode()->GetComponent<NodeWorld>();
  EXPECT_EQ(world->NodeImage()->GetColor(), Engyn::Color(1.f, 1.f, 1.f, 1.f));
  EXPECT_FALSE(world->StateController()->BlockedVisuals()->ActiveSelf());
}

// The same cell whose world node unlocks through a skeleton with an "openning" clip of 0.5 s.
class MapCellSkeletonTest : public MapCellTest {
 protected:
  // Replaces the base setup instead of extending it, so that just one root and one cell are
  // created, from the template with the skeleton.
  void SetUp() override { Make("MapCellSkeletonTest"); }
};

TEST_F(MapCellSkeletonTest, AWorldWithAnAnimationUnlocksOnceItsClipHasPlayed) {
  Bind({Cell({PointType::World, PointType::Level}, 1)}, 0, 0);
  auto state = cell->WorldNode()->GetComponent<NodeStateController>();
  ASSERT_TRUE(state->UnlockAnimation());
  // Fetched before the unlock starts, with inactive children included, so the test can follow the
  // lock image while it is hidden and after its parent is switched off.
  auto lock = state->BlockedVisuals()->GetComponentInChildren<Engyn::Image>(true);
  auto map = Engyn::SceneObject::Create("Map")->AddComponent<MapViewController>();
  const int sounds = Played("sfx_region_unlocked");
  cell->AnimateWorldUnlock(map.Get());
  EXPECT_FALSE(map->UnlockWorldAnimationFinished) << "waits for the clip";
  EXPECT_FALSE(lock->GetSceneObject().ActiveSelf()) << "the lock hides while the clip plays";
  EXPECT_TRUE(state->UnlockAnimation()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Played("sfx_region_unlocked"), sounds + 1);
  // Still inside the clip of 0.5 seconds. The 90 frames after it must cover the rest of the clip
  // and the tint of another half second; a longer clip in the template would need more.
  host.StepFrames(20);
  EXPECT_FALSE(map->UnlockWorldAnimationFinished);
  host.StepFrames(90);  // the clip's end, then the half-second tint to white
  EXPECT_TRUE(map->UnlockWorldAnimationFinished);
  EXPECT_FALSE(state->UnlockAnimation()->GetSceneObject().ActiveSelf());
  // The parent of the lock image is switched off while the image itself is switched on again. The
  // next lock then has to activate the parent alone, and nothing is seen in the meantime.
  EXPECT_FALSE(state->BlockedVisuals()->ActiveSelf());
  EXPECT_TRUE(lock->GetSceneObject().ActiveSelf()) << "shown again for the next lock";
  EXPECT_EQ(state->NodeImage()->GetColor(), Engyn::Color(1.f, 1.f, 1.f, 1.f));
}

// The map goes (a restart) while a world node's unlock clip plays: the clip's end and the tint
// after it tell the destroyed map nothing, and the node, gone with its cell, does nothing.
TEST_F(MapCellSkeletonTest, TheMapDestroyedWhileAWorldUnlocksIsToldNothing) {
  Bind({Cell({PointType::World, PointType::Level}, 1)}, 0, 0);
  auto state = cell->WorldNode()->GetComponent<NodeStateController>();
  ASSERT_TRUE(state->UnlockAnimation());
  auto map = Engyn::SceneObject::Create("Map")->AddComponent<MapViewController>();
  // A starting value, since objects from earlier work may already be counted; the end of the test
  // compares against it instead of against zero.
  const int64_t zombiesBefore = Engyn::HeadlessHost::ZombieCount();
  cell->AnimateWorldUnlock(map.Get());
  host.StepFrames(20);
  // Makes sure the clip is still playing. Were it already finished, destroying the map would prove
  // nothing about the late calls.
  ASSERT_FALSE(map->UnlockWorldAnimationFinished);
  Engyn::Destroy(&map->GetSceneObject());
  host.StepFrames(90);  // past the clip's end and the tint
  // The reference still held by the test keeps the destroyed object in memory, which is what
  // allows its flag to be read here.
  EXPECT_FALSE(map.Get()->UnlockWorldAnimationFinished) << "no call after the destroy";

  // The same with the cell gone too.
  auto second = Engyn::SceneObject::Create("Map")->AddComponent<MapViewController>();
  // The first unlock ran its course on the node, so the world is locked again before the second
  // one starts.
  cell->ForceWorldLock();
  cell->AnimateWorldUnlock(second.Get());
  host.StepFrames(20);
  Engyn::Destroy(&second->GetSceneObject());
  // With the cell's root gone as well, the clip and the tint lose the node they work on, not just
  // the map they report to.
  Engyn::Destroy(root.Get());
  host.StepFrames(90);
  EXPECT_FALSE(second.Get()->UnlockWorldAnimationFinished);
  // The test's references have to go before the count, because a destroyed object that is still
  // referenced would itself be counted. What remains above the starting value is then held by
  // something else, such as a callback of the animation.
  map = nullptr;
  second = nullptr;
  state = nullptr;
  cell = nullptr;
  root = nullptr;
  host.Step();
  EXPECT_LE(Engyn::HeadlessHost::ZombieCount(), zombiesBefore) << "nothing holds the destroyed map or nodes";
}

}  // namespace
