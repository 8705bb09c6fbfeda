// Rows and columns laid out from either edge, next to the engine's own groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/gui/LFHorizontalLayoutGroup.hpp"
#include "framework/gui/LFVerticalLayoutGroup.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/LayoutElement.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

using namespace Engyn;

// The static initialiser runs the registration on the first call only, so each test can call this
// freely.
void RegisterUi() {
  static TypeRegistry registry;
  static bool done = (RegisterUiTypes(registry), true);
  (void)done;
}

Ref<RectTransform> MakeRect(const std::string& name, Transform& parent, Vector2 size) {
  Ref<RectTransform> rt = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  return rt;
}

Ref<Canvas> MakeCanvas() {
  Ref<SceneObject> o = SceneObject::Create("Canvas");
  o->AddComponent<RectTransform>();
  return o->AddComponent<Canvas>();
}

// A child's place in its parent as insets from the left and the top edge.
struct Placed {
  // Compared exactly, with no tolerance, so two groups match only if they arrive at the same
  // floats.
  float left, top, width, height;
  bool operator==(const Placed&) const = default;
};
// The parent must have a RectTransform, as the cast does not check. Positions and rectangles are
// both relative to pivots, so adding them gives edges that do not depend on where the pivots are.
// Since y grows upwards, the top inset is the parent's upper edge minus the child's: 50 and -5
// give 55.
Placed PlaceOf(const RectTransform& child) {
  const auto& parent = static_cast<const RectTransform&>(*child.Parent());
  Rect p = parent.GetRect(), c = child.GetRect();
  float x0 = child.LocalPosition().x + c.xMin(), y1 = child.LocalPosition().y + c.yMax();
  return {x0 - p.xMin(), p.yMax() - y1, c.width, c.height};
}
// GoogleTest finds this by argument lookup and uses it to show the numbers when a comparison
// fails.
void PrintTo(const Placed& p, std::ostream* os) {
  *os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

// Sizes along the layout axis: widths in a row, heights in a column. The size across it is given
// apart, as aCross and bCross.
struct Sizes {
  float min, preferred, flexible;
};

// One group with two children, A and B. control and expand each set the flag for both axes.
// alignment counts row by row from the upper left, three to a row, so 5 is middle right and 7 is
// lower centre.
struct GroupCase {
  const char* name;
  bool vertical;
  Vector2 groupSize;
  bool control, expand;
  int alignment;
  Sizes a, b;
  float aCross, bCross;
};

// Padding is listed as left, right, top, bottom.
struct Settings {
  RectOffset padding;
  float spacing;
};

// Builds a group of type G with two children, lays it out at once and returns where the children
// ended up. It is a template so that the same steps run for the engine's group and for its
// counterpart here, which makes the two results comparable.
template <class G>
std::vector<Placed> Lay(const GroupCase& c, const Settings& s, int direction) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<RectTransform> group = MakeRect("Group", canvas->GetTransform(), c.groupSize);
  Ref<G> g = group->GetSceneObject().AddComponent<G>();
  // Only the two groups with a direction get the call; for the engine's groups the branch is
  // discarded and the argument has no effect.
  if constexpr (std::is_same_v<G, LFHorizontalLayoutGroup>)
    g->SetDirection(static_cast<LFHorizontalLayoutGroup::Direction>(direction));
  if constexpr (std::is_same_v<G, LFVerticalLayoutGroup>)
    g->SetDirection(static_cast<LFVerticalLayoutGroup::Direction>(direction));
  g->SetPadding(s.padding);
  g->SetSpacing(s.spacing);
  g->SetChildControlWidth(c.control);
  g->SetChildControlHeight(c.control);
  g->SetChildForceExpandWidth(c.expand);
  g->SetChildForceExpandHeight(c.expand);
  g->SetChildAlignment(c.alignment);
  std::vector<Ref<RectTransform>> children;
  for (auto [name, sz, cross] : {std::tuple{"A", c.a, c.aCross}, std::tuple{"B", c.b, c.bCross}}) {
    Ref<RectTransform> rt =
        MakeRect(name, *group, c.vertical ? Vector2{cross, sz.preferred} : Vector2{sz.preferred, cross});
    // Without control the group does not size its children, so the rectangle itself must carry the
    // size under test.
    if (!c.control) rt->SetSizeDelta(c.vertical ? Vector2{cross, sz.min} : Vector2{sz.min, cross});
    Ref<LayoutElement> e = rt->GetSceneObject().AddComponent<LayoutElement>();
    // The element reports the three sizes along the axis but only a preferred size across it.
    if (c.vertical) {
      e->SetMinHeight(sz.min), e->SetPreferredHeight(sz.preferred), e->SetFlexibleHeight(sz.flexible);
      e->SetPreferredWidth(cross);
    } else {
      e->SetMinWidth(sz.min), e->SetPreferredWidth(sz.preferred), e->SetFlexibleWidth(sz.flexible);
      e->SetPreferredHeight(cross);
    }
    children.push_back(rt);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  std::vector<Placed> out;
  for (const auto& rt : children) out.push_back(PlaceOf(*rt));
  // The places are already copied out as plain numbers, so the canvas can go at once and does not
  // linger beside the one that the next call builds.
  Engyn::DestroyImmediate(&canvas->GetSceneObject());
  return out;
}

class DirectionZero : public testing::TestWithParam<GroupCase> {};

TEST_P(DirectionZero, PlacesChildrenExactlyAsTheEngineGroup) {
  const GroupCase& c = GetParam();
  HeadlessHost host;
  RegisterUi();
  // The three spacings differ, so the trace value tells which settings failed.
  for (Settings s :
       {Settings{{10, 20, 5, 5}, 10.f}, Settings{{0, 0, 0, 0}, 5.f}, Settings{{3, 7, 11, 2}, 4.f}}) {
    SCOPED_TRACE(s.spacing);
    if (c.vertical)
      EXPECT_EQ(Lay<LFVerticalLayoutGroup>(c, s, 0), Lay<VerticalLayoutGroup>(c, s, 0));
    else
      EXPECT_EQ(Lay<LFHorizontalLayoutGroup>(c, s, 0), Lay<HorizontalLayoutGroup>(c, s, 0));
  }
}

// The first three rows vary only the width. With the first settings, padding and spacing take 40,
// so 300 leaves 260, above the preferred total of 120; 125 leaves 85, between the minimum of 50
// and 120; 60 leaves 20, below the minimum. Other settings shift this: without padding and with
// spacing 5, 125 leaves exactly 120. The last argument names each test after its case, so case
// names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectionZero,
    testing::Values(
        GroupCase{"LargerThanPreferredFlexTakesTheRest",
                  false,
                  {300, 100},
                  true,
                  false,
                  0,
                  {20, 50, 0},
                  {30, 70, 1},
                  40,
                  0},
        GroupCase{
            "BetweenMinimumAndPreferred", false, {125, 100}, true, false, 0, {20, 50, 0}, {30, 70, 1}, 40, 0},
        GroupCase{"SmallerThanMinimum", false, {60, 100}, true, false, 0, {20, 50, 0}, {30, 70, 1}, 40, 0},
        GroupCase{"NoFlexUpperCentre", false, {300, 100}, true, false, 1, {20, 50, 0}, {30, 70, 0}, 40, 0},
        GroupCase{"NoFlexMiddleRight", false, {300, 100}, true, false, 5, {20, 50, 0}, {30, 70, 0}, 40, 90},
        GroupCase{
            "ForceExpandSharesEqually", false, {300, 100}, true, true, 0, {20, 50, 0}, {30, 70, 0}, 40, 0},
        GroupCase{
            "WithoutControlSizesStay", false, {300, 100}, false, false, 0, {40, 40, 0}, {60, 60, 0}, 40, 30},
        GroupCase{"ColumnLowerCentre", true, {100, 300}, true, false, 7, {50, 50, 0}, {70, 70, 0}, 40, 40},
        GroupCase{
            "ColumnWithoutControl", true, {100, 300}, false, false, 3, {50, 50, 0}, {70, 70, 0}, 40, 60}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// A fixture with a row or column of fixed-size children under a canvas.
struct Mirrored : testing::Test {
  // Declared first, so the engine exists before the canvas is made and outlives the references
  // below.
  HeadlessHost host;
  Ref<Canvas> canvas;
  Ref<RectTransform> group;
  std::vector<Ref<RectTransform>> children;

  Mirrored() {
    RegisterUi();
    canvas = MakeCanvas();
  }
  // The fixed flag turns off control and expansion, which are on by default, so the children keep
  // childSize. The children are appended to the fixture's list, so their indexes match the order
  // of creation only if this is called once per test.
  template <class G>
  Ref<G> Make(Vector2 size, int count, Vector2 childSize, bool fixed) {
    group = MakeRect("Group", canvas->GetTransform(), size);
    Ref<G> g = group->GetSceneObject().AddComponent<G>();
    g->SetPadding({10, 20, 5, 15});
    g->SetSpacing(10.f);
    if (fixed) {
      g->SetChildControlWidth(false);
      g->SetChildControlHeight(false);
      g->SetChildForceExpandWidth(false);
      g->SetChildForceExpandHeight(false);
    }
    for (int i = 0; i < count; ++i) children.push_back(MakeRect("C" + std::to_string(i), *group, childSize));
    return g;
  }
};

// The block is 3 * 40 + 2 * 10 = 140 wide and spans 10 to 150. The first child ends at 150 and so
// starts at 110, and each following one sits 50 further left. The top inset is 100 - 15 - 30 = 55.
TEST_F(Mirrored, RightToLeftRowKeepsTheBlockAtTheLeftWithTheFirstChildRightmostAndSitsOnTheBottom) {
  auto g = Make<LFHorizontalLayoutGroup>({300, 100}, 3, {40, 30}, true);
  g->SetChildAlignment(0);  // upper left
  g->SetDirection(LFHorizontalLayoutGroup::Direction::RightToLeft);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // Block of 140 at the left padding; across, placed from the bottom with the bottom padding.
  EXPECT_EQ(PlaceOf(*children[0]), (Placed{110, 55, 40, 30}));
  EXPECT_EQ(PlaceOf(*children[1]), (Placed{60, 55, 40, 30}));
  EXPECT_EQ(PlaceOf(*children[2]), (Placed{10, 55, 40, 30}));
}

// With 15 of bottom padding the first child's top inset is 300 - 15 - 50 = 235, and the second is
// 60 higher, at 175. The left inset remains the padding of 10.
TEST_F(Mirrored, BottomToTopColumnStacksUpwardAndLooksUnchangedHorizontally) {
  auto g = Make<LFVerticalLayoutGroup>({100, 300}, 2, {40, 50}, true);
  g->SetChildAlignment(0);
  g->SetDirection(LFVerticalLayoutGroup::Direction::BottomToTop);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // Upper alignment mirrors to the bottom on the layout axis: the first child is bottommost.
  EXPECT_EQ(PlaceOf(*children[0]), (Placed{10, 235, 40, 50}));
  EXPECT_EQ(PlaceOf(*children[1]), (Placed{10, 175, 40, 50}));
}

// Here control stays on, so the 40 by 30 of the rectangles is overwritten. The second child takes
// 10 to 140 and the first 150 to 280, which leaves the right padding of 20; the height is 100 - 5
// - 15 = 80.
TEST_F(Mirrored, ForceExpandSharesTheExtraSpaceEquallyFromTheRight) {
  auto g = Make<LFHorizontalLayoutGroup>({300, 100}, 2, {40, 30}, false);
  g->SetDirection(LFHorizontalLayoutGroup::Direction::RightToLeft);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // Nothing reports a size, so each child takes half of 300 - 30 - 10.
  EXPECT_EQ(PlaceOf(*children[0]), (Placed{150, 5, 130, 80}));
  EXPECT_EQ(PlaceOf(*children[1]), (Placed{10, 5, 130, 80}));
}

// No rebuild is forced here, so each setter has to get the group laid out again by the next frame.
// With spacing 30 the first child moves to 10 + 40 + 30 = 80, while the second stays at the
// padding.
TEST_F(Mirrored, APropertyChangeIsLaidOutByTheNextCanvasPass) {
  auto g = Make<LFHorizontalLayoutGroup>({300, 100}, 2, {40, 30}, true);
  EXPECT_FLOAT_EQ(g->Spacing(), 10.f);
  host.Step();
  EXPECT_FLOAT_EQ(PlaceOf(*children[0]).left, 10.f);
  g->SetDirection(LFHorizontalLayoutGroup::Direction::RightToLeft);
  host.Step();
  // The block of 90 is pushed to the left padding, the first child on its right.
  EXPECT_FLOAT_EQ(PlaceOf(*children[0]).left, 60.f);
  EXPECT_FLOAT_EQ(PlaceOf(*children[1]).left, 10.f);
  g->SetSpacing(30.f);
  host.Step();
  EXPECT_FLOAT_EQ(PlaceOf(*children[0]).left, 80.f);
  EXPECT_FLOAT_EQ(PlaceOf(*children[1]).left, 10.f);
}

// The fixture above relies on these defaults when it leaves the flags alone.
TEST(LFLayoutGroups, StartWithTheEngineDefaultsAndTheFirstDirection) {
  HeadlessHost host;
  RegisterUi();
  Ref<SceneObject> o = SceneObject::Create("Row");
  o->AddComponent<RectTransform>();
  auto row = o->AddComponent<LFHorizontalLayoutGroup>();
  EXPECT_EQ(row->Spacing(), 0.f);
  EXPECT_TRUE(row->ChildForceExpandWidth() && row->ChildForceExpandHeight());
  EXPECT_TRUE(row->ChildControlWidth() && row->ChildControlHeight());
  EXPECT_EQ(row->direction(), LFHorizontalLayoutGroup::Direction::LeftToRight);
  auto column = SceneObject::Create("Column")->AddComponent<LFVerticalLayoutGroup>();
  EXPECT_EQ(column->direction(), LFVerticalLayoutGroup::Direction::TopToBottom);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
