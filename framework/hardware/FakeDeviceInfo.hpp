#pragma once
#include <memory>

#include "framework/hardware/FakeMemoryInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// For tests: the device facts as set.
class FakeDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  Engyn::Vector2 Size{1080.f, 1920.f};
  Engyn::Rect SafeArea{0.f, 0.f, 1080.f, 1920.f};
  std::shared_ptr<FakeMemoryInfo> Memory = std::make_shared<FakeMemoryInfo>();

  Engyn::Vector2 ScreenSize() override { return Size; }
  Engyn::Rect SafeAreaRectSize() override { return SafeArea; }
  std::shared_ptr<IMemoryInfo> MemoryInfo() override { return Memory; }
};

}  // namespace Lanternfold::Hardware
