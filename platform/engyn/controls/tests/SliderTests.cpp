// Sliders: value rules, the fill and handle anchors by direction, and pointer input.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

void RegisterTypes() {
  WidgetTests::WidgetTypes();
}

// Anchors at the parent's opposite corners with a zero size delta make the new rect exactly as
// large as its parent, and keep it so when the parent is resized.
Ref<RectTransform> Stretched(const char* name, Transform& parent) {
  Ref<SceneObject> o = SceneObject::Create(name, parent);
  Ref<RectTransform> r = o->AddComponent<RectTransform>();
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({1, 1});
  r->SetSizeDelta({0, 0});
  return r;
}

// A 400 x 40 slider (40 x 400 when vertical) at the centre of the screen.
struct Sliders : ::testing::Test {
  Sliders() {
    RegisterTypes();
    WidgetTests::MakeEventSystem();
    Ref<SceneObject> c = WidgetTests::MakeOverlayCanvas();
    Ref<SceneObject> s = SceneObject::Create("Slider", c->GetTransform());
    rect = s->AddComponent<RectTransform>();
    rect->SetSizeDelta({400, 40});
    s->AddComponent<Image>();
    // Fill and handle each sit in an area as large as the slider. The slider moves their anchors,
    // which are fractions of that area, so 0.25 is a quarter of the slider's length.
    fill = Stretched("Fill", *Stretched("Fill Area", s->GetTransform()));
    handle = Stretched("Handle", *Stretched("Handle Slide Area", s->GetTransform()));
    slider = s->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->OnValueChanged().AddListener([this](float v) { raised.push_back(v); });
    // The list of notices is not cleared after this frame, so the tests also rely on the setup
    // raising none.
    host.Step();
  }
  // Handled in the frame run here. Each press uses finger 0 and needs a matching Release before
  // the next.
  void Press(Vector2 p) {
    host.Input().Down(0, p);
    host.Step();
  }
  void Release(Vector2 p) {
    host.Input().Up(0, p);
    host.Step();
  }
  HeadlessHost host;
  Ref<RectTransform> rect, fill, handle;
  Ref<Slider> slider;
  std::vector<float> raised;
};

// The position is (value - min) / (max - min): in the range 2 to 6, a value of 5 gives 3 / 4 =
// 0.75. Whole numbers round to the nearest, so 3.4 becomes 3 and 3.6 becomes 4.
TEST_F(Sliders, ValueIsClampedAndRounded) {
  struct Case {
    float min, max;
    bool whole;
    float set, value, normalized;
  };
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f, 0.25f},
      {0, 1, false, 3.f, 1.f, 1.f},
      {0, 1, false, -1.f, 0.f, 0.f},
      {0, 10, true, 3.4f, 3.f, 0.3f},
      {0, 10, true, 3.6f, 4.f, 0.4f},
      {2, 6, false, 5.f, 5.f, 0.75f},
      // An empty range: the value stays at the minimum and the position is 0, not a division by zero.
      {5, 5, false, 9.f, 5.f, 0.f},
      {5, 5, false, 1.f, 5.f, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
    slider->SetWholeNumbers(c.whole);
    // The range is set before the value so that the value is held to this row's limits. The order
    // of the rows keeps a new minimum from passing the maximum still in place, as with 5 against
    // 6; keep that in mind when adding rows.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized);
    // The fill is checked too, since a NaN position would end up in its anchors.
    EXPECT_FALSE(std::isnan(fill->AnchorMax().x));
  }
}

TEST_F(Sliders, NotifiesOnChangeOnly) {
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValueWithoutNotify(0.7f);
  // One entry for three calls: the repeated 0.5 changes nothing, and 0.7 is set silently.
  EXPECT_EQ(raised, (std::vector<float>{0.5f}));
  EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.7f) << "the visuals follow without a notice";
  slider->SetNormalizedValue(0.25f);
  EXPECT_EQ(raised, (std::vector<float>{0.5f, 0.25f}));
}

// The slider spans x 340 to 740, or y 760 to 1160 when vertical, so each press lies 100 of 400
// along it. The reversed directions read that as 1 - 0.25 = 0.75 and fill from the pressed point
// to the far end, while the handle sits at 0.25 in every row.
TEST_F(Sliders, EachDirectionDrivesAnchorsAndTakesPresses) {
  struct Case {
    Slider::Direction direction;
    Vector2 press;  // a quarter along the slider from its left or bottom edge
    float value;
    Vector2 fillMin, fillMax, handleMin, handleMax;
  };
  const Case cases[] = {
      {Slider::Direction::LeftToRight, {440, 960}, 0.25f, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}},
      {Slider::Direction::RightToLeft, {440, 960}, 0.75f, {0.25f, 0}, {1, 1}, {0.25f, 0}, {0.25f, 1}},
      {Slider::Direction::BottomToTop, {540, 860}, 0.25f, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}},
      {Slider::Direction::TopToBottom, {540, 860}, 0.75f, {0, 0.25f}, {1, 1}, {0, 0.25f}, {1, 0.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    bool vertical =
        c.direction == Slider::Direction::BottomToTop || c.direction == Slider::Direction::TopToBottom;
    // The shape has to follow the axis: along a 40 high rect, the vertical presses would fall
    // outside the slider.
    rect->SetSizeDelta(vertical ? Vector2{40, 400} : Vector2{400, 40});
    slider->SetSlideDirection(c.direction);
    // Neither start value is one a row expects, so a press that did nothing would be noticed.
    slider->SetValueWithoutNotify(vertical ? 0.f : 0.5f);
    // Handles of zero length: a press anywhere along the slider sets the value there.
    Press(c.press);
    Release(c.press);
    EXPECT_NEAR(slider->Value(), c.value, 1e-4f);
    EXPECT_EQ(fill->AnchorMin(), c.fillMin);
    EXPECT_EQ(fill->AnchorMax(), c.fillMax);
    EXPECT_EQ(handle->AnchorMin(), c.handleMin);
    EXPECT_EQ(handle->AnchorMax(), c.handleMax);
  }
}

TEST_F(Sliders, DragFollowsThePointerWithinTheEnds) {
  Press({440, 960});
  host.Input().Move(0, {640, 960});
  host.Step();
  // (640 - 340) / 400 = 0.75.
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
  host.Input().Move(0, {1000, 960});
  host.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 1.f);
  Release({1000, 960});
  // One notice each for 0.25, 0.75 and 1; the release at the last point adds none.
  EXPECT_EQ(raised.size(), 3u);

  // Not interactable: presses change nothing.
  slider->SetInteractable(false);
  // On an interactable slider this press would set 0.25.
  Press({440, 960});
  Release({440, 960});
  EXPECT_FLOAT_EQ(slider->Value(), 1.f);
}

}  // namespace
