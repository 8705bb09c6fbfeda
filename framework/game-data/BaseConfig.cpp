/*
 * Stamps a configuration with the current UTC time, replacing the earlier stamp.
 */
#include "framework/game-data/BaseConfig.hpp"

#include "platform/engyn/core/Clock.hpp"

namespace Lanternfold::GameData {

void BaseConfig::UpdateModifiedData() {
  _dateModified = Engyn::Clock::UtcNowTicks();
}

}  // namespace Lanternfold::GameData
