#pragma once
#include <cstdint>

// Whether the achievements are on, and for whom.
class IAchievementsFeatureStatus {
 public:
  virtual ~IAchievementsFeatureStatus() = default;
  // Enabled and the app's version high enough.
  virtual bool Active() const = 0;
  virtual bool IsCorrectVersion() const = 0;
  virtual bool IsEnabled() const = 0;
  // The player's highest level over all languages reaches the unlock level.
  virtual bool PlayerIsEnoughLevel() const = 0;
  virtual int32_t UnlockLevel() const = 0;
};
