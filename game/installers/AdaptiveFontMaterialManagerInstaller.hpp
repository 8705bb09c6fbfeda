/*
 * Declares the settings of the adaptive font manager and the installer that takes them through
 * InstallerBase. The settings are read when the bindings are installed, and the manager is made
 * later, in Initialize.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "game/model/AdaptiveFontMaterialManager.hpp"

// The three values go to the manager's constructor in this order.
struct AdaptiveFontMaterialManagerSettings {
  std::vector<std::string> LanguagesToAdaptFor;
  std::vector<AdaptiveFontMaterialManager::Adaptation> Adaptations;
  std::string PropertyToAdapt;

  // Visits each setting under its own name; a new setting must be added here as well to be
  // reachable by name.
  template <class V>
  void Fields(V& v) {
    v("LanguagesToAdaptFor", LanguagesToAdaptFor);
    v("Adaptations", Adaptations);
    v("PropertyToAdapt", PropertyToAdapt);
  }
};

// Makes the adaptive font material manager from its settings at start-up.
class AdaptiveFontMaterialManagerInstaller
    : public Lanternfold::Dependency::InstallerBase<AdaptiveFontMaterialManagerSettings>,
      public Lanternfold::Dependency::IInitializable {
  ENGYN_TYPE(AdaptiveFontMaterialManagerInstaller, (InstallerBase))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
