#pragma once
#include "game/progression/ui/AchievementsVisualState.hpp"

// An element of an achievement row that shows one of the row's states.
class IAchievementsVisualStateComponent {
 public:
  virtual ~IAchievementsVisualStateComponent() = default;
  virtual void UpdateVisualState(AchievementsVisualState state) = 0;
};
