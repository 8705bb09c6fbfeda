/*
 * Pays out a collected bag and takes it off the tile once nothing is still moving. OnCollecting
 * starts two things side by side: the reward burst from PopReward and the animator's shrink. Both
 * share the counter _disablingLocker, raised once for the shrink and once for each gold entry that
 * flies. Each ending passes through ReleaseLock, and the release that brings the counter to zero
 * calls Disable.
 */
#include "game/board-screens/ui/BagCollectible.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/CollectibleRecords.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

using ResourceType = QPResourcesUtils::ResourceType;

void BagCollectible::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BagCollectible>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&BagCollectible::_tracking, OptionalDependency());
}

void BagCollectible::Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
                          ::BaseBoardController* baseBoardController) {
  CollectibleBehaviour::Init(tile, model, baseBoardController);
  // A model of another kind casts to null; PopReward then returns early and the bag shrinks
  // without paying anything.
  _bagModel = std::dynamic_pointer_cast<BagCollectibleModel>(model);
}

void BagCollectible::OnCollecting() {
  CollectibleRecords::RecordCollected(*this, _baseBoardController);
  PopReward();
  // The shrink's own lock. With one gold flight still in the air the counter is 2 here: the first
  // ending makes it 1, the second makes it 0 and the bag goes.
  ++_disablingLocker;
  // Without an animator no callback would ever give the shrink's lock back, so it is released
  // right here; a running flight still holds its own.
  if (!_animator) {
    TryDisabling();
    return;
  }
  // The callback holds the bag weakly, so a shrink that outlasts the bag finds nothing to release.
  Engyn::WeakRef<BagCollectible> self(Engyn::Ref<BagCollectible>(this));
  _animator->PlayDisable([self] {
    if (Engyn::Ref<BagCollectible> bag = self.Lock()) bag->TryDisabling();
  });
}

void BagCollectible::PopReward() {
  // These early returns come before any lock is taken, so a bag that cannot show its reward waits
  // for the shrink alone.
  if (!_bagModel || !_travelPointsParticle || !_baseBoardController) return;
  Engyn::Ref<Engyn::RectTransform> container = _baseBoardController->Layout.BoardFxContainer();
  if (!container) return;
  Engyn::Ref<CustomTravelParticleController> particles =
      TransformExtension::InstantiateElement(container.Get(), _travelPointsParticle);
  if (!particles) return;
  if (auto rect = particles->GetComponent<Engyn::RectTransform>()) {
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchorMin({0.5f, 0.5f});
    if (Tile* tile = DrawnTile()) rect->SetPosition(tile->GetTransform().Position());
    // The size comes from the template's rect, not from the copy now sitting in the effects
    // container.
    if (auto own = _travelPointsParticle->GetComponent<Engyn::RectTransform>())
      TransformExtension::SetSize(*rect, TransformExtension::Size(*own));
  }
  const std::string gold = QPResourcesUtils::ResourceTypeToName(ResourceType::GOLD);
  bool flying = false;
  Engyn::WeakRef<BagCollectible> self(Engyn::Ref<BagCollectible>(this));
  for (const auto& [name, amount] : _bagModel->Reward) {
    // Entries are matched by resource name; anything but gold is logged and skipped without a
    // lock.
    if (name != gold) {
      Lanternfold::Base::Log::e(std::string(kNotCoinError) + name);
      continue;
    }
    particles->GetSceneObject().SetActive(true);
    // Counted before the flight starts: a burst with nothing to fly ends at once.
    ++_disablingLocker;
    flying = true;
    particles->Animate(
        static_cast<int>(amount),
        [self](TravelParticleController& controller) {
          if (Engyn::Ref<BagCollectible> bag = self.Lock()) bag->ParticleFinishAnimation(controller);
        },
        _baseBoardController->Layout.TopBarController(), _travelingCoin, ResourceType::GOLD, _coinSprite);
  }
  // Nothing to fly: the unused burst does not stay in the board's effects.
  if (!flying && particles) Engyn::Destroy(&particles->GetSceneObject());
}

void BagCollectible::ParticleFinishAnimation(TravelParticleController& controller) {
  // Injected at landing, just before _tracking is read, so the reward is tracked with the service
  // of that moment.
  Lanternfold::Dependency::Services::Inject(*this);
  if (controller.ResourceType != ResourceType::TRAVEL_POINTS &&
      controller.ResourceType != ResourceType::CURRENT_LEVEL_TRAVEL_POINTS)
    if (_tracking)
      _tracking->Economy.EconomyTrack({.ResourceType = controller.ResourceType,
                                       .Amount = controller.Score,
                                       .BaseBoard = _baseBoardController,
                                       .Category = "map",
                                       .Subcategory = CollectibleRecords::TrackingName(Type())});
  // The board is updated while the tile can still be asked for, before the release below may
  // disable the bag.
  if (_baseBoardController)
    if (Tile* tile = DrawnTile()) _baseBoardController->UpdateFinishedLevelData(*tile, Type());
  Engyn::Destroy(&controller.GetSceneObject());
  ReleaseLock();
}

void BagCollectible::TryDisabling() {
  ReleaseLock();
}

void BagCollectible::ReleaseLock() {
  // Only an exact zero disables, so each release must pair with one earlier increment.
  if (--_disablingLocker == 0) Disable();
}
