#pragma once
#include <memory>
#include <unordered_map>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InitializableComparer.hpp"

namespace Lanternfold::Dependency {

class IResolutionContainer;

// Starts the services bound as IInitializable: Initialize is called once per binding over the
// manager's life, so a later pass calls only what was bound since.
class InitializableManager {
 public:
  explicit InitializableManager(IResolutionContainer& container) : _container(container) {}

  // Resolves every (IInitializable, none) binding first, then initialises in order of first
  // occurrence. A failing Initialize stops the pass and leaves that instance's count unchanged.
  void Initialize();

 private:
  std::unordered_map<std::shared_ptr<IInitializable>, int, InitializableComparer, InitializableComparer>
      _initialized;
  IResolutionContainer& _container;
};

}  // namespace Lanternfold::Dependency
