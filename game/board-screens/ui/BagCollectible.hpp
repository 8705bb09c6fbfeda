#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board-screens/ui/CustomTravelParticleController.hpp"
#include "game/model/BagCollectibleModel.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/assets/Sprite.hpp"

class TrackingManager;

// A bag of gold on a tile: collected, its gold rises from the tile and flies to the gold counter,
// and the bag goes once its shrink and every flight have ended.
class BagCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(BagCollectible, (CollectibleBehaviour))
 public:
  // The services it is given when its reward lands (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BagCollectible>& d);
  static constexpr const char* kNotCoinError = "Bag collectible only supports coin resources, found ";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_travelPointsParticle", _travelPointsParticle);
    v("_coinSprite", _coinSprite);
    v("_travelingCoin", _travelingCoin);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::BAG;
  }
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  void OnCollecting() override;
  // The end of one flight of the reward: tracked, recorded on the board, the particles gone.
  void ParticleFinishAnimation(TravelParticleController& controller);

  const std::shared_ptr<BagCollectibleModel>& BagModel() const { return _bagModel; }
  int32_t DisablingLocker() const { return _disablingLocker; }

 private:
  void PopReward();
  void TryDisabling();
  void ReleaseLock();

  Engyn::Ref<CustomTravelParticleController> _travelPointsParticle;
  Engyn::Ref<Engyn::Sprite> _coinSprite;
  Engyn::Ref<TravelingElementUIExtension> _travelingCoin;
  std::shared_ptr<BagCollectibleModel> _bagModel;
  int32_t _disablingLocker = 0;
  std::shared_ptr<TrackingManager> _tracking;
};
