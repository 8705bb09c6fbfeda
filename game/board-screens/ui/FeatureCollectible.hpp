#pragma once
#include <memory>

#include "game/board-screens/IFeatureCollectibleController.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board-screens/ui/TravelingFeatureCollectible.hpp"
#include "game/model/FeatureCollectibleModel.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Image.hpp"

// A live-ops feature's item on a tile: the feature's behaviour, added by its model, names the
// icon and reacts to the collection; a "+1" rises from the tile.
class FeatureCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(FeatureCollectible, (CollectibleBehaviour))
 public:
  static constexpr const char* kCollectedSound = "sfx_coin_collected_01";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_visualsContainer", _visualsContainer);
    v("_icon", _icon);
    v("_travelingFeatureCollectible", _travelingFeatureCollectible);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::FEATURE_COLLECTIBLE;
  }
  // The feature's behaviour added to the object; the icon hidden until its picture has loaded.
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  void OnCollecting() override;

  const Engyn::Ref<IFeatureCollectibleController>& FeatureCollectibleController() const {
    return _featureCollectibleController;
  }
  const Engyn::Ref<Engyn::Image>& Icon() const { return _icon; }
  const Engyn::Ref<Engyn::RectTransform>& VisualsContainer() const { return _visualsContainer; }

 private:
  Engyn::Ref<Engyn::RectTransform> _visualsContainer;
  Engyn::Ref<Engyn::Image> _icon;
  Engyn::Ref<TravelingFeatureCollectible> _travelingFeatureCollectible;
  Engyn::Ref<IFeatureCollectibleController> _featureCollectibleController;
  std::shared_ptr<FeatureCollectibleModel> _featureCollectibleModel;
};
