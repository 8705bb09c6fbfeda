#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the tournament previews: nothing is bound until that feature is built.
class TournamentPreviewInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
