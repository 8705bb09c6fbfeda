/*
 * Adds the sound effect setting to the shared on/off switch, which calls these hooks at its start
 * and on each press.
 */
#pragma once
#include "game/shell/ui/SettingOnOffButtonController.hpp"

// The switch of the sound effects.
class SoundButtonController : public SettingOnOffButtonController {
  ENGYN_TYPE(SoundButtonController, (SettingOnOffButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    // No fields of its own; the base lists the two visuals.
    Super::Fields(v);
  }

 protected:
  void OnStartSetup() override;
  void OnEnabledSetting(bool onInit) override;
  void OnDisabledSetting(bool onInit) override;
};
