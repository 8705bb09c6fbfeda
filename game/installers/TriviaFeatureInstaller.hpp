#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// The trivia event's services: the feature, its model, schedule, active event, storage (the
// player section "trivia"), questions, tracking and tutorial.
class TriviaFeatureInstaller : public Lanternfold::Dependency::SubInstaller,
                               public Lanternfold::Dependency::IInitializable,
                               public std::enable_shared_from_this<TriviaFeatureInstaller> {
 public:
  static constexpr const char* kStorageKey = "trivia";
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
