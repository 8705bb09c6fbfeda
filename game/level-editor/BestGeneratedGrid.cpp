/*
 * Ranks generator results by the product of their two scores and prints one as a comma-separated
 * line.
 */
#include "game/level-editor/BestGeneratedGrid.hpp"

#include "framework/base/Format.hpp"

// A fresh result holds two float maxima, whose product overflows float but fits in double. Equal
// products keep the stored result.
bool BestGeneratedGrid::IsOtherBetter(float boardValue, float gridMediocrityScore) const {
  return static_cast<double>(BoardValue) * static_cast<double>(GridMediocrityScore) >
         static_cast<double>(boardValue) * static_cast<double>(gridMediocrityScore);
}

std::string BestGeneratedGrid::GenerateReportString() const {
  return Lanternfold::Utils::Format("{0},{1},{2},{3},{4}", LevelId, TargetDifficulty, BoardValue,
                                    GridMediocrityScore, IssueWhileSeparatingWord);
}
