#pragma once
#include "framework/base/Error.hpp"
#include "game/model/ModelError.hpp"

// A store purchase that failed, with the store's error unchanged.
class PurchaseError : public ModelError {
 public:
  explicit PurchaseError(Lanternfold::Base::Error error) : Error(std::move(error)) {}

  std::string ToString() const override { return Error.ToString(); }

  Lanternfold::Base::Error Error;
};
