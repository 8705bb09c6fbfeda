#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/hardware/DeviceLocale.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The app facts of the engine's own platforms. Every fact may be set; unset ones come from the
// engine (id, version name), the build (build number) and the system language (the engine's
// language name by LanguageCodes, then kept). The country is the environment locale's, read once.
class EngynAppInfo : public Engyn::Object, public IAppInfo {
 public:
  // The engine's system language names and their ISO 639-1 codes; any other name gives "".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 40> LanguageCodes = {{
      {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},    {"Belarusian", "be"},
      {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},   {"Czech", "cs"},
      {"Danish", "da"},     {"Dutch", "nl"},      {"English", "en"},   {"Estonian", "et"},
      {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"},
      {"Greek", "el"},      {"Hebrew", "he"},     {"Hungarian", "hu"}, {"Icelandic", "is"},
      {"Indonesian", "id"}, {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"},
      {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},
      {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"SerboCroatian", "sr"},
      {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swedish", "sv"},
      {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
  }};
  // The engine's name for the system language.
  using SystemLanguageSource = std::function<std::string()>;

  EngynAppInfo() = default;
  // A locale source other than the process environment (tests).
  explicit EngynAppInfo(DeviceLocale::GetEnv getEnv) : _getEnv(std::move(getEnv)) {}
  EngynAppInfo(DeviceLocale::GetEnv getEnv, SystemLanguageSource systemLanguage)
      : _getEnv(std::move(getEnv)), _systemLanguage(std::move(systemLanguage)) {}

  // The code of an engine language name; "" for a name outside the table.
  static std::string_view LanguageCode(std::string_view systemLanguage);
  // The engine's language name for the locale's language code ("Unknown" outside the table).
  static std::string_view SystemLanguageOf(std::string_view localeLanguage);

  std::string SeedId() override { return _seedId.value_or(std::string()); }
  std::string Id() override;
  std::string StoreId() override { return _storeId.value_or(std::string()); }
  // Unset: the build number (never the clock, so a start is an update only after a new build).
  std::string Version() override;
  std::string ShortVersion() override;
  std::string Language() override;
  std::string Country() override;
  std::string ToString() const override;

  void SetSeedId(std::string v) { _seedId = std::move(v); }
  void SetId(std::string v) { _id = std::move(v); }
  void SetStoreId(std::string v) { _storeId = std::move(v); }
  void SetVersion(std::string v) { _version = std::move(v); }
  void SetShortVersion(std::string v) { _shortVersion = std::move(v); }
  void SetLanguage(std::string v) { _language = std::move(v); }
  void SetCountry(std::string v) { _country = std::move(v); }

 private:
  DeviceLocale::GetEnv _getEnv;
  SystemLanguageSource _systemLanguage;
  std::optional<std::string> _seedId, _id, _storeId, _version, _shortVersion, _language, _country;
};

}  // namespace Lanternfold::Hardware
