/*
 * Turns the locale settings into container bindings. InstallBindings copies the settings and hands
 * the copies to lambdas, which call the static Create and Setup functions. Create makes an object
 * with what its constructor requires; where a matching Setup exists, the object still lacks some
 * or all of its settings until that has run. RegisterLocaleTypes is a separate step that makes the
 * module's types known.
 */
#include "framework/locale/LocaleInstaller.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Locale {

namespace {
constexpr const char* kModule = "Orlath.Locale";
}

std::shared_ptr<LocalizationManager> LocaleInstaller::CreateLocalizationManager() {
  return std::make_shared<LocalizationManager>();
}

void LocaleInstaller::SetupLocalizationManager(const SettingsData& settings, LocalizationManager& manager) {
  manager.TimeTids = settings.TimeTextIdentifiers;
  manager.SetUseAlwaysDeviceLanguage(settings.UseAlwaysDeviceLanguage);
}

std::shared_ptr<LanguagesMapping> LocaleInstaller::CreateLanguagesMapping(
    const LocalizationSettings& settings) {
  return std::make_shared<LanguagesMapping>(settings.ConfiguredFallbackLanguages,
                                            settings.SupportedLanguages);
}

std::shared_ptr<LocalizationDownloader> LocaleInstaller::CreateLocalizationDownloader(
    const LocalizationSettings& settings) {
  // Only the bundle directory goes in here; project, environments, server and timeout arrive
  // through SetupLocalizationDownloader, so both calls are needed.
  return std::make_shared<LocalizationDownloader>(settings.BundleDir);
}

void LocaleInstaller::SetupLocalizationDownloader(const LocalizationSettings& settings,
                                                  LocalizationDownloader& downloader) {
  downloader.Location.ProjectId = settings.ProjectId;
  downloader.Location.EnvironmentsData = settings.EnvironmentsData;
  downloader.Location.ServerUrl = settings.ServerUrl;
  downloader.Timeout = settings.Timeout;
}

// InstallBindings calls neither this nor SetupLocalizationValidator; code that binds a validator
// has to call both to get the filtered groups in.
std::shared_ptr<LocalizationValidator> LocaleInstaller::CreateLocalizationValidator() {
  return std::make_shared<LocalizationValidator>();
}

void LocaleInstaller::SetupLocalizationValidator(const SettingsData& settings,
                                                 LocalizationValidator& validator) {
  validator.FilteredGroups = settings.LocalizationValidator.FilteredGroups;
}

void LocaleInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  const SettingsData settings = Settings;
  // The tag sets this bool apart from other bool bindings; its value is the one
  // SetupLocalizationManager also gives the manager.
  container.Bind<bool>(UseAlwaysDeviceLanguageTag).ToInstance(settings.UseAlwaysDeviceLanguage);
  container.Bind<Localization>().ToSingle<Localization>();
  container.Bind<ILocalizationManager>().ToMethod(
      [](Dependency::IResolutionContainer&) { return CreateLocalizationManager(); },
      [settings](Dependency::IResolutionContainer&, const std::shared_ptr<LocalizationManager>& manager) {
        SetupLocalizationManager(settings, *manager);
      });
  // There is no setup function here: the constructor builds the mapping whole, so a repeated
  // language or an empty supported list throws ArgumentError when this function runs.
  container.Bind<LanguagesMapping>().ToMethod(
      [localization = settings.Localization](Dependency::IResolutionContainer&) {
        return CreateLanguagesMapping(localization);
      });
  container.Bind<LocalizationDownloader>().ToMethod(
      [localization = settings.Localization](Dependency::IResolutionContainer&) {
        return CreateLocalizationDownloader(localization);
      },
      [localization = settings.Localization](Dependency::IResolutionContainer&,
                                             const std::shared_ptr<LocalizationDownloader>& downloader) {
        SetupLocalizationDownloader(localization, *downloader);
      });
  // Gives IDisposable no factory of its own but points it at the manager's binding;
  // ILocalizationManager derives from IDisposable, so the types fit.
  container.Bind<Engyn::IDisposable>().ToLookup<ILocalizationManager>();
}

// Two types go into the registry as well; the other eight appear here only in the module list.
// Both places use kModule, which keeps the names in step.
void RegisterLocaleTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<LocaleInstaller>(registry, kModule);
  Engyn::RegisterComponent<LocalizedTextMesh>(registry, 0, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<ILocalizationManager>()
      .Add<ILocalizationValidator>()
      .Add<Localization>()
      .Add<LanguagesMapping>()
      .Add<LocalizationManager>()
      .Add<LocalizationDownloader>()
      .Add<LocalizationValidator>()
      .Add<LocalizedTextBase>()
      .Add<LocalizedTextMesh>()
      .Add<LocaleInstaller>();
}

}  // namespace Lanternfold::Locale
