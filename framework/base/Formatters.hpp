/*
 * Holds the limits and format strings for shortening resource amounts.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::Utils {

// Short texts of resource amounts: 15000 -> "15.00K".
class Formatters {
 public:
  static constexpr const char* oneKFormatStr = "{0:0.00}K";
  static constexpr const char* oneMillionFormatStr = "{0:0.00}M";
  // Inclusive: 10000 prints in full, 10001 as "10.00K".
  static constexpr int64_t oneKMinimumValue = 10000;
  // Inclusive too: 10000000 gives "10000.00K".
  static constexpr int64_t oneMMinimumValue = 10000000;

  static std::string ResourceAmount(int64_t amount);
};

}  // namespace Lanternfold::Utils
