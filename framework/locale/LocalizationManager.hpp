#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/ILocalizationValidator.hpp"
#include "framework/locale/LanguagesMapping.hpp"
#include "framework/locale/LocalizationDownloader.hpp"
#include "framework/locale/LocalizationSettings.hpp"
#include "framework/network/IBackendEnvironment.hpp"
#include "framework/storage/IAttrStorage.hpp"

namespace Lanternfold::Locale {

// Chooses the interface language at start (the player's stored choice, else the device's language
// mapped onto the supported ones, else English), loads its table from a downloaded or the shipped
// file, downloads a newer file once the game has loaded, and switches language on request.
// Main thread only.
class LocalizationManager : public Engyn::Object,
                            public ILocalizationManager,
                            public std::enable_shared_from_this<LocalizationManager> {
 public:
  using TimeTextIdentifiers = LocalizationTimeTextIdentifiers;
  using EnvironmentData = LocalizationEnvironmentData;

  static constexpr const char* LanguageSettingsKey = "CurrentLanguage";
  static constexpr const char* EnglishUSIdentifier = "en-US";
  static constexpr const char* SpanishESIdentifier = "es-ES";
  static constexpr const char* PortugueseBRIdentifier = "pt-BR";
  static constexpr const char* PortuguesePTIdentifier = "pt-PT";
  static constexpr const char* FrenchFRIdentifier = "fr-FR";
  static constexpr const char* TurkishTRIdentifier = "tr-TR";
  static constexpr const char* ItalianITIdentifier = "it-IT";
  static constexpr const char* JapaneseJPIdentifier = "ja-JP";
  static constexpr const char* KoreanKRIdentifier = "ko-KR";
  static constexpr const char* RussianRUIdentifier = "ru-RU";
  static constexpr const char* GermanDEIdentifier = "de-DE";
  static constexpr const char* ChineseCNIdentifier = "zh-CN";

  static void DescribeDependencies(Dependency::InjectionDescriptor<LocalizationManager>& d) {
    d.Property(&LocalizationManager::GetAppEvents, &LocalizationManager::SetAppEvents,
               Dependency::RequiredDependency());
    d.Field(&LocalizationManager::_storage, Dependency::RequiredDependency("persistent"));
    d.Field(&LocalizationManager::_appInfo, Dependency::RequiredDependency());
    d.Field(&LocalizationManager::_backendEnvironment, Dependency::RequiredDependency());
    d.Field(&LocalizationManager::_localizationDownloader, Dependency::RequiredDependency());
    d.Field(&LocalizationManager::_mapping, Dependency::RequiredDependency());
    d.Field(&LocalizationManager::_localization, Dependency::RequiredDependency());
    d.Field(&LocalizationManager::_localizationValidator, Dependency::OptionalDependency());
    d.Initializer(&LocalizationManager::UpdateDefaultLanguage);
  }

  LocalizationManager() = default;
  ~LocalizationManager() override;

  TimeTextIdentifiers TimeTids;
  void SetUseAlwaysDeviceLanguage(bool value) { _useAlwaysDeviceLanguage = value; }

  // Moves the game-loaded handler (priority 0) from the previous app events to these.
  const std::shared_ptr<AppEvents::IAppEvents>& GetAppEvents() const { return _appEvents; }
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents);

  // Dependencies, for use without the container.
  void SetStorage(std::shared_ptr<Attributes::IAttrStorage> storage) { _storage = std::move(storage); }
  void SetAppInfo(std::shared_ptr<Hardware::IAppInfo> appInfo) { _appInfo = std::move(appInfo); }
  void SetBackendEnvironment(std::shared_ptr<Network::IBackendEnvironment> env) {
    _backendEnvironment = std::move(env);
  }
  void SetDownloader(std::shared_ptr<LocalizationDownloader> downloader) {
    _localizationDownloader = std::move(downloader);
  }
  void SetMapping(std::shared_ptr<LanguagesMapping> mapping) { _mapping = std::move(mapping); }
  void SetLocalization(std::shared_ptr<Localization> localization) {
    _localization = std::move(localization);
  }
  void SetValidator(std::shared_ptr<ILocalizationValidator> validator) {
    _localizationValidator = std::move(validator);
  }

  // The first choice and load, run once by the container after the dependencies are set. A
  // stored language that does not load gives way to the device language; the stored choice stays.
  void UpdateDefaultLanguage();

  // ILocalizationManager
  bool UseAlwaysDeviceLanguage() const override { return _useAlwaysDeviceLanguage; }
  const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const override;
  const std::vector<std::string>& SupportedLanguages() const override;
  const std::string& CurrentLanguage() const override { return _currentLanguage; }
  void SetCurrentLanguage(std::string_view language) override;
  const std::string& SelectedLanguage() const override { return _selectedLanguage; }
  const CultureInfo& CurrentCultureInfo() const override { return _currentCultureInfo; }
  const CultureInfo& SelectedCultureInfo() const override { return _selectedCultureInfo; }
  const std::shared_ptr<Localization>& GetLocalization() const override { return _localization; }
  const LocaleMap& Locales() const override { return _locales; }
  Engyn::Event<>& Loaded() override { return _loaded; }
  Engyn::Event<>& LoadFailed() override { return _loadFailed; }
  const std::string& StartFailure() const override { return _startFailure; }
  const LanguageFlags& LanguagesInBundle() override;
  const LanguageFlags& LanguagesInCache() override;
  const std::string& GetFallback(std::string_view lang) const override { return _mapping->GetFallback(lang); }
  void DownloadSupportedLanguages(std::function<void()> finish) override;
  // Not running any more; leaves the game-loaded list.
  void Dispose() override;

  bool IsRunning() const { return _running; }
  // The culture of a language text ("en-US" for a text that names no language).
  static CultureInfo GetCultureInfo(std::string_view lang);
  // Resolves a requested language (empty: the device's) and sets the selected language and both
  // cultures; returns the language to load.
  std::string GetSupportedLanguage(std::string_view lang);
  // Loads the current language into the shared table; raises Loaded or LoadFailed.
  bool LoadCurrentLanguage();
  // Loads `lang` into `table` from its downloaded file, else its shipped file; false when neither
  // gives a table (the table untouched when there is no file at all).
  bool LoadLocalizationData(Network::EnvironmentType environmentType, Localization& table,
                            const std::string& lang);

 private:
  Network::EnvironmentType RuntimeEnvironment() const;
  void OnGameWasLoaded();
  void UpdateCurrentLanguage();
  void DownloadCurrentLanguage();
  void OnLanguagesLoaded(const std::function<void()>& finish);
  void SetTimeLabels(const Localization& table) const;
  bool LoadCurrent(bool raiseFailed);
  // The downloaded file read into `table`; false (the file deleted) when it gives no table.
  bool ReadDownloaded(const std::string& path, Localization& table, const std::string& lang);

  bool _running = false;
  LocaleMap _locales;
  Engyn::Event<> _loaded;
  Engyn::Event<> _loadFailed;
  CultureInfo _currentCultureInfo;
  CultureInfo _selectedCultureInfo;
  std::string _currentLanguage;
  std::string _selectedLanguage;
  // Why the last load gave no table (the file named), and the start's own failure.
  std::string _lastLoadError;
  std::string _startFailure;
  bool _useAlwaysDeviceLanguage = false;
  std::shared_ptr<Attributes::IAttrStorage> _storage;
  std::shared_ptr<Hardware::IAppInfo> _appInfo;
  std::shared_ptr<Network::IBackendEnvironment> _backendEnvironment;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  AppEvents::AppEventsHook _loadedHook;
  std::shared_ptr<LocalizationDownloader> _localizationDownloader;
  std::shared_ptr<LanguagesMapping> _mapping;
  std::shared_ptr<Localization> _localization;
  std::shared_ptr<ILocalizationValidator> _localizationValidator;
  LanguageFlags _languagesInBundle;
  LanguageFlags _languagesInCache;
};

}  // namespace Lanternfold::Locale
