// UI line geometry, its draw items and data files, the canvas list, and raw images showing render
// targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/assets/RenderTarget.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/UILine.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

using Point = UILine::Point;

// Shorthand for a point without curve handles; fields not set here keep the defaults of
// UILine::Point.
Point P(float x, float y, float width = 1.f) {
  Point p;
  p.position = {x, y};
  p.width = width;
  return p;
}

// Receives what the line builds: a triangle list, three indices to a triangle, over vertices laid
// out in left/right pairs along the path.
struct Geometry {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;

  // Adds up absolute triangle areas, so winding does not matter and overlapping triangles count
  // twice. The indices must lie within vertices.
  float Area() const {
    float area = 0.f;
    // Written as i + 2 < size so that an empty list ends the loop at once instead of wrapping
    // below zero.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Vector2 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                    c = vertices[indices[i + 2]].position;
      // Half the cross product of two edges: (0, 0), (100, 0), (0, 3) gives 100 * 3 * 0.5 = 150,
      // half of a straight strip of width 3.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }
  // True for an empty list, so lines that draw nothing pass this check too.
  bool AllFinite() const {
    return std::all_of(vertices.begin(), vertices.end(), [](const UIVertex& v) {
      return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.uv.x);
    });
  }
  float MaxX() const {
    // Stays at minus infinity without vertices, which is why the cases that draw nothing leave
    // maxX unchecked.
    float m = -INFINITY;
    for (const UIVertex& v : vertices) m = std::max(m, v.position.x);
    return m;
  }
  // The centre line: the middle of each left/right vertex pair.
  std::vector<Vector2> Centres() const {
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < vertices.size(); i += 2)
      out.push_back((vertices[i].position + vertices[i + 1].position) * 0.5f);
    return out;
  }
};

struct LineFixture : ::testing::Test {
  // A fixed 1000 x 1000 screen puts the canvas centre at (500, 500), which the draw list test
  // relies on.
  HeadlessHost host{HeadlessOptions{.screen = {1000, 1000}}};
  Ref<Canvas> canvas;
  Ref<UILine> line;
  void SetUp() override {
    RegisterTypes();
    canvas = MakeCanvas("Canvas");
    line = MakeRect("Line", canvas->GetTransform(), {200, 200})->GetSceneObject().AddComponent<UILine>();
  }
  // Sets points, width and ratio on every call, so no case inherits them from the one before. The
  // geometry comes straight from the line, without a host step.
  Geometry Build(std::vector<Point> points, float lineWidth = 1.f, float ratio = 1.f) {
    line->SetPoints(std::move(points));
    line->SetLineWidth(lineWidth);
    line->SetVisibleRatio(ratio);
    Geometry g;
    line->BuildGeometry(g.vertices, g.indices);
    return g;
  }
};

TEST_F(LineFixture, GeometryTable) {
  // The handles are positions in the line's own space, not offsets from their point; with the two
  // ends they form a square of side 100.
  Point curveStart = P(0, 0, 2), curveEnd = P(100, 0, 2);
  curveStart.hasNextCurve = true;
  curveStart.nextCurvePosition = {0, 100};
  curveEnd.hasPrevCurve = true;
  curveEnd.prevCurvePosition = {100, 100};
  // Has a handle that is not a number. The segment is expected to fall back to a straight one,
  // with an area of 100 at width 1.
  Point badHandle = P(0, 0);
  badHandle.hasNextCurve = true;
  badHandle.nextCurvePosition = {NAN, 5};

  struct Case {
    const char* name;
    std::vector<Point> points;
    float lineWidth, ratio;
    bool triangles;
    float area;  // < 0: not checked
    float maxX;  // NAN: not checked
  };
  // Area is length times width. The bent line is 30 + 90 = 120 long, so half of it is 60: all of
  // the first leg and 30 of the second, whose half width of 0.5 puts the rightmost vertex at 30.5.
  // Widths running from 0 to 4 average 2, giving 200 over a length of 100.
  const Case cases[] = {
      {"straight, width 3", {P(0, 0, 3), P(100, 0, 3)}, 1, 1, true, 300, 100},
      {"line width multiplies", {P(0, 0, 3), P(100, 0, 3)}, 2, 1, true, 600, 100},
      {"half visible", {P(0, 0, 3), P(100, 0, 3)}, 1, 0.5f, true, 150, 50},
      {"half of a bent line by arc length", {P(0, 0), P(30, 0), P(30, 90)}, 1, 0.5f, true, 60, 30.5f},
      {"widths interpolate", {P(0, 0, 0), P(100, 0, 4)}, 1, 1, true, 200, 100},
      {"ratio above 1 is clamped", {P(0, 0), P(100, 0)}, 1, 7, true, 100, 100},
      {"nothing visible", {P(0, 0), P(100, 0)}, 1, 0, false, 0, NAN},
      {"one point", {P(5, 5)}, 1, 1, false, 0, NAN},
      {"coincident points", {P(5, 5), P(5, 5), P(5, 5)}, 1, 1, false, 0, NAN},
      {"zero width", {P(0, 0, 0), P(100, 0, 0)}, 1, 1, false, 0, NAN},
      {"negative width", {P(0, 0, -2), P(100, 0, -2)}, 1, 1, false, 0, NAN},
      {"zero line width", {P(0, 0), P(100, 0)}, 0, 1, false, 0, NAN},
      {"NaN line width", {P(0, 0), P(100, 0)}, NAN, 1, false, 0, NAN},
      {"NaN point only", {P(NAN, 0), P(100, NAN)}, 1, 1, false, 0, NAN},
      {"NaN point skipped", {P(0, 0), P(NAN, NAN), P(100, 0)}, 1, 1, true, 100, 100},
      {"zero-length piece inside", {P(0, 0), P(50, 0), P(50, 0), P(100, 0)}, 1, 1, true, 100, 100},
      {"NaN width draws nothing of its own", {P(0, 0, NAN), P(100, 0, NAN)}, 1, 1, false, 0, NAN},
      {"NaN handle: straight", {badHandle, P(100, 0)}, 1, 1, true, 100, 100},
  };
  for (const Case& c : cases) {
    Geometry g = Build(c.points, c.lineWidth, c.ratio);
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(g.AllFinite());
    EXPECT_EQ(!g.indices.empty(), c.triangles);
    EXPECT_EQ(g.indices.size() % 3, 0u);
    // The renderer would read past the vertices with an index outside them.
    for (uint32_t i : g.indices) EXPECT_LT(i, g.vertices.size());
    if (c.area >= 0) {
      EXPECT_NEAR(g.Area(), c.area, 0.05f);
    }
    if (!std::isnan(c.maxX)) {
      EXPECT_NEAR(g.MaxX(), c.maxX, 1e-3f);
    }
  }

  // A straight line of width 3 is 3 wide along it.
  Geometry straight = Build({P(0, 0, 3), P(100, 0, 3)});
  // The path runs along y = 0, so both sides lie half the width away from it.
  for (const UIVertex& v : straight.vertices) EXPECT_NEAR(std::abs(v.position.y), 1.5f, 1e-5f);

  // A Bezier passes through both ends and stays inside its handles' hull (the square here).
  Geometry curve = Build({curveStart, curveEnd});
  std::vector<Vector2> centres = curve.Centres();
  ASSERT_GE(centres.size(), 16u);
  // Vector2's == forgives tiny differences, so the ends need not match to the last bit.
  EXPECT_EQ(centres.front(), Vector2(0, 0));
  EXPECT_EQ(centres.back(), Vector2(100, 0));
  float top = 0;
  for (Vector2 c : centres) {
    EXPECT_TRUE(c.x >= -1e-3f && c.x <= 100.001f && c.y >= -1e-3f && c.y <= 100.001f) << c.x << "," << c.y;
    top = std::max(top, c.y);
  }
  // At t = 0.5 each handle weighs 3/8, so y is (100 + 100) * 3/8 = 75. The tolerance allows for
  // samples that do not fall exactly on the middle.
  EXPECT_NEAR(top, 75.f, 0.5f);  // the curve's peak at t = 0.5

  // A sharp turn is bevelled: no vertex strays beyond twice the width from the corner.
  Geometry sharp = Build({P(0, 0, 4), P(100, 0, 4), P(0, 5, 4)});
  // The path nearly doubles back on itself. A mitred join would reach about 80 past the corner
  // (half width 2 over the sine of half the 2.9 degree angle), far beyond the 8 allowed here.
  for (const UIVertex& v : sharp.vertices) EXPECT_LE(Vector2::Distance(v.position, {100, 0}), 100.f + 8.f);
  for (const UIVertex& v : sharp.vertices)
    if (v.position.x > 99.f) {
      EXPECT_LE(Vector2::Distance(v.position, {100, 0}), 8.f);
    }
}

TEST_F(LineFixture, StepsAndChangesRebuildOnlyWhenNeeded) {
  Point a = P(0, 0), b = P(100, 0);
  a.hasNextCurve = true;
  a.nextCurvePosition = {50, 50};
  line->SetPoints({a, b});
  line->SetSegmentSteps(500);
  // Too large a request is clamped to the limit, not refused.
  EXPECT_EQ(line->SegmentSteps(), UILine::MaxSegmentSteps);
  line->SetSegmentSteps(4);
  Geometry g;
  line->BuildGeometry(g.vertices, g.indices);
  // Four steps have five ends, hence five vertex pairs.
  EXPECT_EQ(g.Centres().size(), 5u);

  // Lets the pending changes build their mesh first, so the counter read next starts from a
  // settled state.
  host.Step();
  const uint64_t before = CanvasPass::Current().MeshRebuilds();
  host.Step();
  line->SetVisibleRatio(1.f);  // unchanged
  host.Step();
  EXPECT_EQ(CanvasPass::Current().MeshRebuilds(), before);
  line->SetVisibleRatio(0.5f);
  host.Step();
  // Exactly one more: the change must cause a rebuild, and a single one.
  EXPECT_EQ(CanvasPass::Current().MeshRebuilds(), before + 1);
  line->InsertPoint(0, P(-50, 0));
  host.Step();
  EXPECT_EQ(line->Points().front().position, Vector2(-50, 0));
  EXPECT_EQ(CanvasPass::Current().MeshRebuilds(), before + 2);
}

// A path laid again point by point (a list cell bound again) draws what it drew; any change, a
// point moved by less than Vector2's == forgives included, draws anew.
TEST_F(LineFixture, APathSetAgainDrawsTheSameStripAndAnyChangeANewOne) {
  Point a = P(0, 0, 4), b = P(100, 0, 4);
  a.hasNextCurve = true;
  a.nextCurvePosition = {50, 50};
  const std::vector<Point> path{a, b, P(100, 100, 4)};
  // Steps the host and copies out the vertices of the one command, so the result outlives the next
  // step. ASSERT cannot be used in a lambda that returns a value, so a missing command yields an
  // empty list.
  const auto drawn = [&] {
    host.Step();
    const DrawList& list = host.GetDrawList();
    EXPECT_EQ(list.commands.size(), 1u);
    std::vector<DrawVertex> out;
    if (list.commands.empty()) return out;
    const DrawCommand& c = list.commands[0];
    out.assign(list.vertices.begin() + c.firstVertex, list.vertices.begin() + c.firstVertex + c.vertexCount);
    return out;
  };
  // Compares the floats one by one because Vector2's == would overlook the smallest move below.
  // Strips of different length are unequal as well.
  const auto same = [](const std::vector<DrawVertex>& x, const std::vector<DrawVertex>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const DrawVertex& u, const DrawVertex& v) {
      return u.position.x == v.position.x && u.position.y == v.position.y && u.color == v.color;
    });
  };
  struct Case {
    const char* name;
    // Edits the copied path or the line itself; the lambdas capture nothing, which lets them
    // convert to a plain function pointer.
    void (*change)(std::vector<Point>&, UILine&);
    bool sameStrip;
  };
  const Case cases[] = {
      {"the same points", [](std::vector<Point>&, UILine&) {}, true},
      {"a point moved by one step of its float",
       [](std::vector<Point>& p, UILine&) { p[1].position.x = std::nextafter(100.f, 200.f); }, false},
      {"a handle moved", [](std::vector<Point>& p, UILine&) { p[0].nextCurvePosition.y = 60; }, false},
      {"a width changed", [](std::vector<Point>& p, UILine&) { p[2].width = 5; }, false},
      {"another colour", [](std::vector<Point>&, UILine& l) { l.SetLineColor(Color(1, 0, 0, 1)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from white, whatever colour an earlier one left behind.
    line->SetLineColor(Color(1, 1, 1, 1));
    line->SetPoints(path);
    const std::vector<DrawVertex> before = drawn();
    ASSERT_FALSE(before.empty());
    std::vector<Point> again = path;
    c.change(again, *line);
    // Cleared and refilled without a step in between, so the next draw sees just the finished
    // path.
    line->ClearPoints();
    for (const Point& p : again) line->AddPoint(p);
    const std::vector<DrawVertex> after = drawn();
    EXPECT_EQ(same(before, after), c.sameStrip);
    Geometry built;
    line->BuildGeometry(built.vertices, built.indices);
    EXPECT_EQ(after.size(), built.vertices.size()) << "what a build from scratch makes";
  }
}

TEST_F(LineFixture, DrawListHoldsOneTrianglesItemPerLineInSortingOrder) {
  line->SetPoints({P(0, 0, 3), P(100, 0, 3)});
  // Made after the line under the same canvas, so it is drawn after it, and over it.
  Ref<Image> below = MakeImage("Below", canvas->GetTransform());
  Ref<Canvas> front = MakeCanvas("Front");
  front->SetSortingOrder(5);
  Ref<UILine> frontLine =
      MakeRect("FrontLine", front->GetTransform())->GetSceneObject().AddComponent<UILine>();
  frontLine->SetPoints({P(0, 0), P(0, 50), P(50, 50)});
  canvas->SetSortingOrder(1);
  host.Step();
  // Canvases come in ascending sorting order, 1 before 5, and siblings within a canvas in tree
  // order.
  EXPECT_EQ(Joined(DrawOrder(host)), "Line Below FrontLine");
  const DrawList& list = host.GetDrawList();
  for (const DrawCommand& c : list.commands) {
    const bool isLine = c.source.Get() == line.Get() || c.source.Get() == frontLine.Get();
    EXPECT_EQ(c.kind == DrawKind::Triangles, isLine) << c.source->Name();
    if (!isLine) continue;
    EXPECT_GT(c.indexCount, 0u);
    EXPECT_FALSE(c.texture);
    // Fatal, because the loop below reads the indices up to this end.
    ASSERT_LE(c.firstIndex + c.indexCount, list.indices.size());
    // Indices count from the command's own first vertex, so the bound is vertexCount and not the
    // size of the whole list.
    for (uint32_t k = 0; k < c.indexCount; ++k) EXPECT_LT(list.indices[c.firstIndex + k], c.vertexCount);
  }
  // The straight line on screen: centred at (500, 500), 3 pixels wide.
  const DrawCommand& first = list.commands[0];
  for (uint32_t k = 0; k < first.vertexCount; ++k) {
    const Vector2 p = list.vertices[first.firstVertex + k].position;
    EXPECT_NEAR(std::abs(p.y - 500.f), 1.5f, 1e-3f);
  }
  // 0 now sorts below the other canvas's 1, so the front line moves to the start.
  front->SetSortingOrder(0);
  host.Step();
  EXPECT_EQ(Joined(DrawOrder(host)), "FrontLine Line Below");
  // A line with nothing to draw has no item.
  frontLine->SetLineWidth(0);
  host.Step();
  EXPECT_EQ(Joined(DrawOrder(host)), "Line Below");
}

// Sends a line through JSON into a second component. The values are unlike the defaults, so a
// field left out would show, and they are exact in binary, so plain equality is enough.
TEST_F(LineFixture, DataFilesKeepEveryPointField) {
  Point p;
  p.position = {1.5f, -2};
  p.hasPrevCurve = true;
  p.prevCurvePosition = {3, 4};
  p.hasNextCurve = true;
  p.nextCurvePosition = {-5, 6.25f};
  p.width = 7;
  p.angle = 33;
  line->SetPoints({p, P(9, 9, 2)});
  line->SetLineWidth(2.5f);
  line->SetVisibleRatio(0.75f);
  line->SetSegmentSteps(8);
  line->SetLineColor({1, 0, 0, 1});
  Ref<UILine> copy = MakeRect("Copy", canvas->GetTransform())->GetSceneObject().AddComponent<UILine>();
  JsonUtility::FromJsonOverwrite(JsonUtility::ToJson(*line), *copy);
  // Fatal, since the points are indexed below.
  ASSERT_EQ(copy->Points().size(), 2u);
  const Point& q = copy->Points()[0];
  EXPECT_EQ(q.position, p.position);
  EXPECT_TRUE(q.hasPrevCurve);
  EXPECT_EQ(q.prevCurvePosition, p.prevCurvePosition);
  EXPECT_TRUE(q.hasNextCurve);
  EXPECT_EQ(q.nextCurvePosition, p.nextCurvePosition);
  EXPECT_EQ(q.width, 7.f);
  EXPECT_EQ(q.angle, 33.f);
  EXPECT_EQ(copy->Points()[1].width, 2.f);
  EXPECT_EQ(copy->LineWidth(), 2.5f);
  EXPECT_EQ(copy->VisibleRatio(), 0.75f);
  EXPECT_EQ(copy->SegmentSteps(), 8);
  EXPECT_EQ(copy->LineColor(), Color(1, 0, 0, 1));
}

// Joins the names in list order, so one string comparison checks both membership and order.
std::string Names(const std::vector<Ref<Canvas>>& canvases) {
  std::vector<std::string> names;
  for (const Ref<Canvas>& c : canvases) names.push_back(c->Name());
  return Joined(names);
}

TEST(AllCanvases, FollowEnablingDisablingAndDestruction) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> a = MakeCanvas("A");
  Ref<Canvas> nested = MakeCanvas("Nested", &a->GetTransform());
  Ref<Canvas> b = MakeCanvas("B");
  Ref<Canvas> deep = MakeCanvas("Deep", &MakeRect("Holder", b->GetTransform())->GetTransform());
  EXPECT_EQ(Names(Canvas::AllCanvases()), "A Nested B Deep");
  // Disabling the component takes just this canvas off the list; the one nested in it stays.
  a->SetEnabled(false);
  EXPECT_EQ(Names(Canvas::AllCanvases()), "Nested B Deep");
  a->SetEnabled(true);
  EXPECT_EQ(Names(Canvas::AllCanvases()), "A Nested B Deep") << "creation order, not enable order";
  // Deactivating the object reaches its children too, so Deep goes with B.
  b->GetSceneObject().SetActive(false);
  EXPECT_EQ(Names(Canvas::AllCanvases()), "A Nested");
  b->GetSceneObject().SetActive(true);
  Destroy(&nested->GetSceneObject());
  host.Step();
  EXPECT_EQ(Names(Canvas::AllCanvases()), "A B Deep");
  // Deep sits under B by way of Holder and is destroyed with it.
  Destroy(&b->GetSceneObject());
  host.Step();
  EXPECT_EQ(Names(Canvas::AllCanvases()), "A");
}

}  // namespace

namespace {

using namespace Engyn;
using namespace UiTests;

TEST(RenderTargetImages, TheDrawListShowsTheTargetsPixelsAsTheyChange) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> canvas = MakeCanvas("Canvas");
  Ref<RawImage> raw = MakeRect("Raw", canvas->GetTransform())->GetSceneObject().AddComponent<RawImage>();
  Ref<RenderTarget> target = RenderTarget::Create(4, 2);
  raw->SetTexture(target);
  host.Step();
  // The depth serves as an index into the draw commands; a negative one would turn into a huge
  // size_t.
  ASSERT_GE(raw->Depth(), 0);
  // Held across the change to check that the same texture stays in use and just its version rises.
  const Ref<Texture2D> shown = host.GetDrawList().commands[static_cast<size_t>(raw->Depth())].texture;
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Width(), 4);
  const uint32_t version = shown->Version();
  // One colour per pixel of the 4 x 2 target.
  std::vector<Color32> red(8, Color32(255, 0, 0, 255));
  ASSERT_TRUE(target->SetPixels(red));
  host.Step();
  EXPECT_EQ(host.GetDrawList().commands[static_cast<size_t>(raw->Depth())].texture, shown);
  EXPECT_GT(shown->Version(), version) << "the host uploads it again";
  // The last column and row, so the write is seen to reach the final pixel.
  EXPECT_EQ(shown->GetPixel32(3, 1), Color32(255, 0, 0, 255));
}

}  // namespace
