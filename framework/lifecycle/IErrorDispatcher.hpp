#pragma once
#include "framework/lifecycle/IErrorHandler.hpp"

namespace Lanternfold::Lifecycle {

// Reports its errors to the handler it is given (not owned; none detaches it).
class IErrorDispatcher {
 public:
  virtual ~IErrorDispatcher() = default;
  virtual IErrorHandler* Handler() const = 0;
  virtual void SetHandler(IErrorHandler* handler) = 0;
};

}  // namespace Lanternfold::Lifecycle
