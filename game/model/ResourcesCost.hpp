#pragma once
#include "game/model/ICost.hpp"
#include "game/model/ResourcePool.hpp"

class NotEnoughResourcesError;

// A price in resources, paid from the player's wallet.
class ResourcesCost : public Engyn::Object, public ICost {
 public:
  explicit ResourcesCost(ResourcePool costPool) : CostPool(std::move(costPool)) {}

  // Null when the wallet covers the price, else what is missing.
  std::shared_ptr<NotEnoughResourcesError> CheckEnoughResources(PlayerModel& playerModel) const;
  void Validate(PlayerModel& playerModel, Completion finished) override;
  // Takes the price from the wallet (not tracked); throws ModelException, changing nothing, when
  // the wallet does not cover it.
  void Spend(PlayerModel& playerModel) override;
  // Multiplies every entry by (1 − discountPercentage / 100), halves to even.
  void ApplyDiscount(double discountPercentage);
  std::string ToString() const override { return CostPool.ToString(); }

  ResourcePool CostPool;
};
