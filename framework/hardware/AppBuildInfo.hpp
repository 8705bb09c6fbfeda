#pragma once
#include <string_view>

namespace Lanternfold::Hardware {

// The facts of this build, fixed when it was made: the project's version and the build number.
class AppBuildInfo {
 public:
  // The version name, such as "1.0.0".
  static std::string_view Version();
  // Decimal digits only.
  static std::string_view BuildNumber();
};

}  // namespace Lanternfold::Hardware
