/*
 * Looks texts up by key and falls back step by step, so a missing key yields a default or the key
 * itself, not a failure. The error and parameter methods pass their keys through the keyed Get, so
 * ShowKeys mode affects them too.
 */
#include "framework/locale/Localization.hpp"

#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Locale {

const std::string* Localization::Find(std::string_view key) const {
  auto it = _strings.find(key);
  return it == _strings.end() ? nullptr : &it->second;
}

std::string Localization::Get(std::string_view key, std::string_view defaultString) const {
  if (_showKeys) return GetLanguageKey(key);
  // A key present with an empty text returns that empty text; the default is for absent keys only.
  if (const std::string* text = Find(key)) return *text;
  return GetDefault(defaultString, key);
}

std::string Localization::Get(const Base::Error* err, std::string_view defaultString) const {
  if (Base::Error::IsNullOrEmpty(err) || !err->ClientLocalize || err->ClientLocalize->empty())
    return std::string(defaultString);
  std::string_view def =
      err->ClientMsg && !err->ClientMsg->empty() ? std::string_view(*err->ClientMsg) : defaultString;
  return Get(*err->ClientLocalize, def);
}

std::string Localization::GetLanguageKey(std::string_view key) const {
  std::string out;
  // The 2 is for the brackets: language en and key ok need 2 + 2 + 2 = 6 characters.
  out.reserve(_language.size() + key.size() + 2);
  out.append(_language).append(1, '<').append(key).append(1, '>');
  return out;
}

std::string Localization::GetDefault(std::string_view defaultString, std::string_view key) {
  return std::string(defaultString.empty() ? key : defaultString);
}

std::string Localization::GetWithParams(std::string_view key, std::span<const Utils::FormatArg> args) const {
  return Utils::Format(Get(key), args);
}

std::string Localization::GetWithLocalizedParams(std::string_view key, std::vector<std::string>& args) const {
  // Get returns a new string before the assignment happens, so it can take views of the very
  // argument being replaced.
  for (auto& arg : args) arg = Get(arg, arg);
  return Utils::Format(Get(key), args);
}

void Localization::Add(const Localization& other) {
  // Only texts are copied; this table keeps its own language, ShowKeys setting and noted missing
  // keys.
  for (const auto& [key, text] : other._strings) _strings.insert_or_assign(key, text);
}

std::string Localization::ToString() const {
  return Engyn::TypeOf<Localization>().FullName() + " (" + std::to_string(_strings.size()) + " elements)";
}

}  // namespace Lanternfold::Locale
