/*
 * Scans the list once, skipping null entries; timestamps of 0, 50 and 20 give 20.
 */
#include "framework/utils/SimulateableUtils.hpp"

namespace Lanternfold::Utils {

int64_t SimulateableUtils::KeyTimestamp(std::span<const std::shared_ptr<ISimulateable>> sims) {
  int64_t key = 0;
  for (const auto& sim : sims) {
    if (!sim) continue;
    int64_t ts = sim->KeyTimestamp();
    if (ts != 0 && (key == 0 || ts < key)) key = ts;
  }
  return key;
}

}  // namespace Lanternfold::Utils
