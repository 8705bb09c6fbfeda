#pragma once
#include "framework/base/Error.hpp"

namespace Lanternfold::Lifecycle {

// Told of errors.
class IErrorHandler {
 public:
  virtual ~IErrorHandler() = default;
  virtual void OnError(const Base::Error& error) = 0;
};

}  // namespace Lanternfold::Lifecycle
