/*
 * Puts a live-ops item on a tile and plays out its collection. Init lets the model add the
 * feature's controller to this object, and that controller then supplies the icon's asset and is
 * told when the item is collected.
 */
#include "game/board-screens/ui/FeatureCollectible.hpp"

#include "game/board-screens/ui/CollectibleRecords.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void FeatureCollectible::Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                              ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, model, baseBoardController);
  _featureCollectibleModel = std::dynamic_pointer_cast<FeatureCollectibleModel>(model);
  // Cleared first, so a model of another kind does not leave an earlier controller in place.
  _featureCollectibleController = {};
  if (_featureCollectibleModel)
    _featureCollectibleController = _featureCollectibleModel->AddFeatureBehavior(GetSceneObject());
  if (!_icon) return;
  _icon->GetSceneObject().SetActive(false);
  // Without a controller there is no asset to load, and the icon stays hidden.
  if (!_featureCollectibleController) return;
  // The callback captures this reference rather than `this`, and checks it when the load ends.
  Engyn::Ref<Engyn::Image> icon = _icon;
  TextureLoadManager::LoadTexture(_featureCollectibleController->GetCollectibleVisualAssetId(), icon,
                                  ShowSpinner::FALSE, 0.5f, [icon] {
                                    if (icon) icon->GetSceneObject().SetActive(true);
                                  });
}

void FeatureCollectible::OnCollecting() {
  if (_featureCollectibleController) _featureCollectibleController->OnCollectingImpl();
  CollectibleRecords::RecordCollected(*this, _baseBoardController);
  Tile* tile = DrawnTile();
  if (_travelingFeatureCollectible && tile && tile->FxContainer()) {
    Engyn::Ref<TravelingFeatureCollectible> flying =
        TransformExtension::InstantiateElement(tile->FxContainer().Get(), _travelingFeatureCollectible);
    if (flying) {
      // Placed at the tile's centre and set up while the visuals are still active; they are
      // switched off further down.
      flying->GetTransform().SetPosition(tile->Center());
      flying->Setup(_visualsContainer, Engyn::Ref<Tile>(tile));
    }
  }
  SoundPlayer::Play(kCollectedSound);
  if (_visualsContainer) _visualsContainer->GetSceneObject().SetActive(false);
  Disable();
}
