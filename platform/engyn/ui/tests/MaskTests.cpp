// Masks write the clip rectangle of what they hold into the draw list.
#include <gtest/gtest.h>

#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

// Finds the first command whose source object bears the name, and null means nothing of that name
// was drawn. The pointer goes into the host's own list, so the tests look it up again after each
// Step.
const DrawCommand* CommandOf(HeadlessHost& host, const std::string& name) {
  for (const DrawCommand& c : host.GetDrawList().commands)
    if (c.source && c.source->Name() == name) return &c;
  return nullptr;
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.width, w);
  EXPECT_FLOAT_EQ(r.height, h);
}

struct MaskFixture : testing::Test {
  HeadlessHost host;
  Ref<Canvas> canvas;
  Ref<RectTransform> outer;
  MaskFixture() {
    RegisterTypes();
    canvas = MakeCanvas("C");
    // The overlay canvas's centre is the screen's, (540, 960).
    outer = MakeRect("Outer", canvas->GetTransform(), {200, 200});
    outer->GetSceneObject().AddComponent<RectMask>();
  }
};

TEST_F(MaskFixture, AChildHalfOutsideIsClippedToTheMasksRectangleAndNestedMasksIntersect) {
  MakeImage("Half", *outer, {200, 100}, {150, 0});
  Ref<RectTransform> inner = MakeRect("Inner", *outer, {100, 100}, {50, 50});
  inner->GetSceneObject().AddComponent<RectMask>();
  MakeImage("Deep", *inner, {300, 300});
  MakeImage("Outside", canvas->GetTransform());
  host.Step();
  const DrawCommand* half = CommandOf(host, "Half");
  ASSERT_TRUE(half);
  EXPECT_TRUE(half->clipped);
  // The clip is the mask's rectangle, not the image's: 200 wide around (540, 960) gives 440 to 640
  // and 860 to 1060.
  ExpectRect(half->clipRect, 440, 860, 200, 200);
  const DrawCommand* deep = CommandOf(host, "Deep");
  ASSERT_TRUE(deep);
  // Inner's centre is (590, 1010), so it spans 540 to 640 and 960 to 1060. That lies wholly within
  // Outer, and the intersection is Inner itself.
  ExpectRect(deep->clipRect, 540, 960, 100, 100);
  EXPECT_FALSE(CommandOf(host, "Outside")->clipped);

  // Switching the mask off frees what it held.
  outer->GetSceneObject().GetComponent<RectMask>()->SetEnabled(false);
  // The draw list shows the change only once another frame has been built.
  host.Step();
  EXPECT_FALSE(CommandOf(host, "Half")->clipped);
}

TEST_F(MaskFixture, AHiddenMaskGraphicDrawsNothingButStillClips) {
  Ref<Image> panel = MakeImage("Panel", canvas->GetTransform(), {100, 100});
  Ref<Mask> mask = panel->GetSceneObject().AddComponent<Mask>();
  MakeImage("Content", panel->GetTransform(), {400, 400});
  host.Step();
  EXPECT_TRUE(CommandOf(host, "Panel"));
  mask->SetShowMaskGraphic(false);
  host.Step();
  // The panel's command is gone altogether, yet its 100 x 100 rectangle around (540, 960) still
  // clips the content below.
  EXPECT_FALSE(CommandOf(host, "Panel"));
  const DrawCommand* content = CommandOf(host, "Content");
  ASSERT_TRUE(content);
  ExpectRect(content->clipRect, 490, 910, 100, 100);
}

}  // namespace
