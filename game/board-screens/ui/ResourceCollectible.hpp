#pragma once
#include <memory>

#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

// A resource on a tile: its coin turns every few seconds; collected, the coin flies to the top
// bar's counter of the resource, and once it has landed (and the tile's running animation has
// ended) the resource is given, tracked.
class ResourceCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(ResourceCollectible, (CollectibleBehaviour))
 public:
  static constexpr const char* kCollectedSound = "sfx_coin_collected_01";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_coinIcon", _coinIcon);
    v("_coinAnimator", _coinAnimator);
    v("_travelingCoin", _travelingCoin);
    v("_animationDelay", _animationDelay);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::RESOURCE;
  }
  // Disabled at once for a model that is not a resource's.
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  // Stays off when the model was of another kind.
  void Enable() override;
  void OnCollecting() override;

  const std::shared_ptr<ResourceCollectibleModel>& ResourceModel() const { return _resourceModel; }
  bool KeepAnimating() const { return _keepAnimating; }
  const Engyn::Ref<Engyn::Image>& CoinIcon() const { return _coinIcon; }

 protected:
  void OnDestroy() override;

 private:
  static Engyn::Routine IdleAnimation(Engyn::WeakRef<ResourceCollectible> self, float delay);
  void StopIdle();
  void OnCoinArrived();
  // Through the tile, tracked ("map", "resource"), then the item goes.
  void GiveAndDisable();

  Engyn::Ref<Engyn::Image> _coinIcon;
  Engyn::Ref<Engyn::LegacyAnimation> _coinAnimator;
  Engyn::Ref<TravelingElementUIExtension> _travelingCoin;
  float _animationDelay = 5.f;
  Engyn::Routine _idleRoutine;
  bool _keepAnimating = false;
  std::shared_ptr<ResourceCollectibleModel> _resourceModel;
  Engyn::Subscription _coinArrival;
};
