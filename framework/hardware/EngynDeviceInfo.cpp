#include "framework/hardware/EngynDeviceInfo.hpp"

#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::Hardware {

Engyn::Vector2 EngynDeviceInfo::ScreenSize() {
  if (!_screenSize)
    _screenSize = Engyn::Vector2(static_cast<float>(Engyn::Screen::width()),
                                 static_cast<float>(Engyn::Screen::height()));
  return *_screenSize;
}

Engyn::Rect EngynDeviceInfo::SafeAreaRectSize() {
  if (!_safeArea) _safeArea = Engyn::Screen::safeArea();
  return *_safeArea;
}

}  // namespace Lanternfold::Hardware
