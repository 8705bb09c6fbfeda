#pragma once
#include "framework/dependency/Instances.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Dependency {

class IResolutionContainer;

// Creates the instance of one binding and completes it.
class IBinding : public Engyn::IDisposable {
 public:
  virtual ObjectPtr Resolve(IResolutionContainer& container) = 0;
  virtual void OnResolved(IResolutionContainer& container, const ObjectPtr& instance) = 0;
};

}  // namespace Lanternfold::Dependency
