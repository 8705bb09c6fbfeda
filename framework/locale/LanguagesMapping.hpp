#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/locale/LanguageCode.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Locale {

// Which language text the app loads for a requested one, built once from the settings.
class LanguagesMapping : public Engyn::Object {
 public:
  static constexpr const char* DuplicatedMessage = "Language duplicated. Remove it from your settings.";
  static constexpr const char* NoLanguageMessage = "At least one supported language must be provided.";

  // ArgumentError with DuplicatedMessage for a repeated supported language or fallback source,
  // NoLanguageMessage without supported languages. A fallback to an unsupported language is left out.
  LanguagesMapping(const std::vector<LanguageFallback>& configuredFallbackLanguages,
                   const std::vector<LanguageSupported>& supportedLanguages);

  // The supported languages in settings order; never empty.
  const std::vector<std::string>& SupportedLanguages() const { return _supportedLanguages; }
  // Requested text to the text used: every kept fallback, and each supported language to itself
  // unless a fallback maps it already.
  const std::unordered_map<std::string, std::string>& ConfiguredFallbackLanguages() const {
    return _configuredFallbackLanguages;
  }
  // The distinct targets over the supported languages: the languages that have files.
  const std::vector<std::string>& DownloadableLanguagesList() const { return _downloadableLanguages; }

  // The mapped language, else the first supported one.
  const std::string& GetFallback(std::string_view lang) const;
  // The mapped language; none for an empty or unmapped text.
  std::optional<std::string> FindFallback(std::string_view lang) const;

 private:
  const std::string* Find(std::string_view lang) const;

  std::vector<std::string> _supportedLanguages;
  std::unordered_map<std::string, std::string> _configuredFallbackLanguages;
  std::vector<std::string> _downloadableLanguages;
};

}  // namespace Lanternfold::Locale
