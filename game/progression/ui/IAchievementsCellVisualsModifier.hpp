#pragma once

struct AchievementsListCellData;

// A part of an achievement row that adjusts the row's look at each binding, after the creators.
class IAchievementsCellVisualsModifier {
 public:
  virtual ~IAchievementsCellVisualsModifier() = default;
  virtual void ModifyVisuals(const AchievementsListCellData& data) = 0;
};
