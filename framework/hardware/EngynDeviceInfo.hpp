#pragma once
#include <memory>
#include <optional>

#include "framework/hardware/EngynMemoryInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The device facts of the engine's screen: its size and safe area are read at first use and
// kept (the app is portrait-only), so a host's simulated notch is seen as a phone's.
class EngynDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  Engyn::Vector2 ScreenSize() override;
  Engyn::Rect SafeAreaRectSize() override;
  // The app's physical memory, read anew every time.
  std::shared_ptr<IMemoryInfo> MemoryInfo() override { return _memoryInfo; }

 private:
  std::optional<Engyn::Vector2> _screenSize;
  std::optional<Engyn::Rect> _safeArea;
  std::shared_ptr<IMemoryInfo> _memoryInfo = std::make_shared<EngynMemoryInfo>();
};

}  // namespace Lanternfold::Hardware
