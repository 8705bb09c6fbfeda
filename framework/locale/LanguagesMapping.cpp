/*
 * Turns the language settings into lookup tables in three passes: supported texts, requested text
 * to used text, then the distinct targets. Each later pass reads what the earlier ones filled, so
 * their order matters. Lookups afterwards take one step and follow no chains: with a to b and b to
 * c, asking for a gives b.
 */
#include "framework/locale/LanguagesMapping.hpp"

#include <algorithm>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Locale {

namespace {
std::string Text(LanguageCode code) {
  return std::string(Utils::EnumUtils<LanguageCode>::GetDescription(code));
}
bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

LanguagesMapping::LanguagesMapping(const std::vector<LanguageFallback>& configuredFallbackLanguages,
                                   const std::vector<LanguageSupported>& supportedLanguages) {
  for (const auto& supported : supportedLanguages) {
    std::string text = Text(supported.Language);
    if (Contains(_supportedLanguages, text)) throw Engyn::ArgumentError(DuplicatedMessage);
    _supportedLanguages.push_back(std::move(text));
  }
  if (_supportedLanguages.empty()) throw Engyn::ArgumentError(NoLanguageMessage);

  for (const auto& pair : configuredFallbackLanguages) {
    std::string selected = Text(pair.Selected);
    if (_configuredFallbackLanguages.count(selected)) throw Engyn::ArgumentError(DuplicatedMessage);
    std::string fallback = Text(pair.Fallback);
    if (Contains(_supportedLanguages, fallback)) _configuredFallbackLanguages.emplace(selected, fallback);
  }
  // emplace leaves an existing entry alone, so a configured fallback wins: with pt to br
  // configured, pt keeps br while br maps to itself.
  for (const auto& lang : _supportedLanguages) _configuredFallbackLanguages.emplace(lang, lang);

  for (const auto& lang : _supportedLanguages) {
    // With the default settings pt and br both give br, so thirteen supported languages yield
    // twelve targets, br standing where pt was.
    const std::string& target = GetFallback(lang);
    if (!Contains(_downloadableLanguages, target)) _downloadableLanguages.push_back(target);
  }
}

const std::string* LanguagesMapping::Find(std::string_view lang) const {
  auto it = _configuredFallbackLanguages.find(std::string(lang));
  return it == _configuredFallbackLanguages.end() ? nullptr : &it->second;
}

const std::string& LanguagesMapping::GetFallback(std::string_view lang) const {
  const std::string* found = Find(lang);
  // front() relies on the constructor having refused an empty list.
  return found ? *found : _supportedLanguages.front();
}

std::optional<std::string> LanguagesMapping::FindFallback(std::string_view lang) const {
  if (lang.empty()) return std::nullopt;
  const std::string* found = Find(lang);
  if (!found) return std::nullopt;
  return *found;
}

}  // namespace Lanternfold::Locale
