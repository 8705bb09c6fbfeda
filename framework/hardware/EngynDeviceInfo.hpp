#pragma once
#include <optional>

#include "framework/hardware/IDeviceInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The device facts of the engine's screen: its size and safe area are read at first use and
// kept (the app is portrait-only), so a host's simulated notch is seen as a phone's.
class EngynDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  Engyn::Vector2 ScreenSize() override;
  Engyn::Rect SafeAreaRectSize() override;

 private:
  std::optional<Engyn::Vector2> _screenSize;
  std::optional<Engyn::Rect> _safeArea;
};

}  // namespace Lanternfold::Hardware
