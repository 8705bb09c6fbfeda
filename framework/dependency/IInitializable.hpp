#pragma once

namespace Lanternfold::Dependency {

class IResolutionContainer;

// Eager start-up work, called once per binding in the initialisation phase.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize(IResolutionContainer& container) = 0;
};

}  // namespace Lanternfold::Dependency
