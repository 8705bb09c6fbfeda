#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the word dictionary of the level screens: nothing is bound until that feature is built.
class DictionaryInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
