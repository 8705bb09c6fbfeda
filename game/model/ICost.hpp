#pragma once
#include <functional>

#include "game/model/ModelError.hpp"

class PlayerModel;

// A price.
class ICost {
 public:
  // Gets null when the price can be paid, else the error; may be empty (then nothing is checked).
  using Completion = std::function<void(const ModelErrorPtr&)>;

  virtual ~ICost() = default;
  virtual void Validate(PlayerModel& playerModel, Completion finished) = 0;
  virtual void Spend(PlayerModel& playerModel) = 0;
};
