#pragma once
#include <memory>

#include "game/model/ICost.hpp"

class CostExtensions {
 public:
  // Validates; when the validation reports no error, spends; then hands the validation's result
  // to finished (when given). The cost is kept alive until its validation answers.
  static void ValidateAndSpend(const std::shared_ptr<ICost>& cost, PlayerModel& playerModel,
                               ICost::Completion finished);
};
