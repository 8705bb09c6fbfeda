#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// Binds every piece of the cat-feeding event, each a single instance looked up under the
// framework's base types; the feature's components in the order they get the table.
class WrennaFeatureInstaller : public Lanternfold::Dependency::SubInstaller,
                               public Lanternfold::Dependency::IInitializable,
                               public std::enable_shared_from_this<WrennaFeatureInstaller> {
 public:
  static constexpr const char* kStorageKey = "feed_wrenna";
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer&) override {}
};
