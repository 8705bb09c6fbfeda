#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/map/IMapCellPointTransformer.hpp"
#include "game/map/IMapScrollController.hpp"
#include "game/map/MapConfig.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
class PicturesAhead;
}  // namespace Lanternfold::AssetBundlesClient
class CenterButtonController;
class GameModeScreen;
class IMapLevelLoader;
class LevelManager;
class LevelModelCollection;
class MapCell;
class MapCellData;
class MapModel;
class MapViewController;
class NodeLevel;
namespace Engyn {
class Camera;
class Image;
class Material;
class Sprite;
}  // namespace Engyn

// The map list's parameters: the cell template and, in item order, the cells shown.
struct MapListParams : Engyn::ListParams {
  std::vector<std::shared_ptr<MapCellData>> Data;
};

// One shown item of the map list: its cell.
class MapCellViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateData(const std::shared_ptr<MapCellData>& data,
                  const std::shared_ptr<GameModeScreen>& eventModeHandlers, IMapLevelLoader* levelLoader,
                  const IMapCellPointTransformer& cellPointTransformer,
                  IMapScrollController* mapScrollController, const LevelModelCollection* levels);
  Engyn::Vector3 GetChangeWorldMarkerPosition() const;
  Engyn::Ref<NodeLevel> GetLevelNode(int32_t level) const;
  void UpdateCanvasOrder(int32_t order);
  void ForceWorldLock();
  void AnimateWorldUnlock(MapViewController* mapView);

  const Engyn::Ref<MapCell>& Cell() const { return _mapCell; }

 private:
  Engyn::Ref<MapCell> _mapCell;
};

// The map screen's scrolling strip of cells, the last cell at the top: fills itself with the
// released cells, centres on the player's level or world, cross-fades the background to the
// location under the screen, and tells who listens whether the current level is in view.
class MapScrollList : public Engyn::ListAdapter<MapListParams, MapCellViewsHolder>,
                      public IMapCellPointTransformer,
                      public IMapScrollController {
  ENGYN_TYPE(MapScrollList, (Engyn::ListAdapter<MapListParams, MapCellViewsHolder>))
 public:
  // The services it is given when it first reads pictures ahead (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MapScrollList>& d);
  const Liveness& Life() const override { return _life; }
  enum class CenterViewType : int32_t { ON_LEVEL = 0, ON_WORLD = 1 };
  static constexpr int32_t kComingSoonWorldIndex = 0;
  static constexpr const char* kBackgroundFadeId = "BackgroundFade";
  static constexpr float kBackgroundFadeSeconds = 0.5f;
  static constexpr float kSmoothScrollSeconds = 1.f;
  static constexpr float kLevelCentreDelta = 0.15f;
  static constexpr const char* kNotLoaded = "Data not loaded";
  static constexpr const char* kEffectsFolder = MapConfig::kEffectsFolder;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_topBackgroundView", _topBackgroundView);
    v("_botBackgroundView", _botBackgroundView);
    v("_backgroundFX", _backgroundFX);
    v("_greyscaleMaterial", _greyscaleMaterial);
    v("_mapController", _mapController);
    v("_centerButton", _centerButton);
  }

  void Initialize(std::shared_ptr<MapModel> mapModel, std::shared_ptr<GameModeScreen> eventModeHandlers,
                  std::shared_ptr<LevelManager> levelManager);
  void Initialize(std::shared_ptr<MapModel> mapModel, std::shared_ptr<GameModeScreen> eventModeHandlers,
                  std::shared_ptr<LevelModelCollection> levelModelCollection);
  void InitializeBackground(const Engyn::Ref<Engyn::Sprite>& sprite);

  void RetrieveDataAndUpdate();
  void RetrieveDataAndCenterOnCurrentLevel() override;
  void CenterOnCurrentLevel(bool smooth) override;
  void CenterOnCurrentWorld();
  void CenterScrollViewOn(CenterViewType centerViewType);
  void CenterOnCellWithLevel(int32_t levelNumber, CenterViewType centerViewType, bool smooth, float delta);

  int32_t CellIndexFromLevel(int32_t levelNumber) const;
  int32_t ModelToScrollIndex(int32_t modelIndex) const;
  bool IsValidMapLevel(int32_t levelNumber) override;
  bool IsLevelVisible(int32_t levelNumber) const;

  void ForceWorldLock();
  bool TryAnimateWorldUnlock(MapViewController* mapView);
  void UpdateCanvasOrder(int32_t order);

  Engyn::Vector3 TransformPointInCell(const Engyn::Vector3& point) const override;
  Engyn::Vector3 TransformPointInPrevCell(const Engyn::Vector3& point) const override;
  Engyn::Vector3 TransformPointInNextCell(const Engyn::Vector3& point) const override;
  float GetPointNormalizedHeightInCell(const Engyn::Vector3& point) const;

  void Refresh(bool contentPanelEndEdgeStationary = false, bool keepVelocity = false);
  bool AreFromSameLocation(int32_t i, int32_t j) const;

  Engyn::Event<bool>& OnLevelVisibilityUpdate() override { return _onLevelVisibilityUpdate; }
  Engyn::Event<std::shared_ptr<MapCellData>, bool> OnWorldChanged;

  bool IsDataLoaded = false;
  const Engyn::Ref<Engyn::Image>& Background() const { return _topBackgroundView; }
  const Engyn::Ref<Engyn::Image>& BottomBackground() const { return _botBackgroundView; }
  const Engyn::Ref<Engyn::SceneObject>& BackgroundFX() const { return _backgroundFX; }
  int32_t CurrentWorldIndex() const { return _currentWorldIndex; }
  bool IsLoadingTexture() const { return _isLoadingTexture; }
  const std::vector<std::shared_ptr<MapCellData>>& FilteredCells() const { return _filteredMapCellList; }
  Engyn::Vector2 CellSize() const { return _cellSize; }
  Engyn::Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetCanvasCamera(Engyn::Ref<Engyn::Camera> camera) { _canvasCamera = std::move(camera); }
  // The camera set, else the one the root canvas has now.
  Engyn::Ref<Engyn::Camera> CanvasCamera() const;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void UpdateViewsHolder(MapCellViewsHolder& holder) override;

 private:
  const LevelModelCollection* Levels() const;
  int32_t NextLevel() const;
  // A zero side of the cell or of the reference would give infinite positions: it counts as 1.
  Engyn::Vector2 SafeCellSize() const;
  Engyn::Vector2 NonZero(Engyn::Vector2 size) const;
  Engyn::Vector2 SafeReferenceResolution() const;
  void CheckWorld();
  void CheckLevelVisibility();
  void ChangeCurrentWorld(int32_t index);
  void OnFinishDownloadTexture();
  void OnFailDownloadTexture();
  bool IsBackgroundFading() const;
  // The pictures of the cells around `item` (their world's background and node) decoded ahead.
  void WantPicturesAround(int item);
  // The background of `index` at once when its picture is kept; false when it must be loaded.
  bool ShowKeptBackground(int32_t index);
  // In a frame that bound no cell: a share of the next new cell made ahead (its holder, then a
  // few of its nodes a frame), so the frame a cell first shows clones nothing.
  void PrepareCellAhead();

  Engyn::Ref<Engyn::Image> _topBackgroundView;
  Engyn::Ref<Engyn::Image> _botBackgroundView;
  Engyn::Ref<Engyn::SceneObject> _backgroundFX;
  Engyn::Ref<Engyn::Material> _greyscaleMaterial;
  Engyn::Ref<MapViewController> _mapController;
  Engyn::Ref<CenterButtonController> _centerButton;

  Engyn::Vector2 _cellSize;
  Engyn::Vector2 _referenceResolution;
  Engyn::Ref<Engyn::Camera> _canvasCamera;
  std::shared_ptr<MapModel> _mapModel;
  std::shared_ptr<GameModeScreen> _eventModeHandlers;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<LevelModelCollection> _levelModelCollection;
  std::vector<std::shared_ptr<MapCellData>> _filteredMapCellList;
  int32_t _currentWorldIndex = -1;
  int32_t _loadingWorldIndex = -1;
  bool _isLoadingTexture = false;
  Engyn::tween::TweenPtr _backgroundAnim;
  bool _wasCurrentLevelVisible = false;
  mutable bool _zeroSizeLogged = false;
  Engyn::Event<bool> _onLevelVisibilityUpdate;
  // Decoded as the adapter binds the cells next to theirs, kept while the list lives (the map
  // has a handful of worlds), so no frame of a scroll decodes a picture.
  std::shared_ptr<Lanternfold::AssetBundlesClient::PicturesAhead> _picturesAhead;
  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> _bundles;
  // A sprite per kept background, so showing a world again makes nothing.
  std::vector<std::pair<std::string, Engyn::Ref<Engyn::Sprite>>> _backgroundSprites;
  // The most nodes of each kind a cell of the map places: what a cell made ahead gets.
  std::array<int32_t, 3> _nodesAhead{};
  int _lastBindFrame = -1;

 private:
  // Ends at the list's destroy: a node or the centre button kept past it reads none.
  Liveness _life;
};
