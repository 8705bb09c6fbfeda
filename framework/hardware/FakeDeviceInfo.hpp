#pragma once
#include "framework/hardware/IDeviceInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// For tests: the device facts as set.
class FakeDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  Engyn::Vector2 Size{1080.f, 1920.f};
  Engyn::Rect SafeArea{0.f, 0.f, 1080.f, 1920.f};

  Engyn::Vector2 ScreenSize() override { return Size; }
  Engyn::Rect SafeAreaRectSize() override { return SafeArea; }
};

}  // namespace Lanternfold::Hardware
