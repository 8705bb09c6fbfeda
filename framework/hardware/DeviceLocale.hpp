#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Lanternfold::Hardware {

// The language and country of the environment's locale ("es_ES.UTF-8" gives es and ES).
struct DeviceLocale {
  std::string Language;
  std::string Country;

  using GetEnv = std::function<const char*(const char* name)>;
  // The first non-empty of LC_ALL, LC_MESSAGES and LANG; the process environment by default.
  static DeviceLocale FromEnvironment(const GetEnv& getEnv = {});
  // "ll[_CC][.charset][@modifier]"; "C", "POSIX" and anything malformed give empty codes.
  [[nodiscard]] static DeviceLocale Parse(std::string_view locale);
};

}  // namespace Lanternfold::Hardware
