#pragma once
#include <cstdint>
#include <limits>
#include <string>

// The level generator's best result for one level: a lower board value times mediocrity is better.
class BestGeneratedGrid {
 public:
  explicit BestGeneratedGrid(int32_t level) : LevelId(level) {}

  // The stored product is greater than the new one (both in double precision).
  bool IsOtherBetter(float boardValue, float gridMediocrityScore) const;
  // "{0},{1},{2},{3},{4}": level, target difficulty, board value, mediocrity, issue flag.
  std::string GenerateReportString() const;

  int32_t LevelId = 0;
  float BoardValue = std::numeric_limits<float>::max();
  float GridMediocrityScore = std::numeric_limits<float>::max();
  bool IssueWhileSeparatingWord = false;
  float TargetDifficulty = std::numeric_limits<float>::max();
};
