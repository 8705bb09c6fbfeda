#pragma once
#include "framework/dependency/InstallerOptions.hpp"

namespace Lanternfold::Dependency {

// The usage mark of an installer class; a class gives it through Installer::UsageAttribute().
struct InstallerUsageAttribute {
  InstallerOptions Options = InstallerOptions::None;
};

}  // namespace Lanternfold::Dependency
