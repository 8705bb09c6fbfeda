/*
 * Creates the item shown on a tile by copying a template of the model's kind, laying the copy over
 * the tile and initialising its behaviour with the board. SetBoard has to come before
 * SpawnCollectible, because the board supplies the tile's view and is passed on to the behaviour.
 * Copies become children of the spawner's transform, which is how Clear finds them again without a
 * list.
 */
#include "game/board-screens/ui/CollectibleSpawner.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

void RefreshLayerCameras(const Engyn::WeakRef<Lanternfold::GUIControl::UILayersController>& bound) {
  using Lanternfold::GUIControl::UILayersController;
  using Lanternfold::GUIControl::UIViewController;
  Engyn::Ref<UILayersController> layers;
  // A provider that is set wins over the injected layers, even when it returns none.
  if (const UIViewController::LayersProvider& provider = UIViewController::LayersControllerProvider())
    layers = provider();
  else
    layers = bound.Lock();
  if (layers) layers->RefreshCameras();
}

}  // namespace

void CollectibleSpawner::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<CollectibleSpawner>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&CollectibleSpawner::_layers, OptionalDependency());
}

void CollectibleSpawner::SetBoard(::BaseBoardController* board) {
  _baseBoardController = board;
}

Engyn::Ref<ICollectible> CollectibleSpawner::SpawnCollectible(
    const std::shared_ptr<BaseCollectibleModel>& collectibleModel, const Engyn::Ref<TileState>& tile) {
  if (!collectibleModel) return {};
  Engyn::Ref<ICollectible> item;
  for (const auto& itemTemplate : _collectibleTemplates) {
    if (!itemTemplate) continue;
    Engyn::Ref<ICollectible> kind = itemTemplate->GetComponent<ICollectible>();
    if (!kind || kind->Type() != collectibleModel->Type) continue;
    Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(itemTemplate, &GetTransform(), false);
    // A failed copy ends the search: later templates of the same kind are not tried.
    if (!copy) break;
    item = copy->GetComponent<ICollectible>();
    Tile* tileComponent = _baseBoardController ? _baseBoardController->Tiles.TileView(tile) : nullptr;
    auto* itemRect = dynamic_cast<Engyn::RectTransform*>(&copy->GetTransform());
    auto* tileRect =
        tile && tileComponent ? dynamic_cast<Engyn::RectTransform*>(&tileComponent->GetTransform()) : nullptr;
    // Placement comes before Init and Enable, so both find the item where its tile is. Without a
    // board or a tile view the copy keeps the placement it was created with.
    if (itemRect && tileRect) SetSizeCollectible(*itemRect, *tileRect);
    if (item) {
      // The items on the board are behaviours; an item of another kind has nothing to set up.
      if (Engyn::Ref<CollectibleBehaviour> behaviour = copy->GetComponent<CollectibleBehaviour>())
        behaviour->Init(tile, collectibleModel, _baseBoardController);
      item->Enable();
    }
    break;
  }
  // Runs even when no template matched; it fills _layers just before the cameras need it.
  Lanternfold::Dependency::Services::Inject(*this);
  RefreshLayerCameras(_layers);
  return item;
}

void CollectibleSpawner::SetSizeCollectible(Engyn::RectTransform& collectibleRect,
                                            const Engyn::RectTransform& tileRect) {
  // The pivot and anchors go first because the position and offsets are expressed relative to
  // them.
  collectibleRect.SetPivot(tileRect.Pivot());
  collectibleRect.SetAnchorMax(tileRect.AnchorMax());
  collectibleRect.SetAnchorMin(tileRect.AnchorMin());
  collectibleRect.SetAnchoredPosition(tileRect.AnchoredPosition());
  collectibleRect.SetOffsetMax(tileRect.OffsetMax());
  collectibleRect.SetOffsetMin(tileRect.OffsetMin());
}

void CollectibleSpawner::Clear() {
  Engyn::Transform& own = GetTransform();
  // Counts down so that the indices still to visit stay valid if a destroyed child leaves the list
  // at once.
  for (int i = own.ChildCount() - 1; i >= 0; --i) Engyn::Destroy(&own.GetChild(i).GetSceneObject());
}
