// The test kit's taps, drags and visibility check on real controls.
#include <gtest/gtest.h>

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

void RegisterTypes() {
  WidgetTests::WidgetTypes();
}

// `at` is the offset from the parent's anchor point. The image makes the box something a pointer
// can hit, and also something that covers what lies beneath it.
Ref<RectTransform> Box(const char* name, Transform& parent, Vector2 at, Vector2 size) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  Ref<RectTransform> r = o->AddComponent<RectTransform>();
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(at);
  o->AddComponent<Image>();
  return r;
}

// A canvas drawn by an orthographic camera away from the origin, with a button off centre.
struct Testkit : ::testing::Test {
  Testkit() {
    RegisterTypes();
    WidgetTests::MakeEventSystem();
    Ref<SceneObject> cam = SceneObject::Create("UICamera");
    Ref<Camera> camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // With the camera at x 1000, a world position mistaken for a screen point would miss the
    // button, so taps and visibility checks have to go through the canvas's camera.
    cam->GetTransform().SetPosition({1000, 0, -10});
    Ref<SceneObject> c = SceneObject::Create("Canvas");
    c->AddComponent<RectTransform>();
    canvas = c->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    c->AddComponent<GraphicRaycaster>();
    button =
        Box("Button", c->GetTransform(), {200, -300}, {200, 100})->GetSceneObject().AddComponent<Button>();
    button->OnClick().AddListener([this] { ++clicks; });
    // Gives the canvas a frame to take its place before any test asks for screen points.
    host.Step();
  }
  // Declared first, so it is there before the scene is built and goes after the references to it.
  HeadlessHost host;
  Ref<Canvas> canvas;
  Ref<Button> button;
  int clicks = 0;
};

TEST_F(Testkit, TapClicksOnceUnlessCovered) {
  testkit::Tap(host, "Canvas/Button");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(testkit::IsVisible(button->GetSceneObject()));

  // Stretched anchors with a zero size cover the whole canvas. Being the later sibling, the
  // blocker lies above the button.
  Ref<RectTransform> blocker = Box("Blocker", canvas->GetTransform(), {0, 0}, {0, 0});
  blocker->SetAnchorMin({0, 0});
  blocker->SetAnchorMax({1, 1});
  host.Step();
  EXPECT_FALSE(testkit::IsVisible(button->GetSceneObject())) << "under a full-screen raycast target";
  // Tapping a covered control is no error: the tap goes to the blocker and the count stays at 1. A
  // path that names nothing throws instead.
  testkit::Tap(host, "Canvas/Button");
  EXPECT_EQ(clicks, 1);

  EXPECT_THROW(testkit::Tap(host, "Canvas/Nothing"), ArgumentError);
}

// Each condition is broken alone and then restored, so a false answer has one cause.
TEST_F(Testkit, VisibilityNeedsActiveOpaqueOnScreenAndUnclipped) {
  SceneObject& b = button->GetSceneObject();
  Ref<CanvasGroup> group = canvas->GetSceneObject().AddComponent<CanvasGroup>();
  // The group sits on the canvas, so this fades the button through its ancestor; its own image is
  // untouched.
  group->SetAlpha(0.f);
  EXPECT_FALSE(testkit::IsVisible(b));
  group->SetAlpha(1.f);
  b.SetActive(false);
  EXPECT_FALSE(testkit::IsVisible(b));
  b.SetActive(true);
  // The cast to a reference throws if the transform is of another kind. The button is left off
  // screen, clear of the boxes made below.
  dynamic_cast<RectTransform&>(b.GetTransform()).SetAnchoredPosition({2000, 0});
  EXPECT_FALSE(testkit::IsVisible(b)) << "off screen";

  // A viewport masking a child outside it.
  Ref<RectTransform> port = Box("Viewport", canvas->GetTransform(), {0, 0}, {300, 300});
  port->GetSceneObject().AddComponent<RectMask>();
  Ref<RectTransform> inside = Box("Inside", *port, {0, 0}, {100, 100});
  // The viewport reaches 150 above its centre and this box spans 350 to 450, so the two do not
  // overlap. It is still on screen, which leaves the mask as the reason it is hidden.
  Ref<RectTransform> outside = Box("Outside", *port, {0, 400}, {100, 100});
  host.Step();
  EXPECT_TRUE(testkit::IsVisible(inside->GetSceneObject()));
  EXPECT_FALSE(testkit::IsVisible(outside->GetSceneObject()));
}

TEST_F(Testkit, DragMovesASliderHandle) {
  Ref<RectTransform> s = Box("Slider", canvas->GetTransform(), {0, 200}, {400, 40});
  Ref<SceneObject> area = SceneObject::Create("Fill Area", *s);
  Ref<RectTransform> areaRect = area->AddComponent<RectTransform>();
  // The area covers the slider's full 400, so fractions of the area are fractions of the slider.
  // No handle is set; the fill alone is enough for dragging.
  areaRect->SetAnchorMin({0, 0});
  areaRect->SetAnchorMax({1, 1});
  areaRect->SetSizeDelta({0, 0});
  Ref<SceneObject> fill = SceneObject::Create("Fill", *areaRect);
  Ref<Slider> slider = s->GetSceneObject().AddComponent<Slider>();
  slider->SetFillRect(fill->AddComponent<RectTransform>());
  // The slider's screen point is asked for next, so its layout is brought up to date first.
  host.Step();
  Vector2 centre = testkit::ScreenPointOf(*s);
  testkit::Drag(host, "Canvas/Slider", centre + Vector2{100, 0}, 4);
  // The drag ends 100 right of the centre: (200 + 100) / 400 = 0.75.
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
}

}  // namespace
