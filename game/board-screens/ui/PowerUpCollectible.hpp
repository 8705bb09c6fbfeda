#pragma once
#include <memory>

#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/model/PowerUpCollectibleModel.hpp"
#include "platform/engyn/ui/Image.hpp"

// A power-up on a tile: collected, the board plays a hint (select and hint power-ups) or a super
// hint from the item's icon. The power-up never reaches the wallet.
class PowerUpCollectible : public CollectibleBehaviour {
  ENGYN_TYPE(PowerUpCollectible, (CollectibleBehaviour))
 public:
  static constexpr const char* kCollectedSound = "btn_tip";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_powerUpIcon", _powerUpIcon);
  }

  BaseCollectibleModel::CollectibleType Type() const override {
    return BaseCollectibleModel::CollectibleType::POWER_UP;
  }
  // Shows the power-up's big icon; disabled at once for a model that is not a power-up's.
  void Init(const Engyn::Ref<TileState>& tile, std::shared_ptr<BaseCollectibleModel> model,
            ::BaseBoardController* baseBoardController) override;
  // Stays off when the model was of another kind.
  void Enable() override;
  void OnCollecting() override;

  const std::shared_ptr<PowerUpCollectibleModel>& PowerUpModel() const { return _powerUpModel; }
  const Engyn::Ref<Engyn::Image>& PowerUpIcon() const { return _powerUpIcon; }

 private:
  Engyn::Ref<Engyn::Image> _powerUpIcon;
  std::shared_ptr<PowerUpCollectibleModel> _powerUpModel;
};
