#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the subscription perks: the manager (which reads its table at each parse of
// the configuration from its creation on), the feature status, the tracking and the player section.
class SubscriptionsManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
