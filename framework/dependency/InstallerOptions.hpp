/*
 * Defines installer options as separate bits, so that several combine in one value:
 * GlobalByDefault | ForceGlobal is 2 | 4 = 6.
 */
#pragma once
#include <cstdint>

namespace Lanternfold::Dependency {

// How an installer may be used. None is 1, not 0.
enum class InstallerOptions : int32_t {
  None = 1,
  GlobalByDefault = 2,
  ForceGlobal = 4,
  DisabledOnShippingBuilds = 8,
  DisableAssetCreation = 16,
};

constexpr InstallerOptions operator|(InstallerOptions a, InstallerOptions b) {
  return static_cast<InstallerOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// True when at least one bit is shared, so a combined option need not match in full.
constexpr bool HasOption(InstallerOptions options, InstallerOptions option) {
  return (static_cast<int32_t>(options) & static_cast<int32_t>(option)) != 0;
}

}  // namespace Lanternfold::Dependency
