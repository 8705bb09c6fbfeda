/*
 * Declares a decorator's two steps, both given the resolution container: Decorate takes an
 * instance and returns an object, and OnDecorated receives an instance without returning one.
 */
#pragma once
#include "framework/dependency/IGraphBuilderAware.hpp"
#include "framework/dependency/Instances.hpp"

namespace Lanternfold::Dependency {

class IResolutionContainer;

// Wraps what a binding creates.
class IDecorator : public IGraphBuilderAware {
 public:
  virtual ObjectPtr Decorate(IResolutionContainer& container, const ObjectPtr& instance) = 0;
  virtual void OnDecorated(IResolutionContainer& container, const ObjectPtr& instance) = 0;
};

}  // namespace Lanternfold::Dependency
