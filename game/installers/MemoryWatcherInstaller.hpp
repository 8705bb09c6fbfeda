#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// Binds the memory watcher and makes it at start-up, so it hears the first memory warning.
class MemoryWatcherInstaller : public Lanternfold::Dependency::SubInstaller,
                               public Lanternfold::Dependency::IInitializable,
                               public std::enable_shared_from_this<MemoryWatcherInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
