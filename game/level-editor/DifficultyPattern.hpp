#pragma once
#include <cstdint>
#include <vector>

// One entry of the difficulty patterns file: target difficulties that repeat from Min on, up to Max.
class DifficultyPattern {
 public:
  DifficultyPattern(int32_t min, int32_t max, std::vector<float> values)
      : Max(max), Min(min), Values(std::move(values)) {}
  int32_t CompareTo(const DifficultyPattern& other) const { return Max - other.Max; }
  bool operator<(const DifficultyPattern& other) const { return Max < other.Max; }

  int32_t Max = 0;
  int32_t Min = 0;
  std::vector<float> Values;
};
