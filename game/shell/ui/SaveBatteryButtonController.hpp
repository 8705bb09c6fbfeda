/*
 * Supplies the three hooks the on/off base class asks for, while the base keeps the state, the
 * button and the visuals.
 */
#pragma once
#include "game/shell/ui/SettingOnOffButtonController.hpp"

// The switch of battery saving: 30 frames a second, else 60.
class SaveBatteryButtonController : public SettingOnOffButtonController {
  ENGYN_TYPE(SaveBatteryButtonController, (SettingOnOffButtonController))
 public:
  // Applied at start too, so one of these two rates replaces whatever target was set before.
  static constexpr int kSavingFrameRate = 30;
  static constexpr int kNormalFrameRate = 60;

  template <class V>
  void Fields(V& v) {
    // Adds no fields, but must pass on to the base, whose on and off visuals are listed there.
    Super::Fields(v);
  }

 protected:
  void OnStartSetup() override;
  void OnEnabledSetting(bool onInit) override;
  void OnDisabledSetting(bool onInit) override;
};
