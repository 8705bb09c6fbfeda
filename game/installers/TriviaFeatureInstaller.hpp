#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the trivia feature: for now only the keeper of its player section (tag "trivia").
class TriviaFeatureInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  static constexpr const char* kStorageKey = "trivia";
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
