#pragma once
#include <memory>

#include "framework/hardware/IMemoryInfo.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Lanternfold::Hardware {

// Facts of the device the app runs on.
class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  // The screen's width and height in pixels.
  virtual Engyn::Vector2 ScreenSize() = 0;
  // The part of the screen free of notches and system bars: (x, y, width, height) in pixels,
  // origin at the bottom left.
  virtual Engyn::Rect SafeAreaRectSize() = 0;
  // The memory facts; none when the device tells none.
  virtual std::shared_ptr<IMemoryInfo> MemoryInfo() = 0;
};

}  // namespace Lanternfold::Hardware
