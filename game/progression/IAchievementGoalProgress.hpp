#pragma once
#include <cstdint>

// The progress an achievement's goal condition counts, for the saved records and the screen.
class IAchievementGoalProgress {
 public:
  virtual ~IAchievementGoalProgress() = default;
  virtual int64_t AmountRequired() const = 0;
  // Restores the amount saved in the player's achievement records.
  virtual void SetSavedValue(int32_t value) = 0;
  // Set by a validation that changed the counted amount; the achievement clears it after reporting.
  virtual bool ProgressUpdated() const = 0;
  virtual void SetProgressUpdated(bool updated) = 0;
  // 0..1.
  virtual float Progress() const = 0;
  virtual int64_t CurrentAmountToSave() const = 0;
  virtual int64_t CurrentAmountToDisplay() const = 0;
};
