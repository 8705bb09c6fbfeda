#pragma once
#include <memory>

#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Engyn {
class RectTransform;
}

namespace Lanternfold::Hardware {
class IDeviceInfo;
}

namespace Lanternfold::SafeArea {

// Fits its object's rectangle to the device's safe area (the screen free of notches and system
// bars) through the anchors, and fits it again when the orientation changes. The parent is
// expected to cover the whole screen.
class UISafeAreaView : public Engyn::Behaviour {
  ENGYN_TYPE(UISafeAreaView, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_updateDelay", _updateDelay);
  }

  Engyn::Ref<Engyn::RectTransform> RTransform();
  // Computed while still the zero rectangle, then kept (the app is portrait).
  Engyn::Rect ScreenRect();
  // The screen from the device facts, or from the engine without them; anew at each call.
  Engyn::Rect Rect();
  Engyn::Rect GetSafeAreaRect();
  void UpdateSafeArea();
  // Nothing for the zero rectangle, without a rectangle of its own or for an empty screen.
  void ApplySafeArea(const Engyn::Rect& rect);

  float UpdateDelay() const { return _updateDelay; }
  void SetUpdateDelay(float seconds) { _updateDelay = seconds; }

 protected:
  void Start() override;

 private:
  Engyn::Routine CheckOrientation();

  float _updateDelay = 1.f;
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  Engyn::Rect _screenRect;
  std::shared_ptr<Hardware::IDeviceInfo> _deviceInfo;
  Engyn::ScreenOrientation _orientation = Engyn::ScreenOrientation::Portrait;
};

}  // namespace Lanternfold::SafeArea
