/*
 * Spends from inside the validation's callback, which holds the player by reference, so the player
 * must outlive the answer; a null cost returns without calling finished.
 */
#include "game/model/CostExtensions.hpp"

void CostExtensions::ValidateAndSpend(const std::shared_ptr<ICost>& cost, PlayerModel& playerModel,
                                      ICost::Completion finished) {
  if (!cost) return;
  cost->Validate(playerModel,
                 [cost, &playerModel, finished = std::move(finished)](const ModelErrorPtr& error) {
                   if (!error) cost->Spend(playerModel);
                   if (finished) finished(error);
                 });
}
