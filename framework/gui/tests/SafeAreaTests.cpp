/*
 * Checks that a view turns the device's safe area into anchors, as fractions of the screen, when
 * it starts and after an orientation change. A test builds its fixture, binds the fake device
 * facts if it needs them, and only then makes the view and steps the host, because the first step
 * starts the view. The anchors are then compared with the expected fractions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "framework/gui/UISafeAreaView.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/ServicesSupport.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

using SafeArea::UISafeAreaView;

// A full-screen parent with the fitted rectangle under it, made inactive so the device facts
// can be bound before the view starts.
Engyn::Ref<UISafeAreaView> MakeView() {
  auto parent = Engyn::SceneObject::Create("Canvas");
  parent->AddComponent<Engyn::RectTransform>();
  auto child = Engyn::SceneObject::Create("SafeArea", parent->GetTransform());
  auto rt = child->AddComponent<Engyn::RectTransform>();
  // An untouched rectangle keeps these non-zero offsets, so the later check for zero offsets
  // passes only if the view has reset them.
  rt->SetOffsetMin({10.f, 20.f});
  rt->SetOffsetMax({-10.f, -20.f});
  return child->AddComponent<UISafeAreaView>();
}

TEST(UISafeAreaView, AnchorsFollowTheSafeArea) {
  struct Case {
    const char* name;
    Engyn::Vector2 screen;
    std::optional<Engyn::Rect> deviceSafeArea;  // none: no device facts are bound
    Engyn::Vector2 anchorMin, anchorMax;
    bool changed;
  };
  // Anchors are edges divided by the screen size. With bars on every side, x runs from 50/1000 =
  // 0.05 to (50 + 900)/1000 = 0.95, and y from 100/2000 = 0.05 to (100 + 1700)/2000 = 0.9.
  const Case cases[] = {
      {"safe area equal to the screen", {1080, 2340}, Engyn::Rect(0, 0, 1080, 2340), {0, 0}, {1, 1}, true},
      {"a 100-pixel notch at the top",
       {1080, 2340},
       Engyn::Rect(0, 0, 1080, 2240),
       {0, 0},
       {1, 0.957265f},
       true},
      {"bars on every side",
       {1000, 2000},
       Engyn::Rect(50, 100, 900, 1700),
       {0.05f, 0.05f},
       {0.95f, 0.9f},
       true},
      {"no device facts", {1080, 2340}, std::nullopt, {0, 0}, {1, 1}, true},
      {"a zero safe area", {1080, 2340}, Engyn::Rect(), {0.5f, 0.5f}, {0.5f, 0.5f}, false},
      {"a zero screen", {0, 0}, Engyn::Rect(0, 0, 1080, 2240), {0.5f, 0.5f}, {0.5f, 0.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiFixture f;
    auto device = std::make_shared<Hardware::FakeDeviceInfo>();
    device->Size = c.screen;
    if (c.deviceSafeArea) device->SafeArea = *c.deviceSafeArea;
    InstallServices([&](Dependency::IBindingContainer& b) {
      if (c.deviceSafeArea) b.Bind<Hardware::IDeviceInfo>().ToInstance(device);
    });
    // This stays the same for every case, so the 1000 x 2000 case can get its fractions only from
    // the device's size.
    Engyn::Screen::SetResolution(1080, 2340);
    auto view = MakeView();
    auto rt = view->RTransform();
    // No successful fit gives 0.5, so a case that must change nothing is told apart from one that
    // was applied.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    f.host.Step();  // Start
    EXPECT_NEAR(rt->AnchorMin().x, c.anchorMin.x, 1e-5f);
    EXPECT_NEAR(rt->AnchorMin().y, c.anchorMin.y, 1e-5f);
    EXPECT_NEAR(rt->AnchorMax().x, c.anchorMax.x, 1e-5f);
    EXPECT_NEAR(rt->AnchorMax().y, c.anchorMax.y, 1e-5f);
    if (c.changed) {
      EXPECT_EQ(rt->OffsetMin(), Engyn::Vector2(0, 0));
      EXPECT_EQ(rt->OffsetMax(), Engyn::Vector2(0, 0));
    }
  }
}

TEST(UISafeAreaView, WithoutServicesTheEngineScreenIsUsed) {
  GuiFixture f;
  Engyn::Screen::SetSafeArea({0, 0, 1080, 1800});  // not read: there are no device facts
  auto view = MakeView();
  f.host.Step();
  EXPECT_EQ(view->RTransform()->AnchorMax(), Engyn::Vector2(1, 1));
}

TEST(UISafeAreaView, AnOrientationChangeIsAppliedAtTheNextCheck) {
  GuiFixture f;
  auto device = std::make_shared<Hardware::FakeDeviceInfo>();
  device->Size = {1080, 2340};
  device->SafeArea = {0, 0, 1080, 2340};
  InstallServices(
      [&](Dependency::IBindingContainer& b) { b.Bind<Hardware::IDeviceInfo>().ToInstance(device); });
  Engyn::Screen::SetResolution(1080, 2340);
  auto view = MakeView();
  auto rt = view->RTransform();
  f.host.Step(0.1);
  ASSERT_EQ(rt->AnchorMax(), Engyn::Vector2(1, 1));

  // Turned and back within one check: not seen.
  device->SafeArea = {0, 0, 1080, 2240};
  Engyn::Screen::SetOrientation(Engyn::ScreenOrientation::LandscapeLeft);
  // The safe area is already 2240 high, but landscape lasts only 0.3 seconds and is undone before
  // a check sees it, so the top anchor stays at 1.
  f.host.Step(0.3);
  Engyn::Screen::SetOrientation(Engyn::ScreenOrientation::Portrait);
  f.host.StepFrames(10, 0.1);
  EXPECT_EQ(rt->AnchorMax(), Engyn::Vector2(1, 1));

  // Turned: applied at the next check, about a second later.
  Engyn::Screen::SetOrientation(Engyn::ScreenOrientation::PortraitUpsideDown);
  // One frame of 0.1 seconds does not reach the next check; the ten frames after it do.
  f.host.Step(0.1);
  EXPECT_EQ(rt->AnchorMax(), Engyn::Vector2(1, 1));
  f.host.StepFrames(10, 0.1);
  EXPECT_NEAR(rt->AnchorMax().y, 2240.f / 2340.f, 1e-5f);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
