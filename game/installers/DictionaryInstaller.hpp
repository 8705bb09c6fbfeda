#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The word definitions of the level screens: the back-end dictionary, the query manager over it
// (its cache lives as long as the run) and the tracker.
class DictionaryInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
