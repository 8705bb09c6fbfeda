#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// One row of "animal_milestones": from player level `Level` on, an animal's picture has
// `RequiredPiece` pieces earned over `RequiredLevel` levels.
class AnimalMilestoneDataModel : public Engyn::Object {
 public:
  AnimalMilestoneDataModel() = default;
  explicit AnimalMilestoneDataModel(const Lanternfold::Attributes::AttrDic& data);
  // A milestone extrapolated beyond the last row.
  AnimalMilestoneDataModel(int32_t level, int32_t requiredLevel, int32_t requiredPiece)
      : Level(level), RequiredLevel(requiredLevel), RequiredPiece(requiredPiece) {}

  int32_t Level = 0;
  int32_t RequiredLevel = 0;
  int32_t RequiredPiece = 0;
};
