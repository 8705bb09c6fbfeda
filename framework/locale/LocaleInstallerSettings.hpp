#pragma once
#include <string>
#include <vector>

#include "framework/locale/LanguageCode.hpp"
#include "framework/locale/LocalizationSettings.hpp"

namespace Lanternfold::Locale {

// The locale installer's settings; a fresh object holds the defaults.
struct LocaleLocalizationSettings {
  static constexpr const char* kDefaultProjectId = "mg";
  static constexpr const char* kDefaultBundleDir = "localization";

  // en, es, de, fr, tr, it, pt, ru, ja, ko, br, zh, tw.
  static std::vector<LanguageSupported> DefaultSupportedLanguages();
  // ca, eu, gl to es; pt to br; zh-Hant, zh-TW, zh-HK to tw; zh-Hans, zh-CN to zh.
  static std::vector<LanguageFallback> DefaultConfiguredFallbackLanguages();

  std::string ProjectId = kDefaultProjectId;
  std::string BundleDir = kDefaultBundleDir;
  // Seconds.
  float Timeout = 20;
  std::vector<LanguageSupported> SupportedLanguages = DefaultSupportedLanguages();
  std::vector<LanguageFallback> ConfiguredFallbackLanguages = DefaultConfiguredFallbackLanguages();
  // Per environment: its id on the translation server and its secret key. Kept here, in the
  // installer's settings, and never in code or logs.
  std::vector<LocalizationEnvironmentData> EnvironmentsData;
  // Scheme and host of the translation server; empty: nothing is downloaded.
  std::string ServerUrl;

  template <class V>
  void Fields(V& v) {
    v("ProjectId", ProjectId);
    v("BundleDir", BundleDir);
    v("Timeout", Timeout);
    v("SupportedLanguages", SupportedLanguages);
    v("ConfiguredFallbackLanguages", ConfiguredFallbackLanguages);
    v("EnvironmentsData", EnvironmentsData);
    v("ServerUrl", ServerUrl);
  }
};

struct LocalizationValidatorSettings {
  std::vector<std::string> FilteredGroups;
  template <class V>
  void Fields(V& v) {
    v("FilteredGroups", FilteredGroups);
  }
};

struct LocaleSettingsData {
  bool UseAlwaysDeviceLanguage = true;
  LocaleLocalizationSettings Localization;
  LocalizationValidatorSettings LocalizationValidator;
  LocalizationTimeTextIdentifiers TimeTextIdentifiers;
  template <class V>
  void Fields(V& v) {
    v("UseAlwaysDeviceLanguage", UseAlwaysDeviceLanguage);
    v("Localization", Localization);
    v("LocalizationValidator", LocalizationValidator);
    v("TimeTextIdentifiers", TimeTextIdentifiers);
  }
};

}  // namespace Lanternfold::Locale
