#pragma once
#include <memory>

#include "framework/dependency/InstallerBase.hpp"
#include "framework/locale/LanguagesMapping.hpp"
#include "framework/locale/LocaleInstallerSettings.hpp"
#include "framework/locale/LocalizationDownloader.hpp"
#include "framework/locale/LocalizationManager.hpp"
#include "framework/locale/LocalizationValidator.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Locale {

// Binds the localisation: the shared table, the manager (which loads the current language on
// its first resolve), the language mapping and the downloader, with the settings of this asset.
class LocaleInstaller
    : public Dependency::InstallerBase<LocaleSettingsData, Dependency::InstallerCoreCategoryAttribute,
                                       Dependency::InstallerOptions::ForceGlobal> {
  ENGYN_TYPE(LocaleInstaller, (InstallerBase))
 public:
  using LocalizationSettings = LocaleLocalizationSettings;
  using LocalizationValidatorSettings = Locale::LocalizationValidatorSettings;

  static constexpr const char* UseAlwaysDeviceLanguageTag = "use_always_device_language";

  void InstallBindings(Dependency::IBindingContainer& container) override;

  // The factories take what they need by value: the bindings outlive this asset.
  [[nodiscard]] static std::shared_ptr<LocalizationManager> CreateLocalizationManager();
  static void SetupLocalizationManager(const SettingsData& settings, LocalizationManager& manager);
  [[nodiscard]] static std::shared_ptr<LanguagesMapping> CreateLanguagesMapping(
      const LocalizationSettings& settings);
  [[nodiscard]] static std::shared_ptr<LocalizationDownloader> CreateLocalizationDownloader(
      const LocalizationSettings& settings);
  static void SetupLocalizationDownloader(const LocalizationSettings& settings,
                                          LocalizationDownloader& downloader);
  // Not bound here: another installer may bind one.
  [[nodiscard]] static std::shared_ptr<LocalizationValidator> CreateLocalizationValidator();
  static void SetupLocalizationValidator(const SettingsData& settings, LocalizationValidator& validator);
};

// Registers the module's types for data files and the type walk.
void RegisterLocaleTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Locale
