// Rows, columns and grids placed by hand-computed numbers; nested groups with text and a
// content size fitter through the canvas pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/ui/LayoutElement.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

// A child's place in its parent as insets: from the left edge, from the top edge.
struct Placed {
  // top grows downwards from the parent's upper edge, while the transforms' own y grows upwards.
  // The tables below fill these four by position, so their order matters.
  float left, top, width, height;
};
// Brings the child's edges into the parent's space by adding its local position to its own rect,
// then measures them from the parent's left and top edges. With a parent spanning x -150 to 150
// and a child whose left edge lands at -140, left is 10. Rotation and scale are not taken into
// account.
Placed PlaceOf(const RectTransform& child) {
  // The cast is unchecked: the child must have a parent, and that parent must be a RectTransform.
  const auto& parent = static_cast<const RectTransform&>(*child.Parent());
  Rect p = parent.GetRect(), c = child.GetRect();
  float x0 = child.LocalPosition().x + c.xMin(), y1 = child.LocalPosition().y + c.yMax();
  return {x0 - p.xMin(), p.yMax() - y1, c.width, c.height};
}

struct Sizes {
  // flexible is a weight for sharing spare space, not a length; min and preferred are lengths.
  float min, preferred, flexible;
};

struct RowCase {
  // Also becomes the test's name suffix, so it has to be unique in the table and made of letters
  // and digits.
  const char* name;
  bool vertical;
  Vector2 groupSize;
  bool control, expand;
  // Counts the nine anchors row by row: value / 3 is the vertical place and value % 3 the
  // horizontal one. So 5 is middle right (row 1, column 2) and 7 is lower centre (row 2, column
  // 1).
  int alignment;
  Sizes a, b;            // along the layout axis
  float aCross, bCross;  // preferred size across
  Placed wantA, wantB;
};

class StandardGroups : public testing::TestWithParam<RowCase> {};

// Builds one group with two children from the table row, lays it out and compares insets. In the
// first row 300 wide leaves 300 - 30 padding - 10 spacing = 260; the preferred sizes take 120, and
// the spare 140 goes to B, the one with a flexible weight: A is 50 wide at 10, B is 70 + 140 = 210
// wide at 10 + 50 + 10 = 70.
TEST_P(StandardGroups, PlaceChildrenAsTheFormulasSay) {
  const RowCase& c = GetParam();
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  Ref<RectTransform> group = MakeRect("Group", canvas->GetTransform(), c.groupSize);
  HorizontalOrVerticalLayoutGroup* g = nullptr;
  if (c.vertical)
    g = group->GetSceneObject().AddComponent<VerticalLayoutGroup>().Get();
  else
    g = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>().Get();
  // Columns go without padding, so ColumnLowerCentre comes from spacing alone: 50 + 5 + 70 = 125
  // of 300 leaves 175 above A, and B starts at 175 + 50 + 5 = 230.
  if (c.vertical)
    g->SetPadding({0, 0, 0, 0});
  else
    g->SetPadding({10, 20, 5, 5});
  g->SetSpacing(c.vertical ? 5.f : 10.f);
  g->SetChildControlWidth(c.control);
  g->SetChildControlHeight(c.control);
  // With expansion on, a child of weight 0 still gets a share. In ForceExpandSharesEqually the
  // spare 140 splits into 70 each, giving widths 120 and 140, and both children fill the inner
  // height of 90.
  g->SetChildForceExpandWidth(c.expand);
  g->SetChildForceExpandHeight(c.expand);
  // Alignment shows only where space is left over: with no flexible child the spare 140 is put
  // half before A for the centre (10 + 70 = 80) and wholly before A for the right (10 + 140 =
  // 150).
  g->SetChildAlignment(c.alignment);
  // Makes one child whose sizes along the layout axis come from s. Across the axis only a
  // preferred size is set, so a cross of 0 gives a child of no height in a row.
  auto child = [&](const char* name, const Sizes& s, float cross) {
    Ref<RectTransform> rt =
        MakeRect(name, *group, c.vertical ? Vector2{cross, s.preferred} : Vector2{s.preferred, cross});
    // A group that does not control sizes goes by the child's own rect, so the rect must carry the
    // size here. The table's one such case has equal min and preferred sizes, 40 for A and 60 for
    // B.
    if (!c.control) rt->SetSizeDelta(c.vertical ? Vector2{cross, s.min} : Vector2{s.min, cross});
    Ref<LayoutElement> e = rt->GetSceneObject().AddComponent<LayoutElement>();
    if (c.vertical) {
      e->SetMinHeight(s.min), e->SetPreferredHeight(s.preferred), e->SetFlexibleHeight(s.flexible);
      e->SetPreferredWidth(cross);
    } else {
      e->SetMinWidth(s.min), e->SetPreferredWidth(s.preferred), e->SetFlexibleWidth(s.flexible);
      e->SetPreferredHeight(cross);
    }
    return rt;
  };
  // A is made before B because the group places children in sibling order, and the wanted insets
  // assume A comes first.
  Ref<RectTransform> a = child("A", c.a, c.aCross);
  Ref<RectTransform> b = child("B", c.b, c.bCross);
  // Lays the group out at once, without a host step, so the rects can be read right below. Between
  // minimum and preferred the sizes are interpolated: at 125 wide, (125 - 90) / (160 - 90) = 0.5,
  // so A is 20 + 15 = 35 and B 30 + 20 = 50. Below the minimum the factor stays at 0, and the
  // children overflow the group at 20 and 30.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  for (auto [rt, want] : {std::pair{a, c.wantA}, std::pair{b, c.wantB}}) {
    Placed got = PlaceOf(*rt);
    // Both children run through the same four checks; the trace tells which of them failed.
    SCOPED_TRACE(rt->Name());
    EXPECT_FLOAT_EQ(got.left, want.left);
    EXPECT_FLOAT_EQ(got.top, want.top);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
  }
}

// Row: padding 10/20/5/5, spacing 10; totals on x: min 90, preferred 160.
INSTANTIATE_TEST_SUITE_P(Table, StandardGroups,
                         testing::Values(RowCase{"LargerThanPreferredFlexTakesTheRest",
                                                 false,
                                                 {300, 100},
                                                 true,
                                                 false,
                                                 0,
                                                 {20, 50, 0},
                                                 {30, 70, 1},
                                                 40,
                                                 0,
                                                 {10, 5, 50, 40},
                                                 {70, 5, 210, 0}},
                                         RowCase{"BetweenMinimumAndPreferred",
                                                 false,
                                                 {125, 100},
                                                 true,
                                                 false,
                                                 0,
                                                 {20, 50, 0},
                                                 {30, 70, 1},
                                                 40,
                                                 0,
                                                 {10, 5, 35, 40},
                                                 {55, 5, 50, 0}},
                                         RowCase{"SmallerThanMinimum",
                                                 false,
                                                 {60, 100},
                                                 true,
                                                 false,
                                                 0,
                                                 {20, 50, 0},
                                                 {30, 70, 1},
                                                 40,
                                                 0,
                                                 {10, 5, 20, 40},
                                                 {40, 5, 30, 0}},
                                         RowCase{"NoFlexUpperCentre",
                                                 false,
                                                 {300, 100},
                                                 true,
                                                 false,
                                                 1,
                                                 {20, 50, 0},
                                                 {30, 70, 0},
                                                 40,
                                                 0,
                                                 {80, 5, 50, 40},
                                                 {140, 5, 70, 0}},
                                         RowCase{"NoFlexMiddleRight",
                                                 false,
                                                 {300, 100},
                                                 true,
                                                 false,
                                                 5,
                                                 {20, 50, 0},
                                                 {30, 70, 0},
                                                 40,
                                                 90,
                                                 {150, 30, 50, 40},
                                                 {210, 5, 70, 90}},
                                         RowCase{"ForceExpandSharesEqually",
                                                 false,
                                                 {300, 100},
                                                 true,
                                                 true,
                                                 0,
                                                 {20, 50, 0},
                                                 {30, 70, 0},
                                                 40,
                                                 0,
                                                 {10, 5, 120, 90},
                                                 {140, 5, 140, 90}},
                                         RowCase{"WithoutControlSizesStay",
                                                 false,
                                                 {300, 100},
                                                 false,
                                                 false,
                                                 0,
                                                 {40, 40, 0},
                                                 {60, 60, 0},
                                                 40,
                                                 30,
                                                 {10, 5, 40, 40},
                                                 {60, 5, 60, 30}},
                                         RowCase{"ColumnLowerCentre",
                                                 true,
                                                 {100, 300},
                                                 true,
                                                 false,
                                                 7,
                                                 {50, 50, 0},
                                                 {70, 70, 0},
                                                 40,
                                                 40,
                                                 {30, 175, 40, 50},
                                                 {30, 230, 40, 70}}),
                         [](const testing::TestParamInfo<RowCase>& info) {
                           // GoogleTest appends this to the test name in place of a running index,
                           // so one case can be picked with a filter.
                           return std::string(info.param.name);
                         });

struct GridCase {
  const char* name;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  GridLayoutGroup::Constraint constraint;
  // The number of children made. It must equal the length of want.
  int count;
  // The constraint count handed to the group. Flexible cases pass 1 and still expect three
  // columns, since there the rectangle's size decides.
  int cells;
  std::vector<Vector2> want;  // insets (left, top) of each cell
};

class Grid : public testing::TestWithParam<GridCase> {};

// Lays out equal cells and compares each one's insets. Columns that fit are (320 + 10) / (100 +
// 10) = 3 and rows (110 + 10) / (50 + 10) = 2, so filling by rows puts cell 3 at column 0, row 1,
// which is (0, 60). Starting at the right mirrors the columns: the first cell is at 220 and the
// fourth at (220, 60).
TEST_P(Grid, FillsCellsFromTheStartCornerAlongTheStartAxis) {
  const GridCase& c = GetParam();
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  // Room for 3 x 2 cells of 100 x 50 with spacing 10 (flexible: 3 columns, 2 rows).
  Ref<RectTransform> group = MakeRect("Grid", canvas->GetTransform(), {320, 110});
  Ref<GridLayoutGroup> g = group->GetSceneObject().AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 10});
  g->SetStartCorner(c.corner);
  // The axis says which way consecutive cells run. From the lower left along the vertical, cell 0
  // is at (0, 60), cell 1 above it at (0, 0), and cell 2 opens the next column at (110, 60).
  g->SetStartAxis(c.axis);
  // A fixed count overrides what would fit: with two columns the third cell wraps to (0, 60),
  // although a third column has room.
  g->SetConstraint(c.constraint);
  g->SetConstraintCount(c.cells);
  std::vector<Ref<RectTransform>> kids;
  // The children get no size of their own here; the 100 x 50 checked below comes from the group's
  // cell size.
  for (int i = 0; i < c.count; ++i) kids.push_back(MakeRect("Cell" + std::to_string(i), *group));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // Fatal on a mismatch, because the loop below indexes want by child.
  ASSERT_EQ(kids.size(), c.want.size());
  for (size_t i = 0; i < kids.size(); ++i) {
    Placed p = PlaceOf(*kids[i]);
    EXPECT_FLOAT_EQ(p.left, c.want[i].x) << "cell " << i;
    EXPECT_FLOAT_EQ(p.top, c.want[i].y) << "cell " << i;
    EXPECT_FLOAT_EQ(p.width, 100.f);
    EXPECT_FLOAT_EQ(p.height, 50.f);
  }
}

using C = GridLayoutGroup::Corner;
using A = GridLayoutGroup::Axis;
using K = GridLayoutGroup::Constraint;
// In MoreThanFit the seventh cell lands in row 2 at a top of 2 * 60 = 120, past the rectangle's
// height of 110: a flexible grid keeps its column count and grows downwards.
INSTANTIATE_TEST_SUITE_P(
    Table, Grid,
    testing::Values(
        GridCase{"UpperLeftRows",
                 C::UpperLeft,
                 A::Horizontal,
                 K::Flexible,
                 4,
                 1,
                 {{0, 0}, {110, 0}, {220, 0}, {0, 60}}},
        GridCase{"UpperRightRows",
                 C::UpperRight,
                 A::Horizontal,
                 K::Flexible,
                 4,
                 1,
                 {{220, 0}, {110, 0}, {0, 0}, {220, 60}}},
        GridCase{
            "LowerLeftColumns", C::LowerLeft, A::Vertical, K::Flexible, 3, 1, {{0, 60}, {0, 0}, {110, 60}}},
        GridCase{"FixedTwoColumns",
                 C::UpperLeft,
                 A::Horizontal,
                 K::FixedColumnCount,
                 3,
                 2,
                 {{0, 0}, {110, 0}, {0, 60}}},
        GridCase{"FixedOneRow", C::UpperLeft, A::Vertical, K::FixedRowCount, 2, 1, {{0, 0}, {110, 0}}},
        // More cells than fit spill below the rectangle.
        GridCase{"MoreThanFit",
                 C::UpperLeft,
                 A::Horizontal,
                 K::Flexible,
                 7,
                 1,
                 {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}, {220, 60}, {0, 120}}}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// Outer column (fitted to its preferred size) of two rows of two labels at size 20: each
// code point 11 wide, lines 24 high.
struct NestedScene : testing::Test {
  // Declared first so that it is constructed before the handles below and destroyed after them.
  HeadlessHost host;
  Ref<Canvas> canvas;
  Ref<RectTransform> outer;
  Ref<RectTransform> rows[2];
  // Numbered row by row: row r holds labels r * 2 and r * 2 + 1.
  Ref<TextLabel> labels[4];
  // Builds the tree without stepping the host, so a test may still add components before the first
  // layout. Each "ab" is 2 * 11 = 22 wide, a row is 44 x 24 and the column 44 x 48. These sums
  // hold only while padding and spacing are zero, and neither is set here.
  NestedScene() {
    RegisterTypes();
    canvas = MakeCanvas("C");
    // The 10 x 10 start size is far from the result, so a fitter that did nothing would show.
    outer = MakeRect("Outer", canvas->GetTransform(), {10, 10});
    Ref<VerticalLayoutGroup> column = outer->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // Expansion is off in the column and in the rows, so that children keep their preferred sizes
    // instead of sharing spare space.
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    Ref<ContentSizeFitter> fit = outer->GetSceneObject().AddComponent<ContentSizeFitter>();
    fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < 2; ++r) {
      rows[r] = MakeRect("Row" + std::to_string(r), *outer);
      Ref<HorizontalLayoutGroup> row = rows[r]->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
      row->SetChildForceExpandWidth(false);
      row->SetChildForceExpandHeight(false);
      for (int k = 0; k < 2; ++k) {
        Ref<TextLabel> l = MakeRect("Label" + std::to_string(r * 2 + k), *rows[r])
                               ->GetSceneObject()
                               .AddComponent<TextLabel>();
        l->SetFontSize(20);
        // Without wrapping a label's preferred width is that of its whole line, whatever width its
        // row has at the time.
        l->SetWordWrapping(false);
        l->SetText("ab");
        labels[r * 2 + k] = l;
      }
    }
  }
  // The state of the UI as text for failure messages. GoogleTest evaluates the streamed part only
  // when a check fails, so passing checks do not pay for the dump.
  std::string Why() { return testkit::Dump(); }
};

// Sizes have to travel from the labels through the rows to the fitted outer column within a single
// step. The test then changes a text and hides a label, and expects each change to reach the outer
// column in the next step.
TEST_F(NestedScene, PreferredSizesPropagateInOnePassAndTextChangesResizeTheChainNextFrame) {
  host.Step();
  EXPECT_FLOAT_EQ(outer->GetRect().width, 44.f) << Why();
  EXPECT_FLOAT_EQ(outer->GetRect().height, 48.f) << Why();
  // Label 3 is the second of its row, so it starts where label 2 ends, at 22.
  EXPECT_FLOAT_EQ(PlaceOf(*labels[3]->GetRectTransform()).left, 22.f) << Why();
  const std::vector<std::string> texts = testkit::VisibleTexts();
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", "ab", "ab", "ab"})) << Why();
  EXPECT_NE(testkit::Dump().find("\"ab\""), std::string::npos) << Why();

  // Four code points make 44, so row 0 becomes 22 + 44 = 66. The column takes the wider of its
  // rows, 66 against 44.
  labels[1]->SetText("abcd");
  host.Step();
  EXPECT_FLOAT_EQ(outer->GetRect().width, 66.f) << Why();
  EXPECT_FLOAT_EQ(rows[0]->GetRect().width, 66.f) << Why();

  // An inactive child takes no part in the layout: label 1 moves to the row's left edge, row 0
  // shrinks to 44, and the column follows.
  labels[0]->GetSceneObject().SetActive(false);
  host.Step();
  EXPECT_FLOAT_EQ(PlaceOf(*labels[1]->GetRectTransform()).left, 0.f) << Why();
  EXPECT_FLOAT_EQ(outer->GetRect().width, 44.f) << Why();
}

// Row 0 is sized by the column above it and now also by its own fitter, so two components claim
// the same width. The column's result must stand, and the conflict must be reported a single time
// however often layout runs.
TEST_F(NestedScene, AFitterUnderAGroupThatControlsItsSizeWarnsOnceAndTheGroupWins) {
  Ref<ContentSizeFitter> fit = rows[0]->GetSceneObject().AddComponent<ContentSizeFitter>();
  fit->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
  host.Step();
  // Changing the text after the first step makes the layout run again, which gives a repeated
  // warning the chance to appear.
  labels[0]->SetText("abc");
  host.Step();
  host.Step();
  int warnings = 0;
  // Matches on the object's name, so warnings about other objects do not count.
  for (const auto& e : host.Log().Entries())
    if (e.type == LogType::Warning && e.message.find("Row0") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
  // "abc" is 33 and the neighbouring "ab" 22, together 55.
  EXPECT_FLOAT_EQ(rows[0]->GetRect().width, 55.f) << Why();  // the group's preferred, not 0
}

// A NaN width would spread through the sums into the position of each later sibling. Read as 0, A
// takes no room and B starts at 0 with its full 30.
TEST(Layout, NotANumberFromAnInputCountsAsZero) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  Ref<RectTransform> group = MakeRect("Group", canvas->GetTransform(), {100, 100});
  Ref<HorizontalLayoutGroup> g = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
  // Expansion would hand the children the spare 70 and hide the widths under test.
  g->SetChildForceExpandWidth(false);
  Ref<RectTransform> a = MakeRect("A", *group);
  a->GetSceneObject().AddComponent<LayoutElement>()->SetPreferredWidth(NAN);
  Ref<RectTransform> b = MakeRect("B", *group);
  b->GetSceneObject().AddComponent<LayoutElement>()->SetPreferredWidth(30);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  EXPECT_FLOAT_EQ(PlaceOf(*a).width, 0.f);
  EXPECT_FLOAT_EQ(PlaceOf(*b).left, 0.f);
  EXPECT_FLOAT_EQ(PlaceOf(*b).width, 30.f);
}

// An element whose interface comes before its component base: the interface sits before the
// component in the object, and the layout still reaches it.
class InterfaceFirst : public ILayoutElement, public Behaviour {
  ENGYN_TYPE(InterfaceFirst, (Engyn::Behaviour))
 public:
  // The one value overridden. 42 is unlike any other size in the scene, so finding it as the
  // child's width shows that this call was reached.
  float PreferredWidth() const override { return 42.f; }
};

// Reaching the interface from a component pointer needs an address adjustment here, and one that
// goes down instead of up. A plain reinterpretation of the pointer would call through the wrong
// table.
TEST(Layout, AnElementWhoseInterfaceComesFirstIsRead) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  Ref<RectTransform> group = MakeRect("Group", canvas->GetTransform(), {100, 100});
  Ref<HorizontalLayoutGroup> g = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
  g->SetChildForceExpandWidth(false);
  Ref<RectTransform> a = MakeRect("A", *group);
  Ref<InterfaceFirst> e = a->GetSceneObject().AddComponent<InterfaceFirst>();
  // Checks the premise first: if the compiler placed the component base at the lower address, the
  // width below would prove nothing about the adjustment.
  ASSERT_LT(static_cast<const void*>(static_cast<ILayoutElement*>(e.Get())),
            static_cast<const void*>(static_cast<Component*>(e.Get())));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  EXPECT_FLOAT_EQ(PlaceOf(*a).width, 42.f);
}

// Per value the elements of the highest priority that set it win, each value on its own; the
// one-walk sizes a group reads agree with the single-value calls.
TEST(Layout, ElementPrioritiesChooseEachValueOnItsOwn) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  Ref<RectTransform> group = MakeRect("Group", canvas->GetTransform(), {400, 100});
  Ref<HorizontalLayoutGroup> g = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
  g->SetChildForceExpandWidth(false);
  Ref<RectTransform> child = MakeRect("Child", *group);
  SceneObject& o = child->GetSceneObject();
  // Keeps its default priority, which has to be lower than the 2 given to the next two elements
  // for the expected values to hold.
  Ref<LayoutElement> low = o.AddComponent<LayoutElement>();
  Ref<LayoutElement> high = o.AddComponent<LayoutElement>();
  Ref<LayoutElement> tie = o.AddComponent<LayoutElement>();
  Ref<LayoutElement> off = o.AddComponent<LayoutElement>();
  low->SetMinWidth(10);
  low->SetPreferredWidth(80);
  low->SetFlexibleWidth(3);
  high->SetLayoutPriority(2);
  high->SetMinWidth(5);  // preferred and flexible left unset (-1): the low priority's stand
  // Equal priorities are settled by the larger value, so the minimum is max(5, 7) = 7. The low
  // element's 10 loses although it is larger.
  tie->SetLayoutPriority(2);
  tie->SetMinWidth(7);
  // The highest priority and the largest minimum, but disabled: were it still read, the minimum
  // would be 500 instead of 7.
  off->SetLayoutPriority(9);
  off->SetMinWidth(500);
  off->SetEnabled(false);
  struct Want {
    float min, preferred, flexible;
  } want = {7, 80, 3};
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(*child), want.min);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*child), want.preferred);
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(*child), want.flexible);
  // Axis 0 is the width and axis 1 the height.
  LayoutUtility::Sizes s = LayoutUtility::GetSizes(*child, 0);
  EXPECT_FLOAT_EQ(s.min, want.min);
  EXPECT_FLOAT_EQ(s.preferred, want.preferred);
  EXPECT_FLOAT_EQ(s.flexible, want.flexible);

  // Preferred is at least the minimum; a high minimum with a low preferred lifts it.
  tie->SetMinWidth(120);
  // Read again, since s holds the values from before the change. The low element still asks for
  // 80, and the minimum of 120 raises that to 120.
  s = LayoutUtility::GetSizes(*child, 0);
  EXPECT_FLOAT_EQ(s.preferred, 120.f);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*child), 120.f);
  // Heights: nobody sets any, so all are 0.
  s = LayoutUtility::GetSizes(*child, 1);
  // An unset value is stored as -1; it must come out as 0 and not leak into the sizes.
  EXPECT_FLOAT_EQ(s.min + s.preferred + s.flexible, 0.f);
  // The group reads the same: its totals, and a flexible child filling the row.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // With one child and no padding or spacing set, the group's totals are the child's own sizes.
  EXPECT_FLOAT_EQ(g->GetTotalMinSize(0), 120.f);
  EXPECT_FLOAT_EQ(g->GetTotalPreferredSize(0), 120.f);
  EXPECT_FLOAT_EQ(g->GetTotalFlexibleSize(0), 3.f);
  // The child starts from its preferred 120 and, as the sole child with a flexible weight, takes
  // the remaining 280 of the 400 as well.
  EXPECT_FLOAT_EQ(PlaceOf(*child).width, 400.f);
}

// A group drives the children it placed last, and only those: a child that left is free again,
// and a newcomer is driven, however many rebuilds came in between.
TEST(Layout, DrivenChildrenFollowTheGroupsLastPlacement) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  Ref<RectTransform> group = MakeRect("Group", canvas->GetTransform(), {400, 100});
  Ref<HorizontalLayoutGroup> g = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
  Ref<RectTransform> a = MakeRect("A", *group);
  Ref<RectTransform> b = MakeRect("B", *group);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // The second argument is a mask of driven properties, and the answer is the component driving
  // them. The checks vary the property so that position and size are both covered on either axis.
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*a, DrivenAnchoredPositionX), g.Get());
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*b, DrivenSizeDeltaY), g.Get());

  // A stays a child of the group but is inactive, which is enough for the group to let go of it.
  a->GetSceneObject().SetActive(false);
  Ref<RectTransform> c = MakeRect("C", *group);
  // Several rebuilds in a row, so that a stale entry for A or a lost one for C would show after
  // repeated tracking, not just after the first.
  for (int i = 0; i < 3; ++i) LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  // The full mask asks for any property at all, so null means that nothing drives A any more.
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*a, ~0u), nullptr);
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*b, DrivenAnchoredPositionX), g.Get());
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*c, DrivenAnchoredPositionY), g.Get());

  // Disabling releases the children at once: no rebuild runs before the checks below.
  g->SetEnabled(false);
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*b, ~0u), nullptr);
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*c, ~0u), nullptr);
  g->SetEnabled(true);
  // The group takes its children back when it places them, so the rebuild comes before the check.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  EXPECT_EQ(DrivenRectTransformTracker::DriverOf(*c, DrivenSizeDeltaX), g.Get());
}

// More groups changed in one frame than the pass searches in place, each changed twice: every one is
// placed again in the frame's pass, once.
TEST(Layout, ManyGroupsChangedInOneFrameAreEachPlaced) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("C");
  std::vector<Ref<RectTransform>> groups, children;
  for (int i = 0; i < 40; ++i) {
    groups.push_back(MakeRect("G" + std::to_string(i), canvas->GetTransform(), {100, 50}));
    Ref<HorizontalLayoutGroup> g = groups.back()->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // Control together with expansion makes the single child as wide as its group, so the child's
    // width tells whether that group was placed.
    g->SetChildControlWidth(true);
    g->SetChildForceExpandWidth(true);
    children.push_back(MakeRect("A", *groups.back()));
  }
  // Settles the first layout, so that the later step has only the resizes to answer.
  host.Step();
  for (const Ref<RectTransform>& child : children) EXPECT_FLOAT_EQ(child->GetRect().width, 100.f);
  // Two changes per group in the same frame; the second one must win. Each group ends with a width
  // of its own, from 200 up to 239, so a skipped group or one given another's size cannot pass.
  for (int i = 0; i < 40; ++i) {
    groups[static_cast<size_t>(i)]->SetSizeDelta({150, 50});
    groups[static_cast<size_t>(i)]->SetSizeDelta({static_cast<float>(200 + i), 50});
  }
  host.Step();
  for (int i = 0; i < 40; ++i)
    EXPECT_FLOAT_EQ(children[static_cast<size_t>(i)]->GetRect().width, static_cast<float>(200 + i)) << i;
}

}  // namespace
