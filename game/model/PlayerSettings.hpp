/*
 * Holds the on/off switches, whose initial values stand in for keys a save lacks.
 */
#pragma once
#include "platform/engyn/core/Object.hpp"

// The player's switches.
class PlayerSettings : public Engyn::Object {
 public:
  bool NotificationsEnabled = true;
  bool MusicEnabled = true;
  bool SfxEnabled = true;
  bool SaveBatteryEnabled = false;
  bool VibrationEnabled = true;
};
