/*
 * Resolves app facts on demand: a value set beforehand wins, and the id, short version, language
 * and country are otherwise fetched at first read and kept in the same optional the setter writes.
 * A later setter call therefore still replaces a kept value, while a changed environment goes
 * unnoticed.
 */
#include "framework/hardware/EngynAppInfo.hpp"

#include "framework/hardware/InfoToStringExtension.hpp"

#include "framework/hardware/AppBuildInfo.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

std::string_view EngynAppInfo::LanguageCode(std::string_view systemLanguage) {
  for (const auto& [name, code] : LanguageCodes)
    if (name == systemLanguage) return code;
  return "";
}

std::string_view EngynAppInfo::SystemLanguageOf(std::string_view localeLanguage) {
  // Locale codes the table folds into one language.
  if (localeLanguage == "nb" || localeLanguage == "nn") return "Norwegian";
  // Language() then reports "sr" for a Croatian locale, the table's code for this name.
  if (localeLanguage == "hr" || localeLanguage == "bs") return "SerboCroatian";
  // "iw" and "in" are the older codes of languages the table lists as "he" and "id".
  if (localeLanguage == "iw") return "Hebrew";
  if (localeLanguage == "in") return "Indonesian";
  for (const auto& [name, code] : LanguageCodes)
    if (code == localeLanguage) return name;
  return "Unknown";
}

std::string EngynAppInfo::Id() {
  if (!_id) _id = Engyn::App::Current().Identifier();
  return *_id;
}

std::string EngynAppInfo::Version() {
  if (_version) return *_version;
  return std::string(AppBuildInfo::BuildNumber());
}

std::string EngynAppInfo::ShortVersion() {
  if (!_shortVersion) _shortVersion = Engyn::App::Current().Version();
  return *_shortVersion;
}

std::string EngynAppInfo::Language() {
  if (!_language) {
    const std::string name =
        _systemLanguage ? _systemLanguage()
                        : std::string(SystemLanguageOf(DeviceLocale::FromEnvironment(_getEnv).Language));
    // With LANG set to "nb_NO.UTF-8", "nb" becomes "Norwegian" and then "no". An unknown name is
    // kept as "", which counts as loaded.
    _language = std::string(LanguageCode(name));
  }
  return *_language;
}

std::string EngynAppInfo::Country() {
  if (!_country) _country = DeviceLocale::FromEnvironment(_getEnv).Country;
  return *_country;
}

std::string EngynAppInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EngynAppInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
