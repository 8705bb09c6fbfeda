/*
 * Runs a resource item on a tile from its idle coin animation to the payout. Init checks the model
 * and starts the repeating animation; OnCollecting stops it and sends a travelling coin to the top
 * bar, whose arrival queues GiveAndDisable on the tile. Where there is no counter or no coin to
 * send, GiveAndDisable runs directly. _resourceModel is the gate: while it is null, Enable and
 * OnCollecting do nothing.
 */
#include "game/board-screens/ui/ResourceCollectible.hpp"

#include "game/board-screens/ui/CollectibleRecords.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/ResourceContainer.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ResourceCollectible::Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                               ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, model, baseBoardController);
  _resourceModel = std::dynamic_pointer_cast<ResourceCollectibleModel>(model);
  if (!_resourceModel) {
    Disable();
    return;
  }
  _keepAnimating = true;
  // Comes before the start below, so that a repeated Init leaves one idle routine and not two.
  StopIdle();
  if (GetSceneObject().ActiveInHierarchy())
    _idleRoutine = StartCoroutine(IdleAnimation(
        Engyn::WeakRef<ResourceCollectible>(Engyn::Ref<ResourceCollectible>(this)), _animationDelay));
}

Engyn::Routine ResourceCollectible::IdleAnimation(Engyn::WeakRef<ResourceCollectible> self, float delay) {
  while (true) {
    {
      // Locked in a scope of its own, so the strong reference is gone before the wait and the
      // routine does not keep the item alive through it. The checks are made again afterwards,
      // since the item may have been collected or destroyed meanwhile. With a delay of 5 the coin
      // first plays after 5 seconds, not at once.
      Engyn::Ref<ResourceCollectible> item = self.Lock();
      if (!item || !item->_keepAnimating) co_return;
    }
    co_yield Engyn::WaitForSeconds{delay};
    Engyn::Ref<ResourceCollectible> item = self.Lock();
    if (!item || !item->_keepAnimating) co_return;
    if (item->_coinAnimator) item->_coinAnimator->Play();
  }
}

void ResourceCollectible::StopIdle() {
  if (_idleRoutine) StopCoroutine(_idleRoutine);
  _idleRoutine = {};
}

void ResourceCollectible::Enable() {
  if (_resourceModel) CollectibleBehaviour::Enable();
}

void ResourceCollectible::OnCollecting() {
  // A model of another kind disabled the item at init.
  if (!_resourceModel) return;
  CollectibleRecords::RecordCollected(*this, _baseBoardController);
  Tile* tile = DrawnTile();
  const ResourceContainer* counter =
      tile && tile->TopBarView() ? tile->TopBarView()->GetResourceContainer(_resourceModel->ResourceType)
                                 : nullptr;
  _keepAnimating = false;
  StopIdle();
  // No counter to fly to: the resource is given at once, as rewards without a counter are.
  if (!counter || !counter->Container || !_travelingCoin) {
    GiveAndDisable();
    return;
  }
  Engyn::Ref<TravelingElementUIExtension> coin =
      TransformExtension::InstantiateElement(counter->Container.Get(), _travelingCoin);
  if (!coin) {
    GiveAndDisable();
    return;
  }
  coin->GetTransform().SetPosition(_coinIcon ? _coinIcon->GetTransform().Position()
                                             : GetTransform().Position());
  // Hidden once its position has been read, so that the icon itself seems to fly off.
  if (_coinIcon) _coinIcon->GetSceneObject().SetActive(false);
  coin->Setup(counter->Icon ? counter->Icon->GetComponent<Engyn::RectTransform>()
                            : Engyn::Ref<Engyn::RectTransform>());
  // Subscribed before TravelTo, so that no arrival can be missed.
  _coinArrival =
      coin->OnComplete().Subscribe(Engyn::Action<>::Bind(this, &ResourceCollectible::OnCoinArrived));
  coin->TravelTo(counter->Container->Position(), true);
  SoundPlayer::Play(kCollectedSound);
}

void ResourceCollectible::OnCoinArrived() {
  // Dropped first, so that one flight queues one payout.
  _coinArrival = {};
  Tile* tile = DrawnTile();
  if (!tile) {
    Disable();
    return;
  }
  // After whatever already runs on the tile.
  Engyn::WeakRef<ResourceCollectible> self(Engyn::Ref<ResourceCollectible>(this));
  tile->LaunchSequence(Engyn::tween::MakeSequence(), [self] {
    if (Engyn::Ref<ResourceCollectible> item = self.Lock()) item->GiveAndDisable();
  });
}

void ResourceCollectible::GiveAndDisable() {
  if (Tile* tile = DrawnTile())
    tile->GiveResource(_resourceModel->ResourceType, _resourceModel->Amount, Type(), true);
  Disable();
}

void ResourceCollectible::OnDestroy() {
  _keepAnimating = false;
  _coinArrival = {};
  CollectibleBehaviour::OnDestroy();
}
