/*
 * Checks, pays and discounts a price; Validate reports the result of CheckEnoughResources, while
 * Spend throws it.
 */
#include "game/model/ResourcesCost.hpp"

#include "game/model/ModelException.hpp"
#include "game/model/NotEnoughResourcesError.hpp"
#include "game/model/PlayerModel.hpp"

std::shared_ptr<NotEnoughResourcesError> ResourcesCost::CheckEnoughResources(PlayerModel& playerModel) const {
  const ResourcePool& wallet = playerModel.Resources();
  if (wallet.CanSubstract(CostPool)) return nullptr;
  return std::make_shared<NotEnoughResourcesError>(ResourcePool::Missing(wallet, CostPool));
}

void ResourcesCost::Validate(PlayerModel& playerModel, Completion finished) {
  if (finished) finished(CheckEnoughResources(playerModel));
}

void ResourcesCost::Spend(PlayerModel& playerModel) {
  // Must come before the subtraction, which would itself let the wallet go negative.
  if (auto error = CheckEnoughResources(playerModel)) throw ModelException(std::move(error));
  playerModel.Resources().Substract(CostPool);
}

void ResourcesCost::ApplyDiscount(double discountPercentage) {
  // 25 percent gives a factor of 0.75: 100 becomes 75, and 10 becomes 7.5, stored as 8.
  CostPool.Multiply(1.0 - discountPercentage / 100.0);
}
