#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::Base {

// Named settings of four kinds, each read as its registered default. Values set at run time
// are not kept in this build, so only the defaults are ever read back. Main thread only.
class RuntimeSettings {
 public:
  // The registered default of the name, else the caller's default.
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static bool GetBool(std::string_view key, bool defaultValue = false);

  // The registered default, else none, 0, 0 or false.
  static std::optional<std::string> GetDefaultString(std::string_view key);
  static int32_t GetDefaultInt(std::string_view key);
  static float GetDefaultFloat(std::string_view key);
  static bool GetDefaultBool(std::string_view key);

  // Registers or replaces the default of the name.
  static void SetDefaultString(std::string_view key, std::string value);
  static void SetDefaultInt(std::string_view key, int32_t value);
  static void SetDefaultFloat(std::string_view key, float value);
  static void SetDefaultBool(std::string_view key, bool value);

  // No effect in this build.
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
};

}  // namespace Lanternfold::Base
