#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the tournament previews: one empty preview list for the life of the app.
class TournamentPreviewInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
