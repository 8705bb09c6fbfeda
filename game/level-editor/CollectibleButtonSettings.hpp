#pragma once
#include <cstdint>

#include "game/level-editor/BagType.hpp"

namespace LevelEditor {

// The settings a collectibles panel button holds for its next or current item.
struct CollectibleButtonSettings {
  LevelEditor::BagType BagType = LevelEditor::BagType::CurrentLevelTravelPoints;
  int32_t RewardQuantity = 0;
  int32_t Tries = 0;
};

}  // namespace LevelEditor
