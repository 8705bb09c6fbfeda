#pragma once
#include <string>

#include "framework/base/Error.hpp"

// The store's purchase of a product: finished gets an error, or none (or an empty one) on success.
class IPurchaseService {
 public:
  virtual ~IPurchaseService() = default;
  virtual void Purchase(const std::string& productId, Lanternfold::Base::ErrorDelegate finished) = 0;
};
