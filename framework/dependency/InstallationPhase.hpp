/*
 * Numbers the phases of installation from 0, Override, to 3, Initialization.
 */
#pragma once

namespace Lanternfold::Dependency {

enum class InstallationPhase { Override = 0, Global = 1, Install = 2, Initialization = 3 };

}  // namespace Lanternfold::Dependency
