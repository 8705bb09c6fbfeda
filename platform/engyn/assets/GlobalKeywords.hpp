#pragma once
#include <string_view>

namespace Engyn {

// The shader keywords that hold for every material (the running engine's), read by blit passes
// together with the material's own.
class GlobalKeywords {
 public:
  static void Enable(std::string_view name);
  static void Disable(std::string_view name);
  static bool IsEnabled(std::string_view name);
};

}  // namespace Engyn
