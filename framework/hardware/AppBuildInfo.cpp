#include "framework/hardware/AppBuildInfo.hpp"

// Generated at build time; only this file includes it, so a new build number rebuilds nothing else.
#include "framework/hardware/AppBuildInfoValues.hpp"

namespace Lanternfold::Hardware {

std::string_view AppBuildInfo::Version() {
  return MG_APP_VERSION;
}

std::string_view AppBuildInfo::BuildNumber() {
  return MG_APP_BUILD_NUMBER;
}

}  // namespace Lanternfold::Hardware
