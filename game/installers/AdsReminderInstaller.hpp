#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// The installer of the remove-ads reminder (its saved section, its settings and the manager that
// offers it) and of the notification popup's saved section.
class AdsReminderInstaller : public Lanternfold::Dependency::SubInstaller,
                             public Lanternfold::Dependency::IInitializable,
                             public std::enable_shared_from_this<AdsReminderInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer&) override {}
};
