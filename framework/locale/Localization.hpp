#pragma once
#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/base/Format.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Locale {

// Hash of texts that also takes views, so lookups by key allocate nothing.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
};

// The text table of one language. One instance is shared: the manager loads every language
// change into it, so every holder sees the new texts. Keys compare exactly. Main thread only.
class Localization : public Engyn::Object {
 public:
  using StringMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

  // The ShowKeys display: language, then key.
  static constexpr std::string_view DefaultFormat = "{0}<{1}>";

  // In ShowKeys mode GetLanguageKey(key); else the key's text; else `defaultString` when not
  // empty; else the key itself.
  std::string Get(std::string_view key, std::string_view defaultString = {}) const;
  // The client text of an error: `defaultString` for none, an empty error or an error without a
  // ClientLocalize key; else that key's text, with the error's ClientMsg (or `defaultString`) as default.
  std::string Get(const Base::Error* err, std::string_view defaultString) const;
  std::string Get(const std::optional<Base::Error>& err, std::string_view defaultString) const {
    return Get(err ? &*err : nullptr, defaultString);
  }
  // The key's text when present, else none (ShowKeys is not applied).
  const std::string* Find(std::string_view key) const;

  // "language<key>".
  std::string GetLanguageKey(std::string_view key) const;
  // `defaultString` when not empty, else the key.
  static std::string GetDefault(std::string_view defaultString, std::string_view key);

  // The key's text as a composite format of `args`. A placeholder past the arguments or an
  // unbalanced brace is a FormatError.
  std::string GetWithParams(std::string_view key, std::span<const Utils::FormatArg> args) const;
  template <class... Args>
  std::string GetWithParams(std::string_view key, const Args&... args) const {
    if constexpr (sizeof...(Args) == 0) {
      return GetWithParams(key, std::span<const Utils::FormatArg>());
    } else {
      const Utils::FormatArg list[] = {Utils::FormatArg(args)...};
      return GetWithParams(key, std::span<const Utils::FormatArg>(list));
    }
  }
  // The same after replacing each argument, in the caller's vector, by its own text when it is a
  // key (a text that is no key stays as it is).
  std::string GetWithLocalizedParams(std::string_view key, std::vector<std::string>& args) const;

  void Clear() { _strings.clear(); }
  bool ContainsKey(std::string_view key) const { return _strings.find(key) != _strings.end(); }
  // Adds or replaces.
  void Set(std::string key, std::string text) { _strings.insert_or_assign(std::move(key), std::move(text)); }
  // Copies every entry of `other` over this table (replacing equal keys).
  void Add(const Localization& other);
  void Reserve(size_t count) { _strings.reserve(count); }

  const StringMap& Strings() const { return _strings; }
  StringMap& Strings() { return _strings; }
  bool ShowKeys() const { return _showKeys; }
  void SetShowKeys(bool show) { _showKeys = show; }
  const std::string& Language() const { return _language; }
  void SetLanguage(std::string language) { _language = std::move(language); }

  // True the first time a key is noted missing from this table (its one warning).
  bool NoteMissing(std::string_view key) const { return _missingNoted.emplace(key).second; }

  // The type's full name, then " (N elements)".
  std::string ToString() const override;

 private:
  StringMap _strings;
  bool _showKeys = false;
  std::string _language;
  mutable std::set<std::string, std::less<>> _missingNoted;
};

}  // namespace Lanternfold::Locale
