#pragma once

struct AchievementsListCellData;

// A part of an achievement row that rebuilds content of the row at each binding.
class IAchievementsCellVisualsCreator {
 public:
  virtual ~IAchievementsCellVisualsCreator() = default;
  virtual void CreateVisuals(const AchievementsListCellData& data) = 0;
};
