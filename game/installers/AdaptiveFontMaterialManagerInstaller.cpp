/*
 * Binds the font material manager with the installer's settings and the localization manager, then
 * resolves it during initialisation so that it exists without anyone asking for it.
 */
#include "game/installers/AdaptiveFontMaterialManagerInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/locale/ILocalizationManager.hpp"

void AdaptiveFontMaterialManagerInstaller::InstallBindings(
    Lanternfold::Dependency::IBindingContainer& container) {
  using namespace Lanternfold;
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // Copied so that the factory captures the values themselves and does not depend on the installer
  // still existing when it runs.
  const AdaptiveFontMaterialManagerSettings settings = Settings;
  container.Bind<AdaptiveFontMaterialManager>().ToMethod([settings](Dependency::IResolutionContainer& c) {
    return std::make_shared<AdaptiveFontMaterialManager>(settings.LanguagesToAdaptFor, settings.Adaptations,
                                                         settings.PropertyToAdapt,
                                                         c.Resolve<Locale::ILocalizationManager>());
  });
}

void AdaptiveFontMaterialManagerInstaller::Initialize(
    Lanternfold::Dependency::IResolutionContainer& container) {
  // The result is dropped on purpose: resolving is what runs the factory above.
  container.Resolve<AdaptiveFontMaterialManager>();
}
