#pragma once
#include <memory>

#include "framework/dependency/IDependencyGraphBuilder.hpp"

namespace Lanternfold::Dependency {

// Given the container's graph builder when added to it.
class IGraphBuilderAware {
 public:
  virtual ~IGraphBuilderAware() = default;
  virtual const std::shared_ptr<IDependencyGraphBuilder>& GraphBuilder() const = 0;
  virtual void SetGraphBuilder(std::shared_ptr<IDependencyGraphBuilder> builder) = 0;
};

}  // namespace Lanternfold::Dependency
