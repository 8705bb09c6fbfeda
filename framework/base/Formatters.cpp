/*
 * Picks the plain, thousands or millions form by comparing the amount with two limits, then leaves
 * rounding to Format.
 */
#include "framework/base/Formatters.hpp"

#include "framework/base/Format.hpp"

namespace Lanternfold::Utils {

std::string Formatters::ResourceAmount(int64_t amount) {
  // Negative amounts of any size end here, in full.
  if (amount <= oneKMinimumValue) return Format("{0}", amount);
  if (amount <= oneMMinimumValue) return Format(oneKFormatStr, static_cast<double>(amount) / 1000.0);
  return Format(oneMillionFormatStr, static_cast<double>(amount) / 1000000.0);
}

}  // namespace Lanternfold::Utils
