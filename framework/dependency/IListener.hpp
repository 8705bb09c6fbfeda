#pragma once
#include "framework/dependency/BindingKey.hpp"
#include "framework/dependency/Instances.hpp"

namespace Lanternfold::Dependency {

class IResolutionContainer;

// Told of every instance completed for a key it listens to.
class IListener {
 public:
  virtual ~IListener() = default;
  virtual void OnResolved(IResolutionContainer& container, const BindingKey& key,
                          const ObjectPtr& instance) = 0;
};

}  // namespace Lanternfold::Dependency
