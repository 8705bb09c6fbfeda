#pragma once
#include <memory>

#include "framework/login/GenericData.hpp"

namespace Lanternfold::Login {

class ILoginGenericData {
 public:
  virtual ~ILoginGenericData() = default;
  // The generic data of the last login; none before one.
  virtual std::shared_ptr<const GenericData> Data() const = 0;
};

}  // namespace Lanternfold::Login
