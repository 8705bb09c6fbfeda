/*
 * Fills one map cell with level, world and coming-soon nodes and the path that joins them. SetData
 * clears the previous binding, then walks the path points in order, numbering the levels, taking a
 * node for each non-control point from one of three pools and giving every point to the path
 * creator. Spare pooled nodes are hidden afterwards, the drawing order is settled, and the path is
 * joined to the neighbouring cells. PrepareNodes can fill the pools ahead of time, a few clones
 * per call, so that a later SetData has fewer to make.
 */
#include "game/map/ui/MapCell.hpp"

#include "game/map/IMapCellPointTransformer.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/ui/ComingSoonNodeController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeInfiniteContent.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "game/map/ui/NodeWorld.hpp"
#include "game/map/ui/PathCreator.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using PointType = PathPointData::PointType;

// Maps a point type to its slot in _nodes and _countDictionary; TemplateOf uses the same
// numbering, so change both together. Control points would fall into the level pool, which is why
// callers filter them out first.
int32_t MapCell::PoolIndex(PointType type) {
  switch (type) {
    case PointType::World:
      return 1;
    case PointType::ComingSoon:
      return 2;
    default:
      return 0;
  }
}

// The templates serve only as sources for clones. Clones start hidden like them, and SpawnNode
// switches on those that are used.
void MapCell::Awake() {
  if (_levelTemplate) _levelTemplate->GetSceneObject().SetActive(false);
  if (_worldTemplate) _worldTemplate->GetSceneObject().SetActive(false);
  if (_comingSoonTemplate) _comingSoonTemplate->SetActive(false);
}

NodeState MapCell::GetLevelNodeState(int32_t levelSelected, int32_t nextLevel) {
  // With nextLevel 7, level 6 is Completed, 7 is Playing and 8 is Blocked.
  if (levelSelected == nextLevel) return NodeState::Playing;
  return levelSelected < nextLevel ? NodeState::Completed : NodeState::Blocked;
}

NodeState MapCell::GetWorldNodeState(int32_t startingLevel, int32_t totalCellLevels, int32_t nextLevel) {
  if (nextLevel < startingLevel) return NodeState::Blocked;
  // The cell's levels run from startingLevel to startingLevel + totalCellLevels - 1. With 11 and
  // 10, a nextLevel of 10 gives Blocked, 11 to 20 give Playing, and 21 gives Completed.
  return nextLevel >= startingLevel + totalCellLevels ? NodeState::Completed : NodeState::Playing;
}

void MapCell::SetData(const std::shared_ptr<MapCellData>& data,
                      const std::shared_ptr<GameModeScreen>& eventModeHandlers, IMapLevelLoader* levelLoader,
                      const IMapCellPointTransformer& cellPointTransformer,
                      IMapScrollController* mapScrollController, const LevelModelCollection* levels) {
  Clean();
  AddAllNodes(data, eventModeHandlers, levelLoader, cellPointTransformer, mapScrollController, levels);
}

// Forgets the level lookup and the drawn path but keeps the pooled nodes, which the next binding
// reuses.
void MapCell::Clean() {
  _nodeLevels.clear();
  if (_pathCreator) _pathCreator->Clear();
}

void MapCell::AddAllNodes(const std::shared_ptr<MapCellData>& data,
                          const std::shared_ptr<GameModeScreen>& eventModeHandlers,
                          IMapLevelLoader* levelLoader, const IMapCellPointTransformer& cellPointTransformer,
                          IMapScrollController* mapScrollController, const LevelModelCollection* levels) {
  if (!data) return;
  if (_pathCreator) _pathCreator->SetColors(_kPathColor);
  if (_levelTemplate) _levelTemplate->SetColors(_kPathColor);

  const int32_t startingLevel = data->CellExternalData().StartingLevel();
  int32_t counter = startingLevel;
  auto nextLevel = [&] {
    // Without a game mode the next level is 0, so every level with a positive number comes out
    // Blocked.
    return eventModeHandlers ? eventModeHandlers->Definition().LevelProvider().NextLevel() : 0;
  };
  _countDictionary.fill(0);
  // Reset so that UpdateCanvasOrder cannot reorder a world node left from the previous data when
  // the new data has none.
  _worldNode = nullptr;
  auto transform = [&cellPointTransformer](const Engyn::Vector3& p) {
    return cellPointTransformer.TransformPointInCell(p);
  };

  // The order of the points sets the level numbers. Starting at 21, the points level, control,
  // level, world give levels 21 and 22, and the world point then sees counter at 23.
  for (const PathData::PointPtr& point : data->PathData()) {
    if (!point) continue;
    if (point->type != PointType::Control) {
      const int32_t pool = PoolIndex(point->type);
      const Engyn::Ref<Engyn::SceneObject> nodeTemplate = TemplateOf(pool);
      // The count so far is also the index of the next free pooled node, so the nodes in use
      // always fill the front of the pool.
      Engyn::Ref<Engyn::SceneObject> node = nodeTemplate ? SpawnNode(_countDictionary[pool], point->type,
                                                                     nodeTemplate, transform(point->position))
                                                         : Engyn::Ref<Engyn::SceneObject>();
      const int32_t next = nextLevel();
      if (point->type == PointType::ComingSoon) {
        // Here counter is one past the last level placed before this point, and it reaches
        // NodeInfiniteContent as its maxLevel.
        if (node) SetupComingSoon(node, mapScrollController, eventModeHandlers, levelLoader, counter);
      } else if (point->type == PointType::World) {
        NodeState state = NodeState::Playing;
        // The world's place on the path matters here, unlike in GetWorldNodeState. For a cell
        // starting at 11 with 10 levels and its world point after them all, counter is 21:
        // nextLevel 15 gives Blocked and 21 gives Completed. With the world point first, counter
        // is 11 and nextLevel 15 gives Playing.
        if (next >= startingLevel + data->TotalLevels())
          state = NodeState::Completed;
        else if (next < counter)
          state = NodeState::Blocked;
        if (node) {
          _worldNode = node;
          SetupWorldNode(node, state, data->NodeImage());
        }
      } else {
        // The number advances even when no node could be made, so a missing template does not
        // shift the levels after it.
        const int32_t level = counter++;
        if (node)
          SetupLevelNode(node, GetLevelNodeState(level, next), level, levels, levelLoader, eventModeHandlers);
      }
      if (node) ++_countDictionary[pool];
    }
    // Control points get no node but still shape the path, so they are added here too.
    if (_pathCreator) _pathCreator->AddPoint(*point, transform);
  }

  // Hides what an earlier, larger binding left over: with 12 pooled level nodes and 10 used now,
  // indices 10 and 11 are switched off.
  for (int32_t pool = 0; pool < kPoolCount; ++pool)
    for (size_t i = static_cast<size_t>(_countDictionary[pool]); i < _nodes[pool].size(); ++i)
      if (_nodes[pool][i]) _nodes[pool][i]->SetActive(false);
  // Nodes showing a portrait (a friend's or a made-up player's) are drawn after the others, so
  // the next nodes do not cover it; the player's node is drawn last, so its portrait lies over
  // the next nodes and their pins.
  for (const auto& [level, node] : _nodeLevels)
    if (node && node->PortraitController() && node->PortraitController()->GetSceneObject().ActiveSelf())
      node->GetTransform().SetAsLastSibling();
  if (Engyn::Ref<NodeLevel> player = GetLevelNode(nextLevel())) player->GetTransform().SetAsLastSibling();

  AddPrevConnectionNode(*data, cellPointTransformer);
  AddNextConnectionNode(*data, cellPointTransformer);
}

Engyn::Ref<Engyn::SceneObject> MapCell::TemplateOf(int32_t pool) const {
  switch (pool) {
    case 0:
      return _levelTemplate ? Engyn::Ref<Engyn::SceneObject>(&_levelTemplate->GetSceneObject())
                            : Engyn::Ref<Engyn::SceneObject>();
    case 1:
      return _worldTemplate ? Engyn::Ref<Engyn::SceneObject>(&_worldTemplate->GetSceneObject())
                            : Engyn::Ref<Engyn::SceneObject>();
    default:
      return _comingSoonTemplate;
  }
}

// Counts the nodes that binding this data would need in each pool; the result is the target for
// PrepareNodes.
MapCell::NodeCounts MapCell::NodesOf(const MapCellData& data) {
  NodeCounts counts{};
  for (const PathData::PointPtr& point : data.PathData())
    if (point && point->type != PointType::Control) ++counts[PoolIndex(point->type)];
  return counts;
}

// Makes at most budget clones and returns how many it made, so the work can be spread over several
// calls. With empty pools, counts of 10, 1 and 0 and a budget of 5, successive calls return 5, 5,
// 1 and then 0. A pool without a template is skipped, so 0 means that nothing more can be made,
// provided the budget is positive.
int32_t MapCell::PrepareNodes(const NodeCounts& counts, int32_t budget) {
  int32_t made = 0;
  for (int32_t pool = 0; pool < kPoolCount && made < budget; ++pool) {
    const Engyn::Ref<Engyn::SceneObject> nodeTemplate = TemplateOf(pool);
    if (!nodeTemplate) continue;
    NodePool& nodes = _nodes[pool];
    while (static_cast<int32_t>(nodes.size()) < counts[pool] && made < budget) {
      // As SpawnNode clones them; the template is hidden, so is the clone until a bind shows it.
      nodes.push_back(Engyn::Instantiate(nodeTemplate, nodeTemplate->GetTransform().Parent()));
      ++made;
    }
  }
  return made;
}

Engyn::Ref<Engyn::SceneObject> MapCell::SpawnNode(int32_t index, PointType nodeType,
                                                  const Engyn::Ref<Engyn::SceneObject>& nodeTemplate,
                                                  const Engyn::Vector3& localPosition) {
  NodePool& pool = _nodes[PoolIndex(nodeType)];
  Engyn::Ref<Engyn::SceneObject> node;
  // The slot may hold a reference to a node that no longer exists; it then tests as empty, and the
  // new clone takes the same slot instead of lengthening the pool.
  if (index >= 0 && static_cast<size_t>(index) < pool.size()) node = pool[static_cast<size_t>(index)];
  Engyn::Transform& templateTransform = nodeTemplate->GetTransform();
  if (!node) {
    node = Engyn::Instantiate(nodeTemplate, templateTransform.Parent());
    if (index >= 0 && static_cast<size_t>(index) < pool.size())
      pool[static_cast<size_t>(index)] = node;
    else
      pool.push_back(node);
  }
  Engyn::Transform& t = node->GetTransform();
  if (t.Parent() != templateTransform.Parent()) t.SetParent(templateTransform.Parent(), false);
  // A reused node may still carry the scale and position of its last use, so both are set on every
  // spawn.
  t.SetLocalScale(templateTransform.LocalScale());
  t.SetLocalPosition(localPosition);
  if (!node->ActiveSelf()) node->SetActive(true);
  return node;
}

void MapCell::SetupLevelNode(const Engyn::Ref<Engyn::SceneObject>& node, NodeState state, int32_t levelNumber,
                             const LevelModelCollection* levels, IMapLevelLoader* levelLoader,
                             const std::shared_ptr<GameModeScreen>& eventModeHandlers) {
  std::shared_ptr<LevelModelShared> level = levels ? levels->GetLevelBaseData(levelNumber) : nullptr;
  Engyn::Ref<NodeLevel> nodeLevel = node->GetComponent<NodeLevel>();
  if (!level || !nodeLevel) {
    // A pooled node keeps its last binding's number and look: a level it cannot show is hidden.
    node->SetActive(false);
    return;
  }
  nodeLevel->Init(state, level, levelLoader, eventModeHandlers);
  // Only levels that were really bound are entered, so GetLevelNode never returns a node hidden by
  // the branch above.
  _nodeLevels[levelNumber] = nodeLevel;
}

void MapCell::SetupWorldNode(const Engyn::Ref<Engyn::SceneObject>& node, NodeState state,
                             const std::string& worldSprite) {
  if (Engyn::Ref<NodeWorld> world = node->GetComponent<NodeWorld>()) world->Init(state, worldSprite);
}

// The end-of-path node may carry either controller, both or neither; each is looked up and set up
// on its own.
void MapCell::SetupComingSoon(const Engyn::Ref<Engyn::SceneObject>& node,
                              IMapScrollController* mapScrollController,
                              const std::shared_ptr<GameModeScreen>& eventModeHandlers,
                              IMapLevelLoader* levelLoader, int32_t maxLevel) {
  if (IMapModifier* modifier = eventModeHandlers ? eventModeHandlers->Definition().MapModifier() : nullptr) {
    modifier->DoWithEndPathImage([&node](const std::string& name) {
      if (Engyn::Ref<Engyn::Image> image = node->GetComponentInChildren<Engyn::Image>(true))
        TextureLoadManager::LoadTexture(name, image, ShowSpinner::FALSE, 0.5f);
    });
  }
  if (Engyn::Ref<ComingSoonNodeController> controller =
          node->GetComponentInChildren<ComingSoonNodeController>(true))
    controller->Init(eventModeHandlers, mapScrollController);
  if (Engyn::Ref<NodeInfiniteContent> infinite = node->GetComponentInChildren<NodeInfiniteContent>(true))
    infinite->Init(levelLoader, maxLevel);
}

// Ends this cell's path halfway between its first point and the previous cell's last one. Each
// point goes through the transform for its own cell first, so both are in the same space before
// they are averaged.
void MapCell::AddPrevConnectionNode(const MapCellData& data,
                                    const IMapCellPointTransformer& cellPointTransformer) {
  if (!_pathCreator || !data.CellExternalData().HasPrevCell()) return;
  std::shared_ptr<MapCellData> prev = data.CellExternalData().PrevCellData();
  // A neighbour without path points (its asset missing) has nothing to meet.
  if (!prev || prev->PathData().Empty() || data.PathData().Empty()) return;
  const Engyn::Vector3 a =
      cellPointTransformer.TransformPointInCell(data.PathData().GetFirstPoint()->position);
  const Engyn::Vector3 b =
      cellPointTransformer.TransformPointInPrevCell(prev->PathData().GetLastPoint()->position);
  _pathCreator->AddPrevConnectionPoint(MiddlePoint(a, b));
}

void MapCell::AddNextConnectionNode(const MapCellData& data,
                                    const IMapCellPointTransformer& cellPointTransformer) {
  if (!_pathCreator || !data.CellExternalData().HasNextCell()) return;
  const std::shared_ptr<MapCellData>& next = data.CellExternalData().NextCellData();
  if (!next || next->PathData().Empty() || data.PathData().Empty()) return;
  // The mirror of the previous-cell case: this cell's last point meets the next cell's first.
  const Engyn::Vector3 a =
      cellPointTransformer.TransformPointInCell(data.PathData().GetLastPoint()->position);
  const Engyn::Vector3 b =
      cellPointTransformer.TransformPointInNextCell(next->PathData().GetFirstPoint()->position);
  _pathCreator->AddNextConnectionPoint(MiddlePoint(a, b));
}

Engyn::Vector3 MapCell::MiddlePoint(const Engyn::Vector3& p1, const Engyn::Vector3& p2) {
  // For example, heights of 100 and 160 meet at 100 + 60 * 0.5 = 130.
  return p1 + (p2 - p1) * 0.5f;
}

Engyn::Vector3 MapCell::GetChangeWorldMarkerPosition() const {
  // Without a marker object the cell's own position stands in.
  return _changeWorldRef ? _changeWorldRef->Position() : GetTransform().Position();
}

// Returns an empty reference for a level outside this cell or one that could not be shown, so
// callers must test the result.
Engyn::Ref<NodeLevel> MapCell::GetLevelNode(int32_t levelNumber) const {
  auto found = _nodeLevels.find(levelNumber);
  return found == _nodeLevels.end() ? Engyn::Ref<NodeLevel>() : found->second;
}

void MapCell::UpdateCanvasOrder(int32_t order) {
  // Acts on the world node of the current binding only; if the path holds several world points,
  // that is the last one set up.
  if (!_worldNode) return;
  if (Engyn::Ref<Engyn::Canvas> canvas = _worldNode->GetComponent<Engyn::Canvas>())
    canvas->SetSortingOrder(order);
}

Engyn::Vector2 MapCell::GetCurrentCellSize() const {
  if (Engyn::Ref<Engyn::RectTransform> rect = GetSceneObject().GetComponent<Engyn::RectTransform>()) {
    const Engyn::Rect r = rect->GetRect();
    return {r.width, r.height};
  }
  return {};
}

// Sets the Blocked look without reading the player's progress. It goes through the whole world
// pool, hidden spares included, and lasts until AnimateWorldUnlock or the next SetData sets
// another state.
void MapCell::ForceWorldLock() {
  for (const auto& node : _nodes[PoolIndex(PointType::World)])
    if (Engyn::Ref<NodeWorld> world = node ? node->GetComponent<NodeWorld>() : Engyn::Ref<NodeWorld>())
      world->UpdateState(NodeState::Blocked, false, nullptr);
}

// The counterpart of ForceWorldLock: it moves the same nodes to Playing, again without checking
// progress, so the caller decides when the unlock is due.
void MapCell::AnimateWorldUnlock(MapViewController* mapView) {
  for (const auto& node : _nodes[PoolIndex(PointType::World)])
    if (Engyn::Ref<NodeWorld> world = node ? node->GetComponent<NodeWorld>() : Engyn::Ref<NodeWorld>())
      world->UpdateState(NodeState::Playing, true, mapView);
}
