// Graphic and physics raycasters, box ray tests, the result order, and a steady frame's allocations.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engyn/events/BaseInputModule.hpp"
#include "platform/engyn/events/BoxCollider.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/PhysicsRaycaster.hpp"
#include "platform/engyn/events/tests/EventsTestSupport.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace EventsTests;

// Members are built in declaration order, so the host exists before the initialiser of system
// creates its object, and it is destroyed after that handle.
struct Raycasts : ::testing::Test {
  Raycasts() { RegisterTypes(); }
  HeadlessHost host;
  Ref<EventSystem> system = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();

  // Builds a canvas with its own sorting order. A nested canvas has to override sorting for that
  // order to count apart from its parent's, and leaving out the raycaster lets a test check what
  // happens without one.
  Ref<Canvas> Overlay(const std::string& name, int order = 0, Transform* parent = nullptr,
                      bool raycaster = true) {
    Ref<SceneObject> o = parent ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
    o->AddComponent<RectTransform>();
    Ref<Canvas> c = o->AddComponent<Canvas>();
    if (parent) c->SetOverrideSorting(true);
    c->SetSortingOrder(order);
    if (raycaster) o->AddComponent<GraphicRaycaster>();
    return c;
  }
  // A square of `size` centred on `centre` (the canvas's rectangle is the screen, pivot centre).
  Ref<Image> Square(const std::string& name, Transform& parent, Vector2 centre, float size = 100) {
    Ref<SceneObject> o = SceneObject::Create(name, parent);
    Ref<RectTransform> rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta({size, size});
    // Turns a screen point into an offset from the centre of the 1080 by 1920 canvas: {500, 500}
    // becomes {-40, -460}. Under a parent that is moved, turned or scaled, the offset is in that
    // parent's space instead.
    rt->SetAnchoredPosition({centre.x - 540, centre.y - 960});
    return o->AddComponent<Image>();
  }
  // Runs a frame first, so that the casts see the scene after a canvas pass, and returns the names
  // of the hit objects in result order, frontmost first. Nothing hit gives an empty string.
  std::string Hits(Vector2 p) {
    host.Step();
    PointerEventData data(system.Get());
    data.position = p;
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.gameObject->Name());
    return Joined(names);
  }
  // A cast with no frame before it: what changed since the last one is not yet drawn.
  std::string HitsNow(Vector2 p) {
    PointerEventData data(system.Get());
    data.position = p;
    std::vector<RaycastResult> results;
    system->RaycastAll(data, results);
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.gameObject->Name());
    return Joined(names);
  }
};

// Backdrop covers 300 to 700 on both axes and Button 450 to 550, so {650, 650} meets only the
// backdrop. Button comes later among the siblings, is drawn on top and is therefore listed first.
TEST_F(Raycasts, GraphicRaycasterFiltersAndOrder) {
  Ref<Canvas> canvas = Overlay("Canvas");
  Transform& ct = canvas->GetTransform();
  Ref<Image> backdrop = Square("Backdrop", ct, {500, 500}, 400);
  Ref<Image> button = Square("Button", ct, {500, 500});
  EXPECT_EQ(Hits({500, 500}), "Button Backdrop");
  EXPECT_EQ(Hits({650, 650}), "Backdrop");
  EXPECT_EQ(Hits({900, 900}), "");

  // The button drawn behind the backdrop: both are hit, the backdrop first.
  button->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(Hits({500, 500}), "Backdrop Button");

  // Not a raycast target, or disabled: not hit.
  backdrop->SetRaycastTarget(false);
  EXPECT_EQ(Hits({500, 500}), "Button");
  // Each switch is turned back on before the next is tried, so that every miss has one cause only.
  backdrop->SetRaycastTarget(true);
  backdrop->SetEnabled(false);
  EXPECT_EQ(Hits({500, 500}), "Button");
  backdrop->SetEnabled(true);

  // A group that blocks no raycasts lets what is below through.
  Ref<CanvasGroup> group = backdrop->GetSceneObject().AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Hits({500, 500}), "Button");
}

// Turned and scaled graphics are hit exactly inside the quad their world corners make, also
// inside their bounding box's corners, which lie outside the quad.
TEST_F(Raycasts, TurnedAndScaledGraphicsHitInsideTheirCorners) {
  Ref<Canvas> canvas = Overlay("Canvas");
  Ref<Image> diamond = Square("Diamond", canvas->GetTransform(), {300, 300}, 200);
  // The 200 unit square now reaches 141.4 units from its centre along each axis, and a point is
  // inside when its two distances add up to no more than that.
  diamond->GetTransform().SetLocalEulerAngles({0, 0, 45});
  Ref<SceneObject> holder = SceneObject::Create("Holder", canvas->GetTransform());
  holder->AddComponent<RectTransform>()->SetSizeDelta({0, 0});
  holder->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, -30));
  // The scale applies before the holder's turn, so the 160 unit square below it becomes 240 by 120
  // and is then turned by -30 degrees. Its offset is scaled and turned as well, which places it
  // well to the right of the diamond.
  holder->GetTransform().SetLocalScale({1.5f, 0.75f, 1});
  Ref<Image> skewed = Square("Skewed", holder->GetTransform(), {740, 1060}, 160);

  // Checks on which side of each edge the point lies, by the sign of a cross product. The quad is
  // convex, so a point with both signs is outside. Either winding works, and a point exactly on an
  // edge gives 0 and counts as inside.
  auto inside = [](const Image& image, Vector2 p) {
    auto c = static_cast<RectTransform&>(image.GetTransform()).GetWorldCorners();
    bool neg = false, pos = false;
    for (int i = 0; i < 4; ++i) {
      Vector3 a = c[i], b = c[(i + 1) % 4];
      float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      neg |= cross < 0;
      pos |= cross > 0;
    }
    return !(neg && pos);
  };
  // Counted to show that the grids really cover the shapes. If a shape lay elsewhere, both sides
  // would agree on a miss at each point and the comparisons would prove nothing.
  int diamondHits = 0, skewedHits = 0;
  for (float x = 150; x <= 450; x += 25)
    for (float y = 150; y <= 450; y += 25) {
      const bool in = inside(*diamond, {x, y});
      diamondHits += in;
      EXPECT_EQ(Hits({x, y}), in ? "Diamond" : "") << x << "," << y;
    }
  // Read from the transform because the holder's turn and scale move the square away from the
  // point given to Square.
  const Vector3 centre = skewed->GetTransform().Position();
  for (float dx = -200; dx <= 200; dx += 20)
    for (float dy = -200; dy <= 200; dy += 20) {
      const Vector2 p{centre.x + dx, centre.y + dy};
      const bool in = inside(*skewed, p);
      skewedHits += in;
      EXPECT_EQ(Hits(p), in ? "Skewed" : "") << p.x << "," << p.y;
    }
  EXPECT_GT(diamondHits, 20);
  EXPECT_GT(skewedHits, 20);
  // Inside the diamond's bounding box, beside its corner: a miss.
  EXPECT_EQ(Hits({300 + 80, 300 + 80}), "");
  // Here 60 + 60 = 120 is within 141.4, while the miss above has 80 + 80 = 160, although both
  // points are inside the bounding box.
  EXPECT_EQ(Hits({300 + 60, 300 + 60}), "Diamond");
}

// The outer raycaster does not report graphics that belong to a nested canvas, so Inner is missed
// although it is at the same place. With its own raycaster it is hit, and its sorting order of 5
// puts it before Outer.
TEST_F(Raycasts, NestedCanvasNeedsItsOwnRaycaster) {
  Ref<Canvas> canvas = Overlay("Canvas");
  Ref<Canvas> nested = Overlay("Nested", 5, &canvas->GetTransform(), false);
  Square("Inner", nested->GetTransform(), {500, 500});
  Square("Outer", canvas->GetTransform(), {500, 500});
  EXPECT_EQ(Hits({500, 500}), "Outer");
  nested->GetSceneObject().AddComponent<GraphicRaycaster>();
  EXPECT_EQ(Hits({500, 500}), "Inner Outer");
}

// A raycaster keeps its canvas's walk between casts: every change of what it may hit must reach
// the next cast, also one made after the last frame (no canvas pass between).
TEST_F(Raycasts, TheKeptWalkFollowsEveryChangeOfWhatCanBeHit) {
  Ref<Canvas> canvas = Overlay("Canvas");
  Transform& ct = canvas->GetTransform();
  Ref<SceneObject> list = SceneObject::Create("List", ct);
  list->AddComponent<RectTransform>();
  Ref<Image> a = Square("A", list->GetTransform(), {200, 200});
  Ref<Image> b = Square("B", list->GetTransform(), {500, 500});
  Ref<Canvas> other = Overlay("Other", 1);
  host.Step();
  // Declared empty before the table because its functions capture them by reference. The cases
  // that add the target and the group fill them in, and later cases use them.
  Ref<Image> c;
  Ref<CanvasGroup> group;
  auto at = [](const Ref<Image>& image, Vector2 centre) {
    dynamic_cast<RectTransform&>(image->GetTransform()).SetAnchoredPosition({centre.x - 540, centre.y - 960});
  };
  struct Case {
    const char* change;
    std::function<void()> apply;
    Vector2 point;
    const char* hits;
  };
  // The cases run in order on one scene, each building on the changes before it, so they cannot be
  // reordered or removed singly. B, for example, keeps its world position when it moves to the
  // other canvas, and the last case then removes that canvas's raycaster to show which one had
  // reported it.
  const Case cases[] = {
      {"nothing", [] {}, {200, 200}, "A"},
      {"a target added",
       [&] {
         c = Square("C", list->GetTransform(), {800, 800});
       },
       {800, 800},
       "C"},
      {"a target moved",
       [&] {
         at(c, {800, 300});
       },
       {800, 300},
       "C"},
      {"... not where it was", [] {}, {800, 800}, ""},
      {"the list scrolled under the pointer",
       [&] {
         // Moves only the parent, so a stored position of A has to follow a change made above it:
         // 200 + 300 puts A under y 500.
         dynamic_cast<RectTransform&>(list->GetTransform()).SetAnchoredPosition({0, 300});
       },
       {200, 500},
       "A"},
      {"the list back",
       [&] {
         dynamic_cast<RectTransform&>(list->GetTransform()).SetAnchoredPosition({0, 0});
       },
       {200, 200},
       "A"},
      {"a target deactivated", [&] { a->GetSceneObject().SetActive(false); }, {200, 200}, ""},
      {"... and activated", [&] { a->GetSceneObject().SetActive(true); }, {200, 200}, "A"},
      {"its parent deactivated", [&] { list->SetActive(false); }, {500, 500}, ""},
      {"... and activated", [&] { list->SetActive(true); }, {500, 500}, "B"},
      {"a target disabled", [&] { b->SetEnabled(false); }, {500, 500}, ""},
      {"... and enabled", [&] { b->SetEnabled(true); }, {500, 500}, "B"},
      {"no longer a raycast target", [&] { b->SetRaycastTarget(false); }, {500, 500}, ""},
      {"... and one again", [&] { b->SetRaycastTarget(true); }, {500, 500}, "B"},
      {"hidden under a group that blocks nothing",
       [&] {
         group = list->AddComponent<CanvasGroup>();
         group->SetBlocksRaycasts(false);
       },
       {500, 500},
       ""},
      {"the group blocks again", [&] { group->SetBlocksRaycasts(true); }, {500, 500}, "B"},
      {"the group removed", [&] { DestroyImmediate(group.Get()); }, {500, 500}, "B"},
      {"a target moved to another canvas",
       [&] { b->GetTransform().SetParent(&other->GetTransform(), true); },
       {500, 500},
       "B"},
      {"its own canvas on a target", [&] { c->GetSceneObject().AddComponent<Canvas>(); }, {800, 300}, ""},
      {"a target destroyed", [&] { DestroyImmediate(&a->GetSceneObject()); }, {200, 200}, ""},
      {"the canvas's raycaster alone",
       [&] { DestroyImmediate(other->GetSceneObject().GetComponent<GraphicRaycaster>().Get()); },
       {500, 500},
       ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.change);
    k.apply();
    // The cast without a frame has to come first, as Hits runs a canvas pass that could hide a
    // change the raycaster failed to notice.
    EXPECT_EQ(HitsNow(k.point), k.hits);
    EXPECT_EQ(Hits(k.point), k.hits) << "after a frame";
  }
}

// True means that the point is clipped away for this graphic. It applies to Masked alone, left of
// x 500.
bool ClipLeftHalf(const Graphic& g, Vector2 p, const Camera*) {
  return g.Name() == "Masked" && p.x < 500;
}

// Masked spans x 400 to 600, so without the hook both points would hit. With it, only 550 does.
TEST_F(Raycasts, ClipHookHidesTheClippedPart) {
  Ref<Canvas> canvas = Overlay("Canvas");
  Square("Masked", canvas->GetTransform(), {500, 500}, 200);
  GraphicRaycaster::SetClipTest(&ClipLeftHalf);
  EXPECT_EQ(Hits({450, 500}), "");
  EXPECT_EQ(Hits({550, 500}), "Masked");
  // The hook is static and would stay in place for every later test in the process, so it has to
  // be taken out. The check after it shows the clipped half is hit again.
  GraphicRaycaster::SetClipTest(nullptr);
  EXPECT_EQ(Hits({450, 500}), "Masked");
}

// Overlay canvases are ordered by their sorting order. Between a camera canvas and a physics hit
// the depth of the cameras decides, which the second half shows by changing nothing but that
// depth.
TEST_F(Raycasts, OverlaysBySortingOrderAndUiCameraOverWorldCamera) {
  Ref<Canvas> low = Overlay("Low", 0);
  Ref<Canvas> high = Overlay("High", 3);
  Square("InLow", low->GetTransform(), {500, 500});
  Square("InHigh", high->GetTransform(), {500, 500});
  EXPECT_EQ(Hits({500, 500}), "InHigh InLow");

  // Both overlays are switched off so that their squares do not appear among the hits of the two
  // cameras.
  low->GetSceneObject().SetActive(false);
  high->GetSceneObject().SetActive(false);
  // A world camera looking at a box, and a UI camera at depth 100 with a camera canvas.
  Ref<SceneObject> worldCam = SceneObject::Create("WorldCamera");
  Ref<Camera> wc = worldCam->AddComponent<Camera>();
  worldCam->AddComponent<PhysicsRaycaster>();
  worldCam->GetTransform().SetPosition({0, 0, -10});
  Ref<SceneObject> box = SceneObject::Create("Box");
  box->AddComponent<BoxCollider>();
  Ref<SceneObject> uiCam = SceneObject::Create("UICamera");
  Ref<Camera> uc = uiCam->AddComponent<Camera>();
  uc->SetDepth(100);
  uc->SetOrthographic(true);
  // Set far to the side of the world camera. Both cameras still report a hit at the same screen
  // point, since each one casts from its own place.
  uiCam->GetTransform().SetPosition({1000, 0, -10});
  Ref<Canvas> camCanvas = Overlay("CameraCanvas");
  camCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  camCanvas->SetWorldCamera(uc);
  Square("Panel", camCanvas->GetTransform(), {540, 960}, 300);
  EXPECT_EQ(Hits({540, 960}), "Panel Box");
  // Now below the world camera's depth: the same two hits come back in the opposite order.
  uc->SetDepth(-5);
  EXPECT_EQ(Hits({540, 960}), "Box Panel");
}

// The walk projects with the camera's place read once a raycast: its hits are the ones the camera's
// own projection of each corner gives, for a camera under a moved and turned parent, orthographic
// or not, over a grid of points around a turned square's edges.
TEST_F(Raycasts, CameraCanvasHitsAgreeWithTheCamerasOwnProjection) {
  Ref<SceneObject> rig = SceneObject::Create("Rig");
  rig->GetTransform().SetPosition({30, -20, 5});
  Ref<SceneObject> cameraObject = SceneObject::Create("Camera", rig->GetTransform());
  Ref<Camera> camera = cameraObject->AddComponent<Camera>();
  Ref<Canvas> canvas = Overlay("CameraCanvas");
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  Ref<Image> square = Square("Square", canvas->GetTransform(), {500, 700}, 240);
  square->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 25));
  struct Case {
    const char* name;
    bool orthographic;
    Vector3 euler;  // the rig's turn
  };
  for (const Case& c :
       {Case{"orthographic, straight", true, {0, 0, 0}}, Case{"orthographic, rolled", true, {0, 0, 10}},
        Case{"perspective, straight", false, {0, 0, 0}}, Case{"perspective, rolled", false, {0, 0, -15}}}) {
    SCOPED_TRACE(c.name);
    camera->SetOrthographic(c.orthographic);
    rig->GetTransform().SetRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z));
    // The canvas has to be placed for the camera's new position and projection before its corners
    // are read. Nothing moves after that, so the corners stay valid through the frames that Hits
    // runs.
    host.Step();
    const auto corners = square->GetSceneObject().GetComponent<RectTransform>()->GetWorldCorners();
    Vector2 q[4];
    // The expected outline comes from the camera's public projection, apart from the raycaster's
    // own arithmetic, and is tested with the same edge signs as in the test of turned graphics.
    for (int i = 0; i < 4; ++i) q[i] = Vector2(camera->WorldToScreenPoint(corners[i]));
    int inside = 0, checked = 0;
    for (float x = 300; x <= 700; x += 20)
      for (float y = 500; y <= 900; y += 20) {
        bool neg = false, pos = false;
        for (int i = 0; i < 4; ++i) {
          const Vector2 a = q[i], b = q[(i + 1) % 4];
          const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
          neg |= cross < 0;
          pos |= cross > 0;
        }
        const bool expected = !(neg && pos);
        inside += expected ? 1 : 0;
        ++checked;
        EXPECT_EQ(Hits({x, y}), expected ? "Square" : "") << x << ", " << y;
      }
    // Of the 21 by 21 = 441 points, more than 20 must be inside and more than 20 outside, so that
    // neither a raycaster that always hits nor one that never does could pass.
    EXPECT_GT(inside, 20);
    EXPECT_LT(inside, checked - 20);
  }
}

TEST(RaycastComparer, KeysInOrderWithNaNLast) {
  HeadlessHost host;
  RegisterTypes();
  Ref<SceneObject> o = SceneObject::Create("O");
  Ref<Camera> cam = o->AddComponent<Camera>();
  Ref<PhysicsRaycaster> ray = o->AddComponent<PhysicsRaycaster>();
  // All results share one object and one raycaster, so only the four values given here can decide
  // the order.
  auto result = [&](float distance, float index, int depth = 0, int order = 0) {
    RaycastResult r;
    r.gameObject = o;
    r.module = ray;
    r.distance = distance;
    r.index = index;
    r.depth = depth;
    r.sortingOrder = order;
    return r;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<RaycastResult> v = {result(nan, 0), result(5, 1),       result(1, 2),
                                  result(1, 0),   result(9, 3, 0, 2), result(9, 4, 7)};
  // Sorting needs a strict weak ordering. A plain less-than on a NaN distance would break that, so
  // the comparer has to give NaN a fixed place.
  std::sort(v.begin(), v.end(), &EventSystem::RaycastComparer);
  std::vector<std::string> got;
  // Writes each result as "distance/index". Only NaN differs from itself, and it is shown as -1
  // because converting NaN to an integer is undefined.
  for (const auto& r : v)
    got.push_back(std::to_string(static_cast<int>(r.distance == r.distance ? r.distance : -1)) + "/" +
                  std::to_string(static_cast<int>(r.index)));
  // Sorting order, then depth, then distance (NaN last), then index.
  EXPECT_EQ(Joined(got), "9/3 9/4 1/0 1/2 5/1 -1/0");
  // An element must not come before itself, and the NaN entry is included in this check.
  for (const auto& a : v) EXPECT_FALSE(EventSystem::RaycastComparer(a, a));
}

TEST(BoxRayTests, HitsSortedMasksRotationAndDisabled) {
  HeadlessHost host;
  RegisterTypes();
  auto box = [](const char* name, Vector3 at, int layer = 0) {
    Ref<SceneObject> o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    o->SetLayer(layer);
    return o->AddComponent<BoxCollider>();
  };
  // Created before the nearer box, so the expected "Near OtherLayer Far" comes from sorting by
  // distance and not from creation order.
  Ref<BoxCollider> far = box("Far", {0, 0, 10});
  Ref<BoxCollider> near = box("Near", {0, 0, 3});
  Ref<BoxCollider> other = box("OtherLayer", {0, 0, 6}, 8);
  Ray ray({0, 0, 0}, {0, 0, 1});
  auto names = [&](int mask, float dist = 100) {
    std::vector<std::string> n;
    for (const auto& h : Physics::RaycastAll(ray, dist, mask)) n.push_back(h.collider->Name());
    return Joined(n);
  };
  EXPECT_EQ(names(Physics::AllLayers), "Near OtherLayer Far");
  EXPECT_EQ(names(1 << 0), "Near Far");
  // The limit applies to the surface that is hit: Near starts at 2.5, while OtherLayer, centred at
  // 6, starts at 5.5 and is out of reach.
  EXPECT_EQ(names(Physics::AllLayers, 5), "Near");
  std::vector<RaycastHit> hits = Physics::RaycastAll(ray, 100);
  // A box of size 1 centred at z 3 has its front face at 2.5, and the normal points back towards
  // the ray's origin.
  EXPECT_FLOAT_EQ(hits[0].distance, 2.5f);
  EXPECT_FLOAT_EQ(hits[0].normal.z, -1);

  near->SetEnabled(false);
  EXPECT_EQ(names(1 << 0), "Far");

  // A box turned 45 degrees about y: the ray enters at the corner, sqrt(0.5) before its centre.
  far->GetTransform().SetEulerAngles({0, 45, 0});
  hits = Physics::RaycastAll(ray, 100, 1 << 0);
  ASSERT_EQ(hits.size(), 1u);
  // Half the diagonal of a unit square is about 0.707, so the hit is at about 9.293 instead of 9.5
  // for the unturned box.
  EXPECT_NEAR(hits[0].distance, 10 - std::sqrt(0.5f), 1e-4f);

  // No size, a zero direction, NaN distance: nothing, and no NaN.
  far->SetSize(Vector3::zero());
  EXPECT_EQ(names(1 << 0), "");
  far->SetSize(Vector3::one());
  Ray zero;
  zero.origin = {};
  zero.direction = Vector3::zero();
  EXPECT_TRUE(Physics::RaycastAll(zero, 100).empty());
  EXPECT_TRUE(Physics::RaycastAll(ray, std::numeric_limits<float>::quiet_NaN()).empty());
}

// A module that raycasts at a fixed point and keeps the hover up to date, as a pointer module does.
class HoverModule : public BaseInputModule {
  ENGYN_TYPE(HoverModule, (BaseInputModule))
 public:
  void Process() override {
    // Made on first use and then kept. The record carries the hover state from frame to frame, so
    // an unchanged target sends no new enter events, and reusing it avoids an allocation in each
    // frame.
    if (!_data) _data = std::make_unique<PointerEventData>(GetEventSystem());
    _data->position = {500, 500};
    GetEventSystem()->RaycastAll(*_data, _results);
    RaycastResult first = FindFirstRaycast(_results);
    HandlePointerExitAndEnter(*_data, first.gameObject.Get());
    // Clearing a vector keeps its capacity, so later frames fill the same memory again.
    _results.clear();
  }

 private:
  std::unique_ptr<PointerEventData> _data;
  std::vector<RaycastResult> _results;
};

// All twenty squares lie under the module's fixed point, so each frame collects and sorts twenty
// hits. The first five frames cover the module's activation, the first hover and the growth of
// buffers, and the ten counted after them must not allocate at all.
TEST_F(Raycasts, SteadyFrameAllocatesNothing) {
  system->GetSceneObject().AddComponent<HoverModule>();
  Ref<Canvas> canvas = Overlay("Canvas");
  for (int i = 0; i < 20; ++i) Square("Item" + std::to_string(i), canvas->GetTransform(), {500, 500});
  host.StepFrames(5);
  uint64_t before = Engyn::Testing::AllocationCount();
  host.StepFrames(10);
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
}

}  // namespace
