#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the remove-ads reminder and the notification popup: their saved sections (the
// features themselves are not built yet).
class AdsReminderInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
