#pragma once
#include "framework/lifecycle/ICleanupComponent.hpp"

namespace Lanternfold::Lifecycle {

// Cleaned up only when some other phase has run it.
class IExecutionCleanupComponent : public ICleanupComponent {};

}  // namespace Lanternfold::Lifecycle
