#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

namespace Lanternfold::Network {

#define ORLATH_ENVIRONMENT_TYPES(X) \
  X(Production, 0)                  \
  X(PreProduction, 1)               \
  X(QA, 2)                          \
  X(Localization, 3)                \
  X(Development, 4)

// The kind of a back-end environment.
ORLATH_DESCRIBED_ENUM(EnvironmentType, int32_t, ORLATH_ENVIRONMENT_TYPES)

}  // namespace Lanternfold::Network
