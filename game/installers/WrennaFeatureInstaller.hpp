#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the cat-feeding feature: for now only the keeper of its player section (tag
// "feed_wrenna").
class WrennaFeatureInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  static constexpr const char* kStorageKey = "feed_wrenna";
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
