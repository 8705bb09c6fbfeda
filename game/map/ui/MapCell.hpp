#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/map/NodeState.hpp"
#include "game/map/PathPointData.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModeScreen;
class IMapCellPointTransformer;
class IMapLevelLoader;
class IMapScrollController;
class LevelModelCollection;
class MapCellData;
class MapViewController;
class NodeLevel;
class NodeWorld;
class PathCreator;
namespace Engyn {
class SceneObject;
class Transform;
}  // namespace Engyn

// One item of the map list: a node on each level, world and coming-soon point of its cell's path,
// set for the player's next level, and the path's line joined half-way to the cells around it.
// Nodes come from pools that only grow; a rebuild hides the ones it does not need.
class MapCell : public Engyn::Behaviour {
  ENGYN_TYPE(MapCell, (Engyn::Behaviour))
  // Level, World and ComingSoon have pools; Control points place no node.
  static constexpr int32_t kPoolCount = 3;

 public:
  using NodePool = std::vector<Engyn::Ref<Engyn::SceneObject>>;
  // The nodes a cell's path places, by pool.
  using NodeCounts = std::array<int32_t, kPoolCount>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_levelTemplate", _levelTemplate);
    v("_worldTemplate", _worldTemplate);
    v("_comingSoonTemplate", _comingSoonTemplate);
    v("_changeWorldRef", _changeWorldRef);
    v("_pathCreator", _pathCreator);
    v("_kNodeColor", _kNodeColor);
    v("_kPathColor", _kPathColor);
  }

  void SetData(const std::shared_ptr<MapCellData>& data,
               const std::shared_ptr<GameModeScreen>& eventModeHandlers, IMapLevelLoader* levelLoader,
               const IMapCellPointTransformer& cellPointTransformer,
               IMapScrollController* mapScrollController, const LevelModelCollection* levels);
  void Clean();
  void AddAllNodes(const std::shared_ptr<MapCellData>& data,
                   const std::shared_ptr<GameModeScreen>& eventModeHandlers, IMapLevelLoader* levelLoader,
                   const IMapCellPointTransformer& cellPointTransformer,
                   IMapScrollController* mapScrollController, const LevelModelCollection* levels);
  Engyn::Ref<Engyn::SceneObject> SpawnNode(int32_t index, PathPointData::PointType nodeType,
                                           const Engyn::Ref<Engyn::SceneObject>& nodeTemplate,
                                           const Engyn::Vector3& localPosition);
  void SetupLevelNode(const Engyn::Ref<Engyn::SceneObject>& node, NodeState state, int32_t levelNumber,
                      const LevelModelCollection* levels, IMapLevelLoader* levelLoader,
                      const std::shared_ptr<GameModeScreen>& eventModeHandlers);
  void SetupWorldNode(const Engyn::Ref<Engyn::SceneObject>& node, NodeState state,
                      const std::string& worldSprite);
  void SetupComingSoon(const Engyn::Ref<Engyn::SceneObject>& node, IMapScrollController* mapScrollController,
                       const std::shared_ptr<GameModeScreen>& eventModeHandlers, IMapLevelLoader* levelLoader,
                       int32_t maxLevel);
  void AddPrevConnectionNode(const MapCellData& data, const IMapCellPointTransformer& cellPointTransformer);
  void AddNextConnectionNode(const MapCellData& data, const IMapCellPointTransformer& cellPointTransformer);
  static Engyn::Vector3 MiddlePoint(const Engyn::Vector3& p1, const Engyn::Vector3& p2);
  static NodeCounts NodesOf(const MapCellData& data);
  // Grows the pools towards `counts` by `budget` nodes at most, cloned hidden, so a later bind
  // clones none of them; how many were made.
  int32_t PrepareNodes(const NodeCounts& counts, int32_t budget);

  Engyn::Vector3 GetChangeWorldMarkerPosition() const;
  // None when the current build placed no node for the level.
  Engyn::Ref<NodeLevel> GetLevelNode(int32_t levelNumber) const;
  void UpdateCanvasOrder(int32_t order);
  Engyn::Vector2 GetCurrentCellSize() const;
  void ForceWorldLock();
  void AnimateWorldUnlock(MapViewController* mapView);

  static NodeState GetLevelNodeState(int32_t levelSelected, int32_t nextLevel);
  static NodeState GetWorldNodeState(int32_t startingLevel, int32_t totalCellLevels, int32_t nextLevel);

  const NodePool& Pool(PathPointData::PointType type) const { return _nodes[PoolIndex(type)]; }
  int32_t UsedCount(PathPointData::PointType type) const { return _countDictionary[PoolIndex(type)]; }
  const Engyn::Ref<Engyn::SceneObject>& WorldNode() const { return _worldNode; }
  const Engyn::Ref<PathCreator>& Path() const { return _pathCreator; }

 protected:
  void Awake() override;

 private:
  static int32_t PoolIndex(PathPointData::PointType type);
  Engyn::Ref<Engyn::SceneObject> TemplateOf(int32_t pool) const;

  Engyn::Ref<NodeLevel> _levelTemplate;
  Engyn::Ref<NodeWorld> _worldTemplate;
  Engyn::Ref<Engyn::SceneObject> _comingSoonTemplate;
  Engyn::Ref<Engyn::Transform> _changeWorldRef;
  Engyn::Ref<PathCreator> _pathCreator;
  Engyn::Color _kNodeColor{1.f, 1.f, 1.f, 1.f};
  Engyn::Color _kPathColor{1.f, 1.f, 1.f, 1.f};

  std::array<NodePool, kPoolCount> _nodes;
  std::array<int32_t, kPoolCount> _countDictionary{};
  std::map<int32_t, Engyn::Ref<NodeLevel>> _nodeLevels;
  Engyn::Ref<Engyn::SceneObject> _worldNode;
};
