/*
 * Reads a POSIX-style locale name as a lower-case language code and an upper-case country code.
 * The environment lookup hands one variable's text to the parser, and a malformed value there
 * gives empty codes rather than a try at the next variable.
 */
#include "framework/hardware/DeviceLocale.hpp"

#include <cstdlib>

namespace Lanternfold::Hardware {

namespace {
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char ToLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool AllLetters(std::string_view s) {
  for (char c : s)
    if (!IsLetter(c)) return false;
  return true;
}
}  // namespace

DeviceLocale DeviceLocale::Parse(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  std::string_view country;
  // A shorter language means a separator was found, so the start is at most the text's end: "es_"
  // gives an empty country.
  if (language.size() < locale.size()) country = locale.substr(language.size() + 1);
  DeviceLocale result;
  // "C" fails on length 1 and "POSIX" on length 5.
  if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return result;
  for (char c : language) result.Language += ToLower(c);
  if (country.size() == 2 && AllLetters(country)) {
    for (char c : country) result.Country += ToUpper(c);
  }
  return result;
}

DeviceLocale DeviceLocale::FromEnvironment(const GetEnv& getEnv) {
  auto get = [&](const char* name) -> const char* { return getEnv ? getEnv(name) : std::getenv(name); };
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (value && *value) return Parse(value);
  }
  return {};
}

}  // namespace Lanternfold::Hardware
