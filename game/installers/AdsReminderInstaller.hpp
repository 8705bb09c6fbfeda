#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the remove-ads reminder: nothing is bound until that feature is built.
class AdsReminderInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
