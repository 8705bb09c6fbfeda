/*
 * Feeds the map's cells to a recycling scroll list, centres it on the player's next level and
 * changes the background as worlds scroll by. A load turns the map model into list data in reverse
 * order, so the last released cell is item 0, and binding passes each item through its holder to a
 * MapCell. LateUpdate drives the rest by polling: it finds the world nearest a fixed height,
 * starts a background change when the location differs and reports whether the next level is on
 * screen. Background changes run one at a time, each closed by its finish or fail handler.
 */
#include "game/map/ui/MapScrollList.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/PicturesAhead.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/map/ContentReleaseManager.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/ui/CenterButtonController.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/QPRenderUtils.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIParticleEffectLoader.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Base::Log;

// The item holder.

void MapCellViewsHolder::CollectViews() {
  // An item without a MapCell leaves this empty; the holder's other methods then do nothing or
  // return an empty value.
  if (root) _mapCell = root->GetComponent<MapCell>();
}

void MapCellViewsHolder::UpdateData(const std::shared_ptr<MapCellData>& data,
                                    const std::shared_ptr<GameModeScreen>& eventModeHandlers,
                                    IMapLevelLoader* levelLoader,
                                    const IMapCellPointTransformer& cellPointTransformer,
                                    IMapScrollController* mapScrollController,
                                    const LevelModelCollection* levels) {
  if (!_mapCell) return;
  // A recycled item still carries the nodes of the data it showed before, so it is cleaned ahead
  // of the new build.
  _mapCell->Clean();
  _mapCell->AddAllNodes(data, eventModeHandlers, levelLoader, cellPointTransformer, mapScrollController,
                        levels);
}

Engyn::Vector3 MapCellViewsHolder::GetChangeWorldMarkerPosition() const {
  return _mapCell ? _mapCell->GetChangeWorldMarkerPosition() : Engyn::Vector3();
}

Engyn::Ref<NodeLevel> MapCellViewsHolder::GetLevelNode(int32_t level) const {
  return _mapCell ? _mapCell->GetLevelNode(level) : Engyn::Ref<NodeLevel>();
}

void MapCellViewsHolder::UpdateCanvasOrder(int32_t order) {
  if (_mapCell) _mapCell->UpdateCanvasOrder(order);
}

void MapCellViewsHolder::ForceWorldLock() {
  if (_mapCell) _mapCell->ForceWorldLock();
}

void MapCellViewsHolder::AnimateWorldUnlock(MapViewController* mapView) {
  if (_mapCell) _mapCell->AnimateWorldUnlock(mapView);
}

// Set-up.

void MapScrollList::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MapScrollList>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MapScrollList::_bundles, OptionalDependency());
}

// Start builds the list from what is stored here, so this has to come before it, or be followed by
// RetrieveDataAndUpdate. The two overloads differ in where levels come from, and each clears the
// other's source.
void MapScrollList::Initialize(std::shared_ptr<MapModel> mapModel,
                               std::shared_ptr<GameModeScreen> eventModeHandlers,
                               std::shared_ptr<LevelManager> levelManager) {
  _mapModel = std::move(mapModel);
  _eventModeHandlers = std::move(eventModeHandlers);
  _levelManager = std::move(levelManager);
  // Levels() looks at the collection first, so one left from an earlier call would hide the new
  // manager.
  _levelModelCollection = nullptr;
}

void MapScrollList::Initialize(std::shared_ptr<MapModel> mapModel,
                               std::shared_ptr<GameModeScreen> eventModeHandlers,
                               std::shared_ptr<LevelModelCollection> levelModelCollection) {
  _mapModel = std::move(mapModel);
  _eventModeHandlers = std::move(eventModeHandlers);
  _levelModelCollection = std::move(levelModelCollection);
  _levelManager = nullptr;
}

void MapScrollList::InitializeBackground(const Engyn::Ref<Engyn::Sprite>& sprite) {
  if (_topBackgroundView) _topBackgroundView->SetSprite(sprite);
  if (_botBackgroundView) _botBackgroundView->SetSprite(sprite);
}

void MapScrollList::Start() {
  Super::Start();
  // The item's size is the cell size that all the point transforms scale by. It and the reference
  // resolution have to be read before the data is loaded below, because binding a cell places its
  // nodes through those transforms.
  if (const Engyn::Ref<Engyn::SceneObject>& item = _Params.itemPrefab) {
    item->SetActive(false);
    if (Engyn::Ref<Engyn::RectTransform> rect = item->GetComponent<Engyn::RectTransform>())
      _cellSize = rect->SizeDelta();
  }
  if (Engyn::Ref<Engyn::CanvasScaler> scaler =
          GetSceneObject().GetComponentInParent<Engyn::CanvasScaler>(true))
    _referenceResolution = scaler->ReferenceResolution();
  if (Engyn::Ref<Engyn::Canvas> canvas = GetSceneObject().GetComponentInParent<Engyn::Canvas>(true)) {
    Engyn::Ref<Engyn::Canvas> rootCanvas = canvas->RootCanvas();
    if (rootCanvas && rootCanvas->WorldCamera()) _canvasCamera = rootCanvas->WorldCamera();
  }
  if (_centerButton) _centerButton->Init(this);

  if (_botBackgroundView) {
    UiEffects::SetAlpha(*_botBackgroundView, 1.f);
  }
  // The top layer starts clear and fades in over the bottom one. The sequence is built once,
  // paused and kept alive at its end, so OnFinishDownloadTexture can restart it for each world
  // change.
  if (_topBackgroundView) {
    UiEffects::SetAlpha(*_topBackgroundView, 0.f);
    auto fade = Engyn::tween::MakeSequence();
    fade->Append(Engyn::tween::Fade(*_topBackgroundView, 1.f, kBackgroundFadeSeconds));
    fade->SetId(kBackgroundFadeId);
    fade->SetAutoKill(false);
    fade->Pause();
    _backgroundAnim = fade;
  }
  // Centring needs the item count and the reversed cell list, so the data comes first.
  RetrieveDataAndUpdate();
  CenterOnCurrentLevel(false);
}

void MapScrollList::OnDestroy() {
  _life.Revoke();
  // The fade does not kill itself when it completes, so it has to be ended here.
  if (_backgroundAnim && _backgroundAnim->IsActive()) _backgroundAnim->Kill();
  _backgroundAnim = nullptr;
  _picturesAhead.reset();
  _backgroundSprites.clear();
  Super::OnDestroy();
}

// The pointer is borrowed: the collection or the manager held by this list owns the levels. It is
// null when neither is set.
const LevelModelCollection* MapScrollList::Levels() const {
  if (_levelModelCollection) return _levelModelCollection.get();
  return _levelManager ? _levelManager->Levels().get() : nullptr;
}

int32_t MapScrollList::NextLevel() const {
  return _eventModeHandlers ? _eventModeHandlers->Definition().LevelProvider().NextLevel() : 0;
}

// Data.

void MapScrollList::RetrieveDataAndUpdate() {
  // Refresh and the public centring and lock calls check this flag, so they are turned away until
  // the new items are in place.
  IsDataLoaded = false;
  _Params.Data.clear();
  // With -1 no cell matches the current location, so the next CheckWorld asks for a background
  // change even if the same world is still in the middle.
  _currentWorldIndex = -1;
  _filteredMapCellList.clear();
  if (_mapModel) {
    const LevelModelCollection* levels = Levels();
    const int32_t count = levels ? levels->GetNumOfLevels() : 0;
    _filteredMapCellList = ContentReleaseManager::GetAllMapContent(
        count, *_mapModel, ContentReleaseManager::TypeContent::RELEASED);
  }
  if (_eventModeHandlers)
    _eventModeHandlers->Definition().ContentHandler().SetContentNode(_filteredMapCellList);
  // Inserting at the front reverses the order: cells A, B, C become items C, B, A.
  // ModelToScrollIndex relies on this reversal and on both lists having the same length.
  for (const auto& cell : _filteredMapCellList) _Params.Data.insert(_Params.Data.begin(), cell);
  // The largest need of each pool over all cells, not the need of one cell: {15, 1, 0} and {12, 1,
  // 1} give {15, 1, 1}. A cell prepared to these counts can then take any item without cloning.
  _nodesAhead.fill(0);
  for (const auto& cell : _Params.Data) {
    if (!cell) continue;
    const MapCell::NodeCounts counts = MapCell::NodesOf(*cell);
    for (size_t i = 0; i < counts.size(); ++i) _nodesAhead[i] = std::max(_nodesAhead[i], counts[i]);
  }
  // The map has a few dozen cells at most: each keeps its holder once bound, so scrolling back
  // and forth binds (and allocates) nothing after the first pass.
  SetKeptBindings(static_cast<int>(_Params.Data.size()));
  ResetItems(static_cast<int>(_Params.Data.size()));
  IsDataLoaded = true;
}

void MapScrollList::RetrieveDataAndCenterOnCurrentLevel() {
  RetrieveDataAndUpdate();
  CenterOnCurrentLevel(false);
}

void MapScrollList::Refresh(bool contentPanelEndEdgeStationary, bool keepVelocity) {
  if (IsDataLoaded) Super::Refresh(contentPanelEndEdgeStationary, keepVelocity);
}

// The list plays two roles for the cell, as the transformer of its path points and as its scroll
// controller. The frame number noted here makes LateUpdate skip the cloning ahead in a frame that
// already paid for a bind.
void MapScrollList::UpdateViewsHolder(MapCellViewsHolder& holder) {
  if (holder.ItemIndex < 0 || static_cast<size_t>(holder.ItemIndex) >= _Params.Data.size()) return;
  _lastBindFrame = Engyn::Time::frameCount();
  WantPicturesAround(holder.ItemIndex);
  IMapLevelLoader* loader = _mapController ? static_cast<IMapLevelLoader*>(_mapController.Get()) : nullptr;
  holder.UpdateData(_Params.Data[static_cast<size_t>(holder.ItemIndex)], _eventModeHandlers, loader, *this,
                    this, Levels());
}

namespace {
constexpr const char* kPictureBundleSuffix = "_png";
// The bundle of a picture the game names (TextureLoadManager's form), in a room kept between calls.
const std::string& PictureBundle(const std::string& picture) {
  static std::string bundle;
  // The next call overwrites the returned text, so use it at once or copy it. A picture "a" gives
  // "a_png".
  bundle.assign(picture).append(kPictureBundleSuffix);
  return bundle;
}
}  // namespace

void MapScrollList::WantPicturesAround(int item) {
  // Made on the first bind, once the bundle service has been injected. Until then
  // ShowKeptBackground returns false and the backgrounds go through the texture loader.
  if (!_picturesAhead) {
    Lanternfold::Dependency::Services::Inject(*this);
    _picturesAhead = std::make_shared<Lanternfold::AssetBundlesClient::PicturesAhead>(_bundles);
  }
  // The window is clamped at both ends: of 10 cells, item 0 asks for cells 0 to 2, item 5 for 3 to
  // 7 and item 9 for 7 to 9.
  const int count = static_cast<int>(_Params.Data.size());
  // The cell bound now is shown within frames; the two on each side of it come next.
  for (int i = std::max(0, item - 2); i <= std::min(count - 1, item + 2); ++i) {
    const std::shared_ptr<MapCellData>& cell = _Params.Data[static_cast<size_t>(i)];
    if (!cell) continue;
    for (const std::string* picture : {&cell->BackgroundImageUnlockedPath(), &cell->NodeImage()})
      if (!picture->empty()) _picturesAhead->Want(PictureBundle(*picture), *picture);
  }
}

// Tries to show the background without a load. False means that no view was touched, so
// ChangeCurrentWorld can go on to the loader; true means that the finish handler has already run,
// inside this call.
bool MapScrollList::ShowKeptBackground(int32_t index) {
  if (!_picturesAhead || !_topBackgroundView) return false;
  const std::string& picture = _Params.Data[static_cast<size_t>(index)]->BackgroundImageUnlockedPath();
  Engyn::Ref<Engyn::Sprite> sprite;
  // Sprites made from kept textures are stored by picture name until the list is destroyed, so
  // coming back to a world reuses its sprite instead of creating another.
  for (const auto& [name, kept] : _backgroundSprites)
    if (name == picture) sprite = kept;
  if (!sprite) {
    Engyn::Ref<Engyn::Texture2D> texture = _picturesAhead->Kept(PictureBundle(picture), picture);
    if (!texture) return false;
    // As a texture load makes it: the whole picture, centred.
    sprite = Engyn::Sprite::Create(
        texture,
        Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        Engyn::Vector2(0.5f, 0.5f));
    sprite->SetName(texture->Name());
    _backgroundSprites.emplace_back(picture, sprite);
  }
  _topBackgroundView->SetEnabled(true);
  _topBackgroundView->SetSprite(sprite);
  OnFinishDownloadTexture();
  return true;
}

// Index mapping.

int32_t MapScrollList::CellIndexFromLevel(int32_t levelNumber) const {
  return _mapModel ? ModelToScrollIndex(_mapModel->GetCellDataIndexForLevel(levelNumber)) : 0;
}

// Turns a model index into an item index by counting from the end of the shown cells. With 5 shown
// cells, the one at position 0 is item 4 and the one at position 4 is item 0. Since 0 is also the
// answer for a cell that is unknown or not shown, IsValidMapLevel and TryAnimateWorldUnlock treat
// item 0 as no match.
int32_t MapScrollList::ModelToScrollIndex(int32_t modelIndex) const {
  if (modelIndex < 0 || !_mapModel) return 0;
  // Looked up among the shown cells: a released cell may follow one that is not.
  std::shared_ptr<MapCellData> cell = _mapModel->GetCellData(modelIndex);
  if (!cell) return 0;
  auto found = std::find(_filteredMapCellList.begin(), _filteredMapCellList.end(), cell);
  if (found == _filteredMapCellList.end()) return 0;
  const auto position = static_cast<int32_t>(found - _filteredMapCellList.begin());
  return std::max(0, static_cast<int32_t>(_filteredMapCellList.size()) - 1 - position);
}

bool MapScrollList::IsValidMapLevel(int32_t levelNumber) {
  return CellIndexFromLevel(levelNumber) != 0;
}

// Point transforms.

Engyn::Vector2 MapScrollList::NonZero(Engyn::Vector2 size) const {
  // Keeps the divisions in the transforms finite: (0, 1600) becomes (1, 1600). The log flag is
  // shared by the cell size and the resolution, so the message appears once per list, not once per
  // point.
  if (size.x != 0.f && size.y != 0.f) return size;
  if (!_zeroSizeLogged) Log::e("The map cell or its reference resolution has a zero side; it counts as 1");
  _zeroSizeLogged = true;
  if (size.x == 0.f) size.x = 1.f;
  if (size.y == 0.f) size.y = 1.f;
  return size;
}

Engyn::Vector2 MapScrollList::SafeCellSize() const {
  return NonZero(_cellSize);
}

Engyn::Vector2 MapScrollList::SafeReferenceResolution() const {
  return NonZero(_referenceResolution);
}

// Scales a path point to the cell's size. With a cell of 1000 x 2000 and a reference of 800 x
// 1600, the point (160, -400) gives x = 160 * 1000 / 1600 = 100 and y = -400 * 2000 / 800 = -1000;
// z is kept.
Engyn::Vector3 MapScrollList::TransformPointInCell(const Engyn::Vector3& point) const {
  const Engyn::Vector2 cell = SafeCellSize();
  const Engyn::Vector2 reference = SafeReferenceResolution();
  // Crossed on purpose: the path assets are authored this way.
  return {point.x * cell.x / reference.y, point.y * cell.y / reference.x, point.z};
}

// The previous cell lies one cell height lower in this cell's coordinates: with a height of 2000,
// a point at y -1000 comes out at -3000, and TransformPointInNextCell puts it at 1000. This lets a
// cell join its path line to points that belong to its neighbours.
Engyn::Vector3 MapScrollList::TransformPointInPrevCell(const Engyn::Vector3& point) const {
  Engyn::Vector3 p = TransformPointInCell(point);
  p.y -= SafeCellSize().y;
  return p;
}

Engyn::Vector3 MapScrollList::TransformPointInNextCell(const Engyn::Vector3& point) const {
  Engyn::Vector3 p = TransformPointInCell(point);
  p.y += SafeCellSize().y;
  return p;
}

// The cell height cancels out, which leaves point.y over the reference width: -400 / 800 is -0.5,
// whatever the height of the cell.
float MapScrollList::GetPointNormalizedHeightInCell(const Engyn::Vector3& point) const {
  return TransformPointInCell(point).y / SafeCellSize().y;
}

// Centring.

void MapScrollList::CenterOnCellWithLevel(int32_t levelNumber, CenterViewType centerViewType, bool smooth,
                                          float delta) {
  const int32_t item = CellIndexFromLevel(levelNumber);
  // Also stops an empty list, where the index falls back to 0 and the item count is 0.
  if (item < 0 || item >= ItemsCount()) return;
  // The offset is a fraction of the cell height. -0.5 stands for the cell as a whole and is kept
  // for ON_WORLD, for a level without a path point and for item 0, which is also where unknown
  // levels land. Otherwise the level's own height replaces it: a point at -0.3 with a delta of 0.1
  // scrolls to -0.2.
  float h = -0.5f;
  PathData::PointPtr point = _mapModel ? _mapModel->GetPathPointDataForLevel(levelNumber) : nullptr;
  if (item != 0 && point && centerViewType == CenterViewType::ON_LEVEL)
    h = GetPointNormalizedHeightInCell(point->position);
  const float offset = h + delta;
  if (smooth)
    SmoothScrollTo(item, kSmoothScrollSeconds, offset, 0.f, {}, true);
  else
    ScrollTo(item, offset, 0.f);
}

void MapScrollList::CenterOnCurrentLevel(bool smooth) {
  CenterOnCellWithLevel(NextLevel(), CenterViewType::ON_LEVEL, smooth, kLevelCentreDelta);
}

void MapScrollList::CenterOnCurrentWorld() {
  CenterOnCellWithLevel(NextLevel(), CenterViewType::ON_WORLD, false, 0.f);
}

// The checked entry point: before the data is loaded it logs and leaves the scroll position alone,
// while the two methods it calls do not test the flag themselves.
void MapScrollList::CenterScrollViewOn(CenterViewType centerViewType) {
  if (!IsDataLoaded) {
    Log::e(kNotLoaded);
    return;
  }
  if (centerViewType == CenterViewType::ON_WORLD)
    CenterOnCurrentWorld();
  else
    CenterOnCurrentLevel(false);
}

// World lock and unlock.

void MapScrollList::ForceWorldLock() {
  if (!IsDataLoaded) {
    Log::e(kNotLoaded);
    return;
  }
  // Only a cell that has a holder can be locked; if the next level's item has none, nothing
  // happens and nothing is logged.
  if (MapCellViewsHolder* holder = HolderOfItem(CellIndexFromLevel(NextLevel()))) holder->ForceWorldLock();
}

// Returns whether the unlock was handed to a cell. On false mapView has not been passed on, so the
// caller must not wait for this animation.
bool MapScrollList::TryAnimateWorldUnlock(MapViewController* mapView) {
  if (!IsDataLoaded) {
    Log::e(kNotLoaded);
    return false;
  }
  const int32_t item = CellIndexFromLevel(NextLevel());
  MapCellViewsHolder* holder = item != 0 ? HolderOfItem(item) : nullptr;
  if (!holder) return false;
  holder->AnimateWorldUnlock(mapView);
  return true;
}

void MapScrollList::UpdateCanvasOrder(int32_t order) {
  // Reaches the visible cells only; the others keep the order they had.
  for (MapCellViewsHolder* holder : VisibleHolders()) holder->UpdateCanvasOrder(order);
}

// Every frame.

void MapScrollList::LateUpdate() {
  Super::LateUpdate();
  if (_picturesAhead) _picturesAhead->Collect();
  // Runs every frame because a change refused during a load or a fade is not queued; it goes
  // through on a later pass.
  CheckWorld();
  CheckLevelVisibility();
  if (_lastBindFrame != Engyn::Time::frameCount()) PrepareCellAhead();
}

void MapScrollList::PrepareCellAhead() {
  // About 0.1 ms of clones a frame; a cell's twenty-odd nodes are ready in a few frames, sooner
  // than the next cell comes into view at the list's fastest scroll.
  constexpr int32_t kNodesAheadPerFrame = 6;
  // All zeros means that no cell places a node, so there is nothing to clone.
  if (!IsDataLoaded || _nodesAhead == decltype(_nodesAhead){}) return;
  // HolderAhead may return an existing holder or create one; comparing the count before and after
  // tells the two apart.
  const int made = HoldersCreated();
  auto* holder = static_cast<MapCellViewsHolder*>(HolderAhead());
  // A holder made now (its cell cloned) is this frame's share.
  if (!holder || HoldersCreated() != made || !holder->Cell()) return;
  // From empty pools, counts of {15, 1, 1} take three such frames: 6, 6 and 5 nodes.
  holder->Cell()->PrepareNodes(_nodesAhead, kNodesAheadPerFrame);
}

// Picks the bound, active cell whose world marker is nearest to y = -2. Markers at -1.5 and 3 are
// 0.5 and 5 away, so the first wins; on a tie the earlier holder stays. A cell of the same
// location only moves the index, without a new background or an OnWorldChanged.
void MapScrollList::CheckWorld() {
  int32_t best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (Engyn::ItemViewsHolder* bound : Bound()) {
    auto* holder = static_cast<MapCellViewsHolder*>(bound);
    if (!holder->root || !holder->root->GetSceneObject().ActiveInHierarchy()) continue;
    const float distance = std::fabs(holder->GetChangeWorldMarkerPosition().y + 2.f);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = holder->ItemIndex;
    }
  }
  if (best < 0 || best == _currentWorldIndex) return;
  if (AreFromSameLocation(best, _currentWorldIndex))
    _currentWorldIndex = best;
  else
    ChangeCurrentWorld(best);
}

bool MapScrollList::AreFromSameLocation(int32_t i, int32_t j) const {
  if (i == j) return true;
  const auto count = static_cast<int32_t>(_Params.Data.size());
  // The index is -1 after a reload, and this makes it differ from every cell.
  if (i < 0 || j < 0 || i >= count || j >= count) return false;
  const auto& a = _Params.Data[static_cast<size_t>(i)];
  const auto& b = _Params.Data[static_cast<size_t>(j)];
  return a && b && a->WorldMapNodeName() == b->WorldMapNodeName();
}

bool MapScrollList::IsBackgroundFading() const {
  return _backgroundAnim && _backgroundAnim->IsPlaying();
}

void MapScrollList::ChangeCurrentWorld(int32_t index) {
  // A refused request leaves _currentWorldIndex as it was, so CheckWorld asks again next frame,
  // with whichever world is nearest by then.
  if (_isLoadingTexture || IsBackgroundFading()) return;
  if (index < 0 || static_cast<size_t>(index) >= _Params.Data.size()) return;
  // The finish and fail handlers take no index and read it from here, so it must not change while
  // a load runs. Both handlers clear the loading flag; without that no later world could be shown.
  _loadingWorldIndex = index;
  _isLoadingTexture = true;
  // The old picture moves to the bottom layer together with its material, so a grey world stays
  // grey, and remains in view while the top layer is clear. This has to happen before the new
  // sprite is set, which would overwrite the one to copy.
  if (_botBackgroundView && _topBackgroundView) {
    _botBackgroundView->SetSprite(_topBackgroundView->GetSprite());
    _botBackgroundView->SetMaterial(_topBackgroundView->GetMaterial());
    UiEffects::SetAlpha(*_botBackgroundView, 1.f);
  }
  if (_topBackgroundView) {
    UiEffects::SetAlpha(*_topBackgroundView, 0.f);
  }
  if (_backgroundFX) _backgroundFX->SetActive(false);
  if (ShowKeptBackground(index)) return;
  // The load may outlive the list, so the callbacks hold a reference that they test before use.
  Engyn::Ref<MapScrollList> self(this);
  const std::string& picture = _Params.Data[static_cast<size_t>(index)]->BackgroundImageUnlockedPath();
  TextureLoadManager::LoadTexture(
      picture, _topBackgroundView, ShowSpinner::FALSE, 0.5f,
      [self] {
        if (self) self->OnFinishDownloadTexture();
      },
      [self] {
        if (self) self->OnFailDownloadTexture();
      });
}

void MapScrollList::OnFailDownloadTexture() {
  // The previous picture stays and the world counts as shown (no retry every frame); later
  // world changes show again.
  _isLoadingTexture = false;
  _currentWorldIndex = _loadingWorldIndex;
  std::string name;
  if (_loadingWorldIndex >= 0 && static_cast<size_t>(_loadingWorldIndex) < _Params.Data.size())
    name = _Params.Data[static_cast<size_t>(_loadingWorldIndex)]->BackgroundImageUnlockedPath();
  Log::e("The map background \"" + name + "\" could not be loaded");
  // Undoes the swap made by ChangeCurrentWorld: the old picture was copied to the bottom layer and
  // the top made clear, so copying it back and restoring the alpha shows it again without a fade.
  // OnWorldChanged is not raised.
  if (_topBackgroundView && _botBackgroundView) {
    _topBackgroundView->SetSprite(_botBackgroundView->GetSprite());
    _topBackgroundView->SetMaterial(_botBackgroundView->GetMaterial());
    UiEffects::SetAlpha(*_topBackgroundView, 1.f);
  }
}

void MapScrollList::OnFinishDownloadTexture() {
  _isLoadingTexture = false;
  // The data may have been replaced by a shorter list during the load. The flag is already cleared
  // by then, so the next world change can still start.
  if (_loadingWorldIndex < 0 || static_cast<size_t>(_loadingWorldIndex) >= _Params.Data.size()) return;
  const std::shared_ptr<MapCellData>& cell = _Params.Data[static_cast<size_t>(_loadingWorldIndex)];
  // Only a coming-soon world is shown locked outright: an event's map has none, and its top item
  // is the event's own world.
  const bool comingSoon = _loadingWorldIndex == kComingSoonWorldIndex && cell && cell->IsComingSoon();
  // A missing cell or map model counts as locked. A locked world gets the greyscale material and
  // no particles; an unlocked one gets an empty material reference, which removes the grey left by
  // the world before.
  const bool unlocked = cell && !comingSoon && _mapModel && _mapModel->IsLocationUnlocked(*cell);
  if (_topBackgroundView)
    _topBackgroundView->SetMaterial(unlocked ? Engyn::Ref<Engyn::Material>() : _greyscaleMaterial);
  if (unlocked && !cell->BackgroundParticles().empty() && GetSceneObject().ActiveInHierarchy() &&
      _backgroundFX) {
    _backgroundFX->SetActive(true);
    static std::string effect;  // room kept between world changes
    effect.assign(kEffectsFolder).append(cell->BackgroundParticles());
    UIParticleEffect::Show(effect, *_backgroundFX);
  }
  OnWorldChanged.Raise(cell, unlocked);
  // The fade starts only now, with the new sprite and material already on the top layer, so
  // neither changes halfway through it.
  if (_backgroundAnim) _backgroundAnim->Restart();
  _currentWorldIndex = _loadingWorldIndex;
}

// Level visibility.

Engyn::Ref<Engyn::Camera> MapScrollList::CanvasCamera() const {
  // Only Start stores the camera. One found below is looked up again on each call.
  if (_canvasCamera) return _canvasCamera;
  // A screen's canvas gets its camera when the screen is pushed, after its list was set up.
  if (Engyn::Ref<Engyn::Canvas> canvas = GetSceneObject().GetComponentInParent<Engyn::Canvas>(true))
    if (Engyn::Ref<Engyn::Canvas> root = canvas->RootCanvas()) return root->WorldCamera();
  return {};
}

bool MapScrollList::IsLevelVisible(int32_t levelNumber) const {
  const Engyn::Ref<Engyn::Camera> camera = CanvasCamera();
  if (!camera) return false;
  // An unknown level maps to item 0, whose cell has no node for it, so the answer is still false.
  MapCellViewsHolder* holder = HolderOfItem(CellIndexFromLevel(levelNumber));
  if (!holder || !holder->root || !holder->root->GetSceneObject().ActiveInHierarchy()) return false;
  Engyn::Ref<NodeLevel> node = holder->GetLevelNode(levelNumber);
  if (!node) return false;
  Engyn::Ref<Engyn::RectTransform> rect = node->GetSceneObject().GetComponent<Engyn::RectTransform>();
  return rect && QPRenderUtils::IsVisibleFrom(*rect, camera.Get());
}

void MapScrollList::CheckLevelVisibility() {
  // Without a listener the check is skipped and the remembered state stays as it was, so a later
  // listener is told at the first difference from that state.
  if (_onLevelVisibilityUpdate.Empty() || !_eventModeHandlers) return;
  const bool visible = IsLevelVisible(NextLevel());
  // Listeners hear about changes only, not about every frame.
  if (visible == _wasCurrentLevelVisible) return;
  _wasCurrentLevelVisible = visible;
  _onLevelVisibilityUpdate.Raise(visible);
}
