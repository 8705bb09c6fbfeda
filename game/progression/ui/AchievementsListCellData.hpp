#pragma once
#include <cstdint>
#include <memory>
#include <utility>

class AchievementModel;

// One row of the achievements list: an achievement, or a separator between two states.
struct AchievementsListCellData {
  enum class CellType : int32_t { Achievement = 0, Separator = 1 };

  AchievementsListCellData() = default;
  explicit AchievementsListCellData(std::shared_ptr<AchievementModel> achievement)
      : Achievement(std::move(achievement)) {}

  static AchievementsListCellData CreateSeparator() { return {}; }
  CellType Type() const { return Achievement ? CellType::Achievement : CellType::Separator; }

  std::shared_ptr<AchievementModel> Achievement;
};
